/*
 * Builds small status widgets out of sprites and labels. Badges hang on a corner of their parent,
 * while Counter and ProgressBar return the parts that a caller updates later. Spinner and Rays
 * each make a root with one wheel inside and hand both to `Turning`, which sets the tint and the
 * endless turn.
 */
#include "engine/widgets/Indicators.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Sprites.h"
#include "engine/widgets/RayWheel.h"
#include "engine/widgets/Surfaces.h"

namespace velmora::ui {
namespace {

constexpr float SpinnerTurnTime = 1;
constexpr float RaysTurnTime = 18;
constexpr Vec2 BadgeOffset{-12, -12};
constexpr float CounterHeight = 98;
/// The pill's paper lies this far above the middle of its sprite.
constexpr float CounterRise = 4;

/// Turns `image`, a new child of the new object `root`.
SceneObject& Turning(SceneObject& root, Ref<Image> image, Color color, float turnTime)
{
    image->SetColor(color);
    const auto animator = root.Add<Animator>();
    animator->unscaled = true;
    // The angle follows from `t` alone: 0.25 gives -90 degrees, and 1 looks the same as 0, so the
    // loop repeats without a jump. The child turns and not the root, which leaves the root's own
    // rotation to the caller.
    animator->AddClip({"Turn", turnTime, true, [image](float t) { image->Object().SetRotation(-360 * t); }});
    return root;
}

} // namespace

BadgeParts Badge(SceneObject& parent, std::string name, std::string text, std::string textName)
{
    // Centred 12 in and 12 down from the corner, so the badge straddles it. DoneBadge doubles the
    // offset to 24 each way.
    auto& root = Picture(parent, std::move(name), "badge")->Object().CenterAt({1, 1}, BadgeOffset);
    const TextStyle style{.size = 36, .color = theme::White, .ellipsis = true};
    return {root, Label(root, std::move(textName), style, std::move(text), {48, 48})};
}

SceneObject& DoneBadge(SceneObject& parent, std::string name)
{
    return Picture(parent, std::move(name), "badge-done")->Object().CenterAt({1, 1}, BadgeOffset * 2.0f);
}

CounterParts Counter(SceneObject& parent, std::string name, std::string_view icon, std::string textName, float width)
{
    auto& root = Pill(parent, std::move(name), {width, CounterHeight});
    auto& disc = Picture(root, "Disc", "disc")->Object().CenterAt({0, 0.5f}, {44, CounterRise});
    TextStyle style = theme::Counter;
    style.ellipsis = true;
    const auto text = Label(root, std::move(textName), style, "0", root.Size());
    // The left inset of 108 clears the disc. A bottom inset of 8 against 0 at the top moves the
    // middle of the text up by 4, which is `CounterRise`, level with the disc and the paper.
    text->Object().Stretch({108, 2 * CounterRise, theme::Spacing, 0});
    return {root, Icon(disc, "Icon", icon, 78), text};
}

ProgressParts ProgressBar(SceneObject& parent, std::string name, std::string fillName, Vec2 size,
                          std::string_view endIcon)
{
    const auto track = Picture(parent, std::move(name), "progress-track", size);
    // Everything drawn for the sprite's own height shrinks or grows with the bar. At half that
    // height the scale is 0.5, so the fill's inset drops from 12 to 6 and the end icon to half of
    // `theme::IconSize`.
    const float scale = size.y / track->GetSprite().size.y;
    track->SetDetailScale(scale);

    const auto fill = Picture(track->Object(), std::move(fillName), "progress-fill");
    fill->Object().Stretch(Insets::All(12 * scale));
    fill->SetDetailScale(scale);
    fill->SetFillAmount(0);
    if (!endIcon.empty()) {
        Icon(track->Object(), "Icon", endIcon, theme::IconSize * scale)->Object().CenterAt({1, 0.5f}, {-8, 2});
    }
    return {track->Object(), fill};
}

SceneObject& Spinner(SceneObject& parent, std::string name, float size, Color color)
{
    auto& root = parent.AddChild(std::move(name)).SetSize({size, size});
    return Turning(root, Picture(root, "Wheel", "spinner", {size, size}), color, SpinnerTurnTime);
}

SceneObject& Rays(SceneObject& parent, std::string name, float size, Color color)
{
    auto& root = parent.AddChild(std::move(name)).SetSize({size, size});
    const auto wheel = root.AddChild("Wheel").SetSize({size, size}).Add<RayWheel>(Sprites::Get("rays"));
    return Turning(root, wheel, color, RaysTurnTime);
}

} // namespace velmora::ui
