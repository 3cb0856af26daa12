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
/// Whether it is solid and fills the whole screen, so that nothing drawn before it shows.
bool HidesTheScreen(const Drawable& drawable);

} // namespace velmora
