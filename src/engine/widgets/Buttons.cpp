/*
 * Assembles buttons, switches, checkboxes and input fields from the basic widgets. Most controls
 * have a root that catches pointers and a "Face" child that carries the looks; AddControl makes
 * both. Text buttons scale their margins, text and icon by their height, so each size keeps the
 * same proportions. Parts are assigned to a control before its value is set, since showing the
 * value uses them.
 */
#include "engine/widgets/Buttons.h"

#include "engine/assets/Sprites.h"
#include "engine/ui/Mask.h"

#include <glm/common.hpp>

namespace velmora::ui {
namespace {

/// A text button's label, clear of its round ends and of the lip below.
constexpr Insets LabelMargins{36, 30, 36, 12};
constexpr float ButtonIconSize = 82;
/// The round sprites have room for their shadow around a disc of the button's size.
constexpr float RoundSpriteShare = 144.0f / 132;
constexpr float RoundIconShare = 0.64f;
constexpr float SwitchTime = 0.18f;
constexpr float KnobWidth = 80;

// Widens the area that catches pointers, and not the object, up to the touch target. Were the
// target 100, a box of 88 by 88 would get 6 on each side, and a larger box 0. The size must be set
// before this is called, as the padding does not follow later changes.
void MakeTouchable(SceneObject& object)
{
    const Vec2 lack = glm::max(theme::TouchTarget - object.Size(), 0.0f) / 2.0f;
    CatchPointers(object).Get<Graphic>()->raycastPadding = {lack.x, lack.y, lack.x, lack.y};
}

template <class T>
Ref<T> AddControl(SceneObject& parent, std::string name, Vec2 size)
{
    auto& root = parent.AddChild(std::move(name)).SetSize(size);
    MakeTouchable(root);
    const auto control = root.Add<T>();
    // Fills the root, so looks placed on it follow the control's size.
    control->face = Area(root, "Face");
    return control;
}

/// A small button is the usual one scaled down, and not one with the same ends and less between them.
float DetailScaleOf(Vec2 size)
{
    return size.y / theme::ButtonSize.y;
}

// The order is left, bottom, right, top, so LabelMargins keeps 30 free below the text and 12
// above.
Insets Scaled(Insets insets, float by)
{
    return {insets.left * by, insets.bottom * by, insets.right * by, insets.top * by};
}

Ref<Button> TextButton(SceneObject& parent, std::string name, std::string_view sprite, TextStyle style,
                       std::string text, Vec2 size)
{
    // Taken from the height, so a wider button of the usual height keeps its text size and its
    // ends. The size given must be the real one, as a height of 0 would scale everything to
    // nothing.
    const float scale = DetailScaleOf(size);
    const auto button = PictureButton(parent, std::move(name), sprite, size);
    button->image->SetDetailScale(scale);
    style.size *= scale;
    style.outlineWidth *= scale;
    // Keeps the label on one line: it shrinks first, and is cut with "…" if that is not enough.
    style.ellipsis = true;
    // The size passed here makes Label choose its boxed form; the stretch below then sets the real
    // rectangle.
    button->label = Label(*button->face, "Label", style, std::move(text), size);
    button->label->Object().Stretch(Scaled(LabelMargins, scale));
    return button;
}

Ref<Button> DiscButton(SceneObject& parent, std::string name, std::string_view sprite, float size)
{
    const auto button = PlainButton(parent, std::move(name), {size, size});
    // A button of 132 gets a picture of 144, while the area that catches pointers stays at 132.
    button->image = Picture(*button->face, "Disc", sprite, Vec2{size, size} * RoundSpriteShare);
    return button;
}

// A toggle that slides its knob and blends its track's colour where the plain one shows or hides a
// checkmark.
class SlidingSwitch : public Toggle {
public:
    Ref<Image> track;
    Ref<SceneObject> knob;

protected:
    void ShowValue() override
    {
        // A slide still under way would go on pulling the knob to its old side.
        slide.Kill();
        // The knob's centre goes to 40 right of the middle for on, and 40 left for off.
        slide = Sequence(this)
                    .Append(TweenAnchoredX(*knob, IsOn() ? KnobWidth / 2 : -KnobWidth / 2, SwitchTime))
                    .Join(TweenColor(*track, IsOn() ? theme::SwitchOn : theme::SwitchOff, SwitchTime))
                    .Unscaled();
    }

