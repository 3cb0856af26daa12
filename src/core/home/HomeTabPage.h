#pragma once

#include "engine/events/Action.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class HomeScene;

/// What fills one tab of the home screen. The subsystem that owns a tab registers a template for it under
/// `HomeTabPage::TemplateName(tab)`, which builds its page to fill the parent it is given and puts a `HomeTabPage`
/// on the page's root. The home screen builds every registered page when it is made.
class HomeTabPage : public Component {
public:
    /// "UI/Home/StoryPage", "UI/Home/PicturesPage", "UI/Home/LeaderboardPage", "UI/Home/JigsawPage".
    static const char* TemplateName(int tab);

    /// Right after the page is built: hand the home screen the parts that others reach through it.
    virtual void Attach(HomeScene& /*home*/) {}
    /// Once, as the home screen starts, tab by tab: wire the page's boards and fill its lists.
    virtual void InitPage(HomeScene& /*home*/) {}
    /// Each time the page is shown.
    virtual void OnTabShown() {}
    /// Asks for fresh data for the page, and answers through one of the two actions. False, with neither run, when
    /// the page has nothing to fetch.
    virtual bool Fetch(Action<> /*onSuccess*/, Action<> /*onFail*/) { return false; }
};

} // namespace velmora
