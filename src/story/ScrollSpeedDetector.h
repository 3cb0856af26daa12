#pragma once

#include "engine/events/Event.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class ScrollView;

/// Tells how fast the story list is scrolling, in reference pixels a second, and says when it crosses from slow to
/// fast and back.
class ScrollSpeedDetector : public Component {
public:
    static constexpr float FastSpeed = 2500;

    /// Left null, it is the one on the same object.
    Ref<ScrollView> scrollView;
    Event<bool> onFastChanged;

    float Speed() const { return speed; }
    bool IsFast() const { return fast; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Vec2 lastOffset;
    float speed = 0;
    bool fast = false;
};

} // namespace velmora
