/*
 * Animates an on/off switch to a given value and remembers that value for the next tap.
 */
#include "core/popups/SettingToggleButton.h"

#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Log.h"

namespace velmora {

void SettingToggleButton::OnCreate()
{
    button = Object().Get<Button>();
    buttonBGImage = Object().Get<Image>();
}

void SettingToggleButton::UpdateToggleButton(bool value)
{
    Log::Info("Update Toggle Button {} to {}", Object().Name(), value);
    // The offset is half the knob's width: a knob 80 wide rests at 40 when on and at -40 when off.
    const float half = toggleIconRect->Size().x / 2;
    KillTweens(*toggleIconRect);
    TweenAnchoredX(*toggleIconRect, value ? half : -half, TOGGLE_MOVE_DURATION).Unscaled();
    KillTweens(*buttonBGImage);
    TweenColor(*buttonBGImage, value ? onColor : offColor, TOGGLE_MOVE_DURATION).Unscaled();
    // Set at once, not when the slide ends, so a quick second tap flips the new value.
    state = value;
    if (MusicManager::Instance) {
        MusicManager::Instance->PlayUiSoftToggleSound();
    }
}

} // namespace velmora
