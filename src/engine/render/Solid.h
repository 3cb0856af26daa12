#pragma once

#include "engine/render/Batcher.h"

namespace velmora {

/// What is drawn fainter than this leaves no mark.
inline constexpr float FaintestAlpha = 1.0f / 512;

/// Whether it paints every pixel of its bounds without letting anything under them through.
bool IsSolid(const Drawable& drawable);
/// Whether it is solid and fills the whole screen, so that nothing drawn before it shows.
bool HidesTheScreen(const Drawable& drawable);

} // namespace velmora
