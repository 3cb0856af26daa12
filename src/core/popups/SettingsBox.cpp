#include "core/popups/SettingsBox.h"

#include "core/effects/MoneyEffectController.h"
#include "core/links/Links.h"
#include "core/popups/SettingToggleButton.h"
#include "core/sound/MusicManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "foundations/constants/PathTemplates.h"
#include "foundations/localisation/Localization.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace velmora {
namespace {

constexpr char MusicKey[] = "ONOFF_MUSIC";
constexpr char SoundKey[] = "ONOFF_SOUND";
constexpr char VibrationKey[] = "ONOFF_VIBRATION";

bool VibrationOn()
{
    return Prefs().GetBool(VibrationKey, true);
}

void PlaySuccessHaptic()
{
    if (VibrationOn()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
}

void ShowFloatingText(const Button& at, const std::string& text)
{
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

void SettingsBox::OnShow()
{
    musicSettingToggleButton = musicBtn->Object().Get<SettingToggleButton>();
    soundSettingToggleButton = soundBtn->Object().Get<SettingToggleButton>();
    vibrationSettingToggleButton = vibrationBtn->Object().Get<SettingToggleButton>();
    vibrationSettingToggleButton->UpdateToggleButton(VibrationOn());
    soundSettingToggleButton->UpdateToggleButton(MusicManager::SoundVolume() != 0);
    musicSettingToggleButton->UpdateToggleButton(MusicManager::MusicVolume() != 0);
}

void SettingsBox::CloseScene()
{
    Close();
}

void SettingsBox::SetOnOffMusic()
{
    PlaySuccessHaptic();
    const bool on = !musicSettingToggleButton->state;
    Prefs().SetBool(MusicKey, on);
    if (MusicManager::Instance) {
        MusicManager::Instance->ApplyMusicSwitch(on);
    }
    musicSettingToggleButton->UpdateToggleButton(on);
}

void SettingsBox::SetOnOffSound()
{
    PlaySuccessHaptic();
    const bool on = !soundSettingToggleButton->state;
    Prefs().SetBool(SoundKey, on);
    if (MusicManager::Instance) {
        MusicManager::Instance->ApplySoundSwitch(on);
    }
    soundSettingToggleButton->UpdateToggleButton(on);
}

void SettingsBox::SetOnOffVibration()
{
    auto& device = Device::Current();
    const bool on = !vibrationSettingToggleButton->state;
    device.SetHapticsEnabled(on);
    if (on) {
        device.PlayHaptic(Haptic::Warning);
    }
    Prefs().SetBool(VibrationKey, on);
    vibrationSettingToggleButton->UpdateToggleButton(on);
}

void SettingsBox::OpenPrivacy()
{
    Links::OpenPolicy();
}

void SettingsBox::OpenTerm()
{
    Links::OpenTerms();
}

void SettingsBox::OpenPrivacyOptions()
{
    if (!Device::Current().IsNetworkReachable()) {
        ShowFloatingText(*privacyOptionBtn, Localization::Get("s_no_internet"));
        return;
    }
    ShowFloatingText(*privacyOptionBtn, "Error Show Privacy Options!");
}

} // namespace velmora
