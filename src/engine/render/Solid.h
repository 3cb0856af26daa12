#pragma once

#include "engine/render/Batcher.h"

namespace velmora {

/// What is drawn fainter than this leaves no mark.
inline constexpr float FaintestAlpha = 1.0f / 512;

/// Whether it paints every pixel of its bounds without letting anything under them through.
bool IsSolid(const Drawable& drawable);
/// In screen positions, the largest of its upright quads that lets nothing under it through, or an empty rectangle.
/// Only a graphic of a few quads, such as a sliced sprite, is looked into.
Rect SolidPart(const Drawable& drawable);
/// What one quad of a graphic paints in a box of window pixels.
enum class Paints {
    Some,
    /// It leaves every pixel of the box as it was.
    Nothing,
    /// It paints every pixel of the box over whatever lies under it.
    Everything,
};
/// For the quad of `drawable` whose six indices start at `first`, in `box`, in window pixels; `Some` for what is not a
/// quad, or not drawn by the renderer's own shaders.
Paints QuadPaints(const Drawable& drawable, std::size_t first, const Rect& box);
/// Whether it is solid and fills the whole screen, so that nothing drawn before it shows.
bool HidesTheScreen(const Drawable& drawable);

} // namespace velmora
