/*
 * Derives the game's part of the window and its scale from the window's size, and builds the
 * camera's world coordinates on top of that. `Resize` sets window, viewport and scale together, so
 * that conversions in both directions agree. Redraw requests and object changes are kept apart,
 * and each is reset by the call that takes it.
 */
#include "engine/Screen.h"

#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <utility>

namespace velmora::Screen {
namespace {

Vec2i window{ReferenceSize};
Rect viewport{0, 0, ReferenceSize.x, ReferenceSize.y};
float pixelScale = 1;
bool invalidated = true;
unsigned changeMark = 1;
bool changesNoted = false;

} // namespace

Vec2 Size()
{
    return viewport.Size() / pixelScale;
}

float PixelScale()
{
    return pixelScale;
}

float PixelScaleFor(Vec2i windowSize)
{
    const Vec2 whole{std::max(windowSize.x, 1), std::max(windowSize.y, 1)};
    // For a 1920 by 1080 window the width is cut to 810. The scale is then the smaller of 810 /
    // 1080 and 1080 / 1920, 0.5625, which makes `Size` 1440 by 1920.
    const float width = std::min(whole.x, std::ceil(whole.y * WidestAspect));
    return std::min(width / ReferenceSize.x, whole.y / ReferenceSize.y);
}

Vec2i WindowSize()
{
    return window;
}

Rect Viewport()
{
    return viewport;
}

Vec2 FromWindow(Vec2 windowPosition)
{
    // Window y runs down and screen y runs up, hence the subtraction from the height.
    return Vec2{windowPosition.x - viewport.x, viewport.height - windowPosition.y} / pixelScale;
}

Vec2 ToWindow(Vec2 screenPosition)
{
    return {viewport.x + screenPosition.x * pixelScale, viewport.height - screenPosition.y * pixelScale};
}

void Resize(Vec2i windowSize)
{
    window = {std::max(windowSize.x, 1), std::max(windowSize.y, 1)};
    const Vec2 whole{window};
    const float width = std::min(whole.x, std::ceil(whole.y * WidestAspect));
    viewport = {std::floor((whole.x - width) / 2), 0, width, whole.y};
    pixelScale = PixelScaleFor(window);
    Lifecycle::FitStageToScreen();
    Invalidate();
}

void Invalidate()
{
    invalidated = true;
}

bool TakeInvalidated()
{
    return std::exchange(invalidated, false);
}

unsigned NoteChange()
{
    changesNoted = true;
    return changeMark;
}

std::optional<unsigned> TakeNotedChanges()
{
    if (!std::exchange(changesNoted, false)) {
        return std::nullopt;
    }
    // Hands out the mark that the noted objects got and moves on, so that later changes can be
    // told from these.
    return changeMark++;
}

} // namespace velmora::Screen

namespace velmora::Camera {
namespace {

float halfHeight = DefaultHalfHeight;

} // namespace

float HalfHeight()
{
    return halfHeight;
}

void SetHalfHeight(float worldUnits)
{
    halfHeight = worldUnits;
    Lifecycle::FitStageToScreen();
}

float WorldUnitsPerPixel()
{
    return 2 * halfHeight / Screen::Size().y;
}

Vec2 ScreenToWorld(Vec2 screenPosition)
{
    return (screenPosition - Screen::Size() / 2.0f) * WorldUnitsPerPixel();
}

Vec2 WorldToScreen(Vec2 worldPosition)
{
    return worldPosition / WorldUnitsPerPixel() + Screen::Size() / 2.0f;
}

} // namespace velmora::Camera
