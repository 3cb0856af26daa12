/*
 * Fits a panel's top edge to the safe area when it is made, and hides objects after a delay.
 */
#include "foundations/scenes/SafeAreaTop.h"

#include "engine/Screen.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "foundations/helpers/Helper.h"

namespace velmora {

float SafeAreaTop::TopOffset(float panelHeight, float screenHeight, float safeTop)
{
    // A panel 1000 high on a screen of 2000 with its safe top at 1900 gives 1000 * -(100 / 2000) =
    // -50.
    return panelHeight * (-(screenHeight - safeTop) / screenHeight);
}

float SafeAreaTop::SafeTop()
{
    return static_cast<float>(Screen::WindowSize().y);
}

void SafeAreaTop::OnCreate()
{
    auto& panel = Object();
    const float screenHeight = static_cast<float>(Screen::WindowSize().y);
    // The height is a divisor in `TopOffset`.
    if (screenHeight <= 0) {
        return;
    }
    // The upper offset is set, as a stretched panel has it; the lower edge stays where it is.
    const float upper = TopOffset(panel.Size().y, screenHeight, SafeTop());
    const float pivot = panel.Pivot().y;
    // The anchored position belongs to the pivot, so the lower edge lies `pivot` times the size
    // below it. With lower 0, upper -50 and pivot 0.5, the size becomes -50 and the position -25.
    const float lower = panel.AnchoredPosition().y - panel.SizeDelta().y * pivot;
    const float height = upper - lower;
    panel.SetSizeDelta({panel.SizeDelta().x, height});
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, lower + height * pivot});
}

void DisableMe::OnEnable()
{
    StartRoutine(Helper::StartAction({this, &DisableMe::DisableHandle}, time));
}

void DisableMe::DisableHandle()
{
    if (isPool && pool) {
        pool->Despawn(Object());
    } else {
        Object().SetActive(false);
    }
}

} // namespace velmora
