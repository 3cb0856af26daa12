/*
 * Moves a switch's four images to match its toggle: by tweens once isSpawned is set, at once
 * before that.
 */
#include "foundations/screens/ToggleChanger.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace velmora {

namespace {

constexpr float BackgroundTime = 0.2f;
constexpr float SlideTime = 0.25f;

} // namespace

void ToggleChanger::OnValueChanged()
{
    if (!toggle) {
        toggle = Object().Get<Toggle>();
    }
    const float alpha = toggle->IsOn() ? 1.0f : 0.0f;
    const Vec2 position = toggle->IsOn() ? onPos : offPos;
    if (isSpawned) {
        TweenAlpha(*bgOnImage, alpha, BackgroundTime);
        // Waits 0.1 s and then fades for 0.1 s, so it ends together with the other background at
        // 0.2 s.
        TweenAlpha(*bgOffImage, 1 - alpha, BackgroundTime / 2).Delay(BackgroundTime / 2);
        TweenAnchoredPosition(*handle, position, SlideTime);
        TweenAlpha(*handleOn, alpha, SlideTime);
        return;
    }
    bgOnImage->SetColor(Color::White().WithAlpha(alpha));
    bgOffImage->SetColor(Color::White().WithAlpha(1 - alpha));
    handle->Object().SetAnchoredPosition(position);
    handleOn->SetColor(Color::White().WithAlpha(alpha));
    // Set here too, so a second change is animated even if Start has not run yet.
    isSpawned = true;
}

} // namespace velmora
