/*
 * Fits the object to the screen on enabling, in each `LateUpdate`, and when the match changes
 * while it runs.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/SceneObject.h"

namespace velmora {

void CanvasScaler::SetMatchWidthOrHeight(float value)
{
    match = Clamp01(value);
    if (IsRunning()) {
        Fit();
    }
}

void CanvasScaler::Fit()
{
    const Vec2 screen = Screen::Size();
    const Vec2 ratio = screen / referenceResolution;
    const float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    // At match 0, a screen twice as wide as the reference gives scale 2; the size delta halves the
    // rectangle first, so the scaled result covers the screen again.
    Object().SetAnchors({0, 0}, {1, 1}).SetSizeDelta(screen / scale - screen).SetScale(scale);
}

} // namespace velmora
