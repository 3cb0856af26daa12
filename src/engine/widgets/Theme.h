/*
 * Holds the colours, text styles, lengths and times of the interface as compile-time constants,
 * inline so that the files including them share one object for each. The small functions take a
 * style by value and return an altered copy, so calls can be nested and the constants stay as they
 * are. Derived constants are computed from earlier ones, which must therefore stand above them:
 * LightHeading needs both Heading and Paper.
 */
#pragma once

#include "engine/ui/Text.h"

/// The game's look. Sizes are reference pixels, times are seconds.
namespace velmora::theme {

inline constexpr Color Ink = Color::Hex(0x4d2c38);
inline constexpr Color Muted = Color::Hex(0x765146);
inline constexpr Color Paper = Color::Hex(0xfff8e8);
inline constexpr Color Cream = Color::Hex(0xfdebc8);
inline constexpr Color Sand = Color::Hex(0xead5bb);
inline constexpr Color Peach = Color::Hex(0xfbe0b8);
inline constexpr Color Wood = Color::Hex(0xdfa362);
inline constexpr Color Brown = Color::Hex(0x8a5236);
inline constexpr Color Teal = Color::Hex(0x1f6f70);
inline constexpr Color DarkTeal = Color::Hex(0x17585c);
inline constexpr Color LightTeal = Color::Hex(0x4fb5ae);
inline constexpr Color Dusk = Color::Hex(0x41407f);
inline constexpr Color Night = Color::Hex(0x34243f);
inline constexpr Color Green = Color::Hex(0x3f9a45);
inline constexpr Color DarkGreen = Color::Hex(0x245c2e);
inline constexpr Color Mint = Color::Hex(0xdff0cf);
inline constexpr Color Butter = Color::Hex(0xffe2a0);
inline constexpr Color Violet = Color::Hex(0x865bbd);
inline constexpr Color DarkViolet = Color::Hex(0x45296e);
inline constexpr Color Coral = Color::Hex(0xe0584b);
inline constexpr Color DarkCoral = Color::Hex(0x933836);
inline constexpr Color Red = Color::Hex(0xc93c3c);
inline constexpr Color Gold = Color::Hex(0xfbc955);
inline constexpr Color White = Color::White();
/// Behind a popup.
inline constexpr Color Dim = Night.WithAlpha(0.8f);
// Follows Green: a new value there recolours this too, whereas SwitchOff has a value of its own.
inline constexpr Color SwitchOn = Green;
inline constexpr Color SwitchOff = Color::Hex(0xd3bba6);

constexpr TextStyle Colored(TextStyle style, Color color)
{
    style.color = color;
    return style;
}

// Apply this before Outlined, which works out its width from the size it is given:
// Outlined(Sized(Body, 48)) has an outline of 4, while Sized(Outlined(Body), 48) keeps the width
// worked out for 38.
constexpr TextStyle Sized(TextStyle style, float size)
{
    style.size = size;
    return style;
}

constexpr TextStyle Aligned(TextStyle style, TextAlign align)
{
    style.align = align;
    return style;
}

/// White with an outline, to stand on a colour or a picture.
constexpr TextStyle Outlined(TextStyle style, Color outline = Ink)
{
    // Replaces whatever colour the style came with, so Colored has to be applied after Outlined,
    // not before it, to give another fill.
    style.color = White;
    style.outlineColor = outline;
    style.outlineWidth = style.size / 12;
    return style;
}

// Fields that are not named in these styles keep the defaults of TextStyle.
inline constexpr TextStyle Title{.size = 68, .color = Ink};
inline constexpr TextStyle Heading{.size = 52, .color = Ink};
inline constexpr TextStyle Counter{.size = 48, .color = Ink};
inline constexpr TextStyle Body{.size = 38, .color = Ink};
inline constexpr TextStyle Caption{.size = 32, .color = Muted};
inline constexpr TextStyle ButtonText{.size = 56, .color = Ink};
/// For teal and dusk.
inline constexpr TextStyle LightHeading = Colored(Heading, Paper);
inline constexpr TextStyle LightBody = Colored(Body, Paper);

/// The bottom of every screen is kept free for the banner.
inline constexpr float BannerHeight = 150;
inline constexpr float TopBarHeight = 176;
inline constexpr float AwningDrop = 72;
inline constexpr float TabBarHeight = 176;
// Equal to RoundButtonSize, but neither is derived from the other, so a change to one leaves the
// other at 132.
inline constexpr float TouchTarget = 132;
inline constexpr float Margin = 32;
inline constexpr float Spacing = 24;
inline constexpr float IconSize = 96;
inline constexpr float RoundButtonSize = 132;
inline constexpr Vec2 ButtonSize{420, 144};
inline constexpr float PanelPadding = 72;
inline constexpr float CardLip = 28;
inline constexpr float CardRadius = 44;
inline constexpr float TileRadius = 32;
inline constexpr float ThumbnailRadius = 28;

inline constexpr float LiftScale = 1.08f;
inline constexpr float LiftTime = 0.12f;
inline constexpr float SnapTime = 0.24f;
inline constexpr float GlideTime = 0.28f;
inline constexpr float PopupOpenTime = 0.3f;
inline constexpr float PopupCloseTime = 0.16f;
inline constexpr float RevealTime = 0.4f;
inline constexpr float RevealStagger = 0.06f;
inline constexpr float IdleLoopTime = 2.4f;

} // namespace velmora::theme
