/*
 * Connects the settings popup to the stored profile, the links and the privacy form. Start binds
 * the buttons, and OnShow finds the three switches and sets them from the current settings. A tap
 * on a switch inverts its shown state, stores the result in the profile and then moves the switch.
 * Messages for the privacy options float up from their button.
 */
#include "core/popups/SettingsBox.h"

#include "core/effects/MoneyEffectController.h"
#include "core/links/Links.h"
#include "core/popups/SettingToggleButton.h"
#include "core/profile/UseProfile.h"
#include "core/sound/MusicManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "foundations/constants/PathTemplates.h"
#include "foundations/localisation/Localization.h"
#include "online/VonduKaveo.h"
#include "platform/Device.h"

namespace velmora {
namespace {

void PlaySuccessHaptic()
{
    // The player's vibration setting decides, so a tap stays still when vibration is off.
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
}

void ShowFloatingText(const Button& at, const std::string& text)
{
    // The effect controller may be missing, in which case the message is dropped.
    if (MoneyEffectController::Instance) {
        MoneyEffectController::Instance->SpawnEffectText_FlyUp(at.Object().WorldPosition(), text, Color::White(), true,
                                                               false, nullptr);
    }
}

} // namespace

Ref<SettingsBox> SettingsBox::Setup(bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    if (!instance) {
        instance = Templates::Instantiate<SettingsBox>(PathTemplates::SETTINGS_BOX);
    } else {
        instance->Show();
    }
    return instance;
}

void SettingsBox::Start()
{
    soundBtn->onClick.Add(this, &SettingsBox::SetOnOffSound);
    musicBtn->onClick.Add(this, &SettingsBox::SetOnOffMusic);
    vibrationBtn->onClick.Add(this, &SettingsBox::SetOnOffVibration);
    homeBtn->onClick.Add(this, &SettingsBox::CloseScene);
    privacy->onClick.Add(this, &SettingsBox::OpenPrivacy);
    terms->onClick.Add(this, &SettingsBox::OpenTerm);
    privacyOptionBtn->onClick.Add(this, &SettingsBox::OpenPrivacyOptions);
}

// Must run before a switch is tapped, since the handlers read the three references it fills.
void SettingsBox::OnShow()
{
    musicSettingToggleButton = musicBtn->Object().Get<SettingToggleButton>();
    soundSettingToggleButton = soundBtn->Object().Get<SettingToggleButton>();
    vibrationSettingToggleButton = vibrationBtn->Object().Get<SettingToggleButton>();
    vibrationSettingToggleButton->UpdateToggleButton(UseProfile::OnVibration());
    // A volume other than zero counts as on, so the switch follows the volume and not a separate
    // flag.
    soundSettingToggleButton->UpdateToggleButton(MusicManager::SoundVolume() != 0);
    musicSettingToggleButton->UpdateToggleButton(MusicManager::MusicVolume() != 0);
}

void SettingsBox::CloseScene()
{
    // Downloaded packages live in the content cache alone, which keeps them; the engine holds no other copy to drop.
    Close();
}

void SettingsBox::SetOnOffMusic()
{
    PlaySuccessHaptic();
    // The new value comes from the switch and not from the profile, so the two must agree; OnShow
    // brings them together.
    const bool on = !musicSettingToggleButton->state;
    UseProfile::SetOnMusic(on);
    musicSettingToggleButton->UpdateToggleButton(on);
}

void SettingsBox::SetOnOffSound()
{
    PlaySuccessHaptic();
    const bool on = !soundSettingToggleButton->state;
    UseProfile::SetOnSound(on);
    soundSettingToggleButton->UpdateToggleButton(on);
}

void SettingsBox::SetOnOffVibration()
{
    const bool on = !vibrationSettingToggleButton->state;
    // The profile's setter switches the haptics too, so the warning comes after it.
    UseProfile::SetOnVibration(on);
    // Switching on gives a sample of the vibration, while switching off stays still.
    if (on) {
        Device::Current().PlayHaptic(Haptic::Warning);
    }
    vibrationSettingToggleButton->UpdateToggleButton(on);
}

void SettingsBox::OpenPrivacy()
{
    Links::OpenPolicy(privacy->Object().WorldPosition());
}

void SettingsBox::OpenTerm()
{
    Links::OpenTerms(terms->Object().WorldPosition());
}

void SettingsBox::OpenPrivacyOptions()
{
    // Without a network the form is not requested; the player gets a localised message and the box
    // stays open.
    if (!Device::Current().IsNetworkReachable()) {
        ShowFloatingText(*privacyOptionBtn, Localization::Get("s_no_internet"));
        return;
    }
    VonduKaveo::ShowPrivacyOptionsForm(
        {this, [this] { ShowFloatingText(*privacyOptionBtn, "Error Show Privacy Options!"); }});
}

} // namespace velmora
