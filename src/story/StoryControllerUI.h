#pragma once

#include "engine/scene/Templates.h"
#include "foundations/singletons/Singleton.h"
#include "story/DataStoryUI.h"

#include <string>
#include <vector>

namespace velmora {

class HomeScene;
class ScrollView;
class StoryElementUI;
class Text;

/// The story tab's list of chapters, one cell each in the order the story is played: done ones, the current one,
/// and those still locked.
class StoryControllerUI : public Singleton<StoryControllerUI> {
public:
    /// The cell, made under the list's content.
    Template<StoryElementUI> elementUI;
    Ref<SceneObject> content;
    Ref<Text> txtJigsaw;
    Ref<HomeScene> homeScene;
    std::vector<Ref<StoryElementUI>> listUIStory;
    /// Played the first time a chapter is pressed.
    std::string introTemplates;
    /// The list that `content` scrolls in, if any.
    Ref<ScrollView> scrollView;

    StoryControllerUI() { m_KeepOnLoad = false; }

    /// Builds the cells afresh and puts the list at the newest unlocked chapter.
    void InitStory();
    /// Opens the current chapter.
    static void OpenCurrentChapter();
    /// Where the list stands for the newest unlocked chapter, a record id or a chapter number.
    static float ListOffset(int levelUnlockStory, float cellHeight);

protected:
    void Start() override { InitStory(); }
};

} // namespace velmora
