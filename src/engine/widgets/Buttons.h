#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Basics.h"

/// A control catches pointers over at least `theme::TouchTarget` each way, however small it looks.
namespace velmora::ui {

/// A button with an empty `face`, for the caller to fill.
Ref<Button> PlainButton(SceneObject& parent, std::string name, Vec2 size);
/// A button that looks like that sprite. A size of 0,0 gives the sprite's own.
Ref<Button> PictureButton(SceneObject& parent, std::string name, std::string_view sprite, Vec2 size = {0, 0});

/// Green.
Ref<Button> PrimaryButton(SceneObject& parent, std::string name, std::string text, Vec2 size = theme::ButtonSize);
/// Butter.
Ref<Button> SecondaryButton(SceneObject& parent, std::string name, std::string text, Vec2 size = theme::ButtonSize);
/// Violet, with the video icon.
Ref<Button> AdvertButton(SceneObject& parent, std::string name, std::string text, Vec2 size = theme::ButtonSize);
/// Puts an icon before the label of one of those three.
void AddIcon(Button& button, std::string_view icon);
/// Underlined text.
Ref<Button> LinkButton(SceneObject& parent, std::string name, std::string text);

Ref<Button> RoundButton(SceneObject& parent, std::string name, std::string_view icon,
                        float size = theme::RoundButtonSize);
Ref<Button> CloseButton(SceneObject& parent, std::string name, float size = theme::RoundButtonSize);
Ref<Button> PlayButton(SceneObject& parent, std::string name, float size = theme::RoundButtonSize);

/// The looks of a switch that is on, for a caller that moves it itself. The knob rests half its own width to either
/// side of the middle, and the track is tinted `theme::SwitchOn` or `theme::SwitchOff`.
struct SwitchParts {
    SceneObject& root;
    /// On `root`.
    Ref<Image> track;
    SceneObject& knob;
};
SwitchParts SwitchFrame(SceneObject& parent, std::string name, std::string knobName = "Knob");
Ref<Toggle> Switch(SceneObject& parent, std::string name, bool on = false);
Ref<Toggle> Checkbox(SceneObject& parent, std::string name, bool on = false);

Ref<TextField> InputField(SceneObject& parent, std::string name, std::string placeholder = {}, float width = 640);

} // namespace velmora::ui
