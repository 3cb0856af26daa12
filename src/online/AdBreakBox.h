#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The short notice before an interstitial that asks for one. It lies in the scene, so leaving the scene ends it.
class AdBreakBox : public Component {
public:
    static constexpr float NoticeTime = 0.7f;

    static inline Ref<AdBreakBox> instance;

    /// Makes the notice in the current scene when it has none, and opens it.
    static Ref<AdBreakBox> Setup();
    /// `actionShowAds` runs after the notice, in game time; `actionAbandoned` instead when the notice goes with its
    /// scene before that.
    void Show(Action<> actionShowAds, Action<> actionAbandoned);
    void Close();

    bool isCoolDownShowAds = false;
    float timer = 0;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Action<> actionShowAds;
    Action<> actionAbandoned;
};

} // namespace velmora
