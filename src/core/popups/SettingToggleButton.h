#pragma once

#include "engine/Maths.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace velmora {

class Button;
class Image;

/// An on/off switch whose knob slides to its side while its background changes colour.
class SettingToggleButton : public Component {
public:
    static constexpr float TOGGLE_MOVE_DURATION = 0.35f;

    /// The button and the background on the same object, taken when the control is made.
    Ref<Button> button;
    Ref<Image> buttonBGImage;
    Color onColor;
    Color offColor;
    /// The knob.
    Ref<SceneObject> toggleIconRect;
    bool state = false;
    std::function<bool()> OnStateChange;

    /// Shows `value`, with a soft click.
    void UpdateToggleButton(bool value);

protected:
    void OnCreate() override;
};

} // namespace velmora
