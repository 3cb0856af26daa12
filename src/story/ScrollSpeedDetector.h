#pragma once

#include "engine/events/Event.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class HelpStory;
class ScrollView;

/// Folds the story help widget away while the story list is flung, and brings it back once the list has all but
/// stopped. Speeds are in reference pixels a second.
class ScrollSpeedDetector : public Component {
public:
    static constexpr float FoldSpeed = 30;
    static constexpr float FoldDistance = 120;
    static constexpr float UnfoldSpeed = 4;
    /// A list that stops sends no more changes, so this long without one reads as standing still.
    static constexpr double StillTime = 0.25;

    Ref<HelpStory> helpStory;
    /// Left null, it is the one on the same object.
    Ref<ScrollView> scrollView;

    /// The speed at the list's last move.
    float Speed() const { return speed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnScrolled();
    Vec2 ContentPosition() const;

    Vec2 previousPosition;
    double previousTime = 0;
    float speed = 0;
    ListenerId listener{};
};

} // namespace velmora