    void OnEnable() override
    {
        ShowValue();
        // Jumps to the end, so a switch that appears already stands at its value and does not
        // slide there.
        slide.Complete();
    }

private:
    Tween slide;
};

} // namespace

Ref<Button> PlainButton(SceneObject& parent, std::string name, Vec2 size)
{
    return AddControl<Button>(parent, std::move(name), size);
}

Ref<Button> PictureButton(SceneObject& parent, std::string name, std::string_view sprite, Vec2 size)
{
    const Sprite found = Sprites::Get(sprite);
    const auto button = PlainButton(parent, std::move(name), size == Vec2{0, 0} ? found.size : size);
    button->image = button->face->Add<Image>(found);
    return button;
}

Ref<Button> PrimaryButton(SceneObject& parent, std::string name, std::string text, Vec2 size)
{
    const auto style = theme::Outlined(theme::ButtonText, theme::DarkGreen);
    return TextButton(parent, std::move(name), "button-primary", style, std::move(text), size);
}

Ref<Button> SecondaryButton(SceneObject& parent, std::string name, std::string text, Vec2 size)
{
    return TextButton(parent, std::move(name), "button-secondary", theme::ButtonText, std::move(text), size);
}

Ref<Button> AdvertButton(SceneObject& parent, std::string name, std::string text, Vec2 size)
{
    const auto style = theme::Outlined(theme::ButtonText, theme::DarkViolet);
    const auto button = TextButton(parent, std::move(name), "button-advert", style, std::move(text), size);
    // Comes after the label is made, because AddIcon moves the label aside.
    AddIcon(*button, "video");
    return button;
}

void AddIcon(Button& button, std::string_view icon)
{
    const float scale = DetailScaleOf(button.Object().Size());
    Insets margins = Scaled(LabelMargins, scale);
    button.icon = Icon(*button.face, "Icon", icon, ButtonIconSize * scale);
    // At full scale the icon starts 36 from the left and sits (30 - 12) / 2 = 9 above the middle,
    // which centres it between the label's margins. The label then starts at 36 + 82 = 118.
    button.icon->Object().AnchorLeft({margins.left, (margins.bottom - margins.top) / 2});
    margins.left += ButtonIconSize * scale;
    button.label->Object().Stretch(margins);
}

Ref<Button> LinkButton(SceneObject& parent, std::string name, std::string text)
{
    const auto style = theme::Colored(theme::Body, theme::Teal);
    // The width is provisional, as the text can be measured only once the label exists. Starting
    // at the touch target gives no padding at the sides.
    const auto button = PlainButton(parent, std::move(name), {theme::TouchTarget, style.size * 2});
    button->label = Label(*button->face, "Label", style, std::move(text));
    // A child of the label, which is as large as its text, so the line runs exactly under the
    // words.
    Fill(button->label->Object(), "Underline", style.color)->Object().StretchBottom(3);
    button->Object().SetSize({button->label->PreferredSize().x + 2 * theme::Spacing, style.size * 2});
    return button;
}

Ref<Button> RoundButton(SceneObject& parent, std::string name, std::string_view icon, float size)
{
    const auto button = DiscButton(parent, std::move(name), "button-round", size);
    button->icon = Icon(*button->face, "Icon", icon, size * RoundIconShare);
    // For a size of 132 the icon is about 84 across and sits about 7 above the middle.
    button->icon->Object().SetAnchoredPosition({0, size / 19});
    return button;
}

Ref<Button> CloseButton(SceneObject& parent, std::string name, float size)
{
    return DiscButton(parent, std::move(name), "button-close", size);
}

Ref<Button> PlayButton(SceneObject& parent, std::string name, float size)
{
    return DiscButton(parent, std::move(name), "button-play", size);
}

// Makes the looks alone, in the on position, and leaves the behaviour to the caller. Switch adds a
// SlidingSwitch, whose OnEnable moves the parts to the real value.
SwitchParts SwitchFrame(SceneObject& parent, std::string name, std::string knobName)
{
    const auto track = Picture(parent, std::move(name), "switch-track");
    track->SetColor(theme::SwitchOn);
    auto& root = track->Object();
    MakeTouchable(root);
    Picture(root, "Marks", "switch-marks");
    auto& knob = root.AddChild(std::move(knobName)).SetSize({KnobWidth, KnobWidth}).AnchorCenter({KnobWidth / 2, 0});
    Picture(knob, "Disc", "button-round", {100, 100})->Object().SetAnchoredPosition({0, -2});
    return {root, track, knob};
}

Ref<Toggle> Switch(SceneObject& parent, std::string name, bool on)
{
    const auto parts = SwitchFrame(parent, std::move(name));
    const auto toggle = parts.root.Add<SlidingSwitch>();
    // Track and knob must be set before SetOnSilently, which calls ShowValue when `on` is true,
    // and that uses both.
    toggle->track = parts.track;
    toggle->knob = parts.knob;
    toggle->SetOnSilently(on);
    return toggle;
}

Ref<Toggle> Checkbox(SceneObject& parent, std::string name, bool on)
{
    const auto toggle = AddControl<Toggle>(parent, std::move(name), {88, 88});
    toggle->face->Add<Image>(Sprites::Get("field"));
    // Set before the value, since ShowValue passes over a checkmark that is null.
    toggle->checkmark = Picture(*toggle->face, "Checkmark", "badge-done", {72, 72})->Object();
    toggle->SetOnSilently(on);
    return toggle;
}

Ref<TextField> InputField(SceneObject& parent, std::string name, std::string placeholder, float width)
{
    auto& root = Picture(parent, std::move(name), "field", {width, 116})->Object();
    MakeTouchable(root);
    // The mask cuts off what TextField moves out of the window when a line is too long.
    auto& window = Area(root, "Window", {theme::Margin, 0, theme::Margin, 0});
    window.Add<Mask>();

    // Left-aligned, so a long line runs over on the right, the side that TextField scrolls for.
    const auto style = theme::Aligned(theme::Counter, TextAlign::Left);
    const auto field = root.Add<TextField>();
    // Beside the text and not inside it, so it stays put when the line moves.
    field->placeholder = Area(window, "Placeholder")
                             .Add<Text>(std::move(placeholder), theme::Colored(style, theme::Muted.WithAlpha(0.6f)));
    field->textComponent = Area(window, "Text").Add<Text>("", style);
    // As a child of the text, the caret can take positions in the text's own space and moves along
    // with the line.
    field->caret = field->textComponent->Object().AddChild("Caret").SetSize({4, 56}).AnchorLeft();
    field->caret->Add<Image>(theme::Coral);
    return field;
}

} // namespace velmora::ui
