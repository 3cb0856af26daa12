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
    /// The panel's width in reference pixels, with the level's figure and with the total alone.
    static constexpr float Width = 360;
    static constexpr float TotalOnlyWidth = 250;

    Ref<Text> txtPoint;
    /// Where the stars land.
    Ref<SceneObject> icon;
    /// Where they start.
    Ref<SceneObject> iconPointLevel;
    Ref<Text> txtCurrentPointLevel;
    std::function<Ref<SceneObject>(SceneObject& parent)> star;

    /// `point` is the player's new total.
    Routine UpdatePointUI(int point);
    /// Writes what the level has still to give as "+N" beside the total, or, once it has given all, takes that figure
    /// away and narrows the panel to the total, where a bare 0 would say nothing.
    void ShowLevelPoints(int left);

private:
    void FlyStar();
};

} // namespace velmora
