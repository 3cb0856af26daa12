#pragma once

#include "engine/Maths.h"

#include <optional>

/// The game's screen: the window without its side bars. Screen positions are reference pixels from its lower left
/// corner.
namespace velmora::Screen {

inline constexpr Vec2 ReferenceSize{1080, 1920};
/// A window wider than this gets bars at its sides.
inline constexpr float WidestAspect = 3.0f / 4;

/// At least the reference size both ways: a taller window adds height, a wider one width.
Vec2 Size();
/// Window pixels for each reference pixel.
float PixelScale();
/// What `PixelScale` will be once the window has this size.
float PixelScaleFor(Vec2i windowSize);
Vec2i WindowSize();
/// The game's part of the window, in window pixels.
Rect Viewport();

/// Window positions are window pixels from the top left.
Vec2 FromWindow(Vec2 windowPosition);
Vec2 ToWindow(Vec2 screenPosition);

void Resize(Vec2i windowSize);

/// Says that the picture has changed. A frame in which nobody does is not drawn.
void Invalidate();
/// Whether anyone did since the last call.
bool TakeInvalidated();

/// Says that one object's look or place may have changed, which shows only where nothing opaque hides it. Gives the
/// mark that the object keeps, so that the frame can tell which objects changed in it.
unsigned NoteChange();
/// The mark of the changes noted since the last call, if any were; later ones get another.
std::optional<unsigned> TakeNotedChanges();

} // namespace velmora::Screen

/// The one camera. It looks at the world's origin, and every scene lies in its space.
namespace velmora::Camera {

inline constexpr float DefaultHalfHeight = 5;

/// Half of the height that it sees, in world units. Each scene starts with the default.
float HalfHeight();
void SetHalfHeight(float worldUnits);

float WorldUnitsPerPixel();
Vec2 ScreenToWorld(Vec2 screenPosition);
Vec2 WorldToScreen(Vec2 worldPosition);

} // namespace velmora::Camera
