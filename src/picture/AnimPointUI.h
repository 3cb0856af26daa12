#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace velmora {

class Text;

/// Counts the points of a first win into the player's total, two at a time, each pair flying over as a star.
class AnimPointUI : public Component {
public:
    static constexpr float StartDelay = 0.7f;
    static constexpr float StepTime = 0.3f;
    static constexpr int Step = 2;

    Ref<Text> txtPoint;
    /// Where the stars land.
    Ref<SceneObject> icon;
    /// Where they start.
    Ref<SceneObject> iconPointLevel;
    Ref<Text> txtCurrentPointLevel;
    std::function<Ref<SceneObject>(SceneObject& parent)> star;

    /// `point` is the player's new total.
    Routine UpdatePointUI(int point);

private:
    void FlyStar();
};

} // namespace velmora
