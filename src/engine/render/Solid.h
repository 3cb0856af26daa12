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
/// One quad of a graphic as it lies on the window, so that what it paints in each of many boxes costs little to tell.
struct LaidQuad {
    /// In window pixels: around its corners, and its clip.
    Rect place;
    Rect clip;
    const Texture* texture = nullptr;
    /// Its texels at a window pixel p are origin + perX p.x + perY p.y; a window pixel spans `span` of them at most.
    Vec2 origin{0, 0};
    Vec2 perX{0, 0};
    Vec2 perY{0, 0};
    float span = 0;
    /// Whether it is a quad drawn by the renderer's own shaders from a texture of colour, or from none; else all that
    /// is known is where it may paint.
    bool lookedInto = false;
    /// Whether it paints every pixel that it covers over what lies under it, its texture allowing.
    bool covers = false;
};
/// The quad of `drawable` whose six indices start at `first`.
LaidQuad LayQuad(const Drawable& drawable, std::size_t first);
/// What it paints in `box`, in window pixels.
Paints QuadPaints(const LaidQuad& quad, const Rect& box);
/// Whether it is solid and fills the whole screen, so that nothing drawn before it shows.
bool HidesTheScreen(const Drawable& drawable);

} // namespace velmora
