#pragma once

#include "core/boxes/BaseBox.h"

namespace velmora {

class Button;
class SettingToggleButton;

/// The settings that every scene opens: music, sound and vibration, the privacy options, the policy and the terms.
class SettingsBox : public BaseBox {
public:
    static inline Ref<SettingsBox> instance;

    /// Opens it, building it the first time in a scene. Both arguments are not used.
    static Ref<SettingsBox> Setup(bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);

    Ref<Button> soundBtn;
    Ref<Button> musicBtn;
    Ref<Button> vibrationBtn;
    Ref<Button> privacyOptionBtn;
    Ref<Button> homeBtn;
    Ref<Button> privacy;
    Ref<Button> terms;
    Ref<SettingToggleButton> musicSettingToggleButton;
    Ref<SettingToggleButton> soundSettingToggleButton;
    Ref<SettingToggleButton> vibrationSettingToggleButton;

    /// Brings the switches up to date with the stored settings.
    void OnShow();

    void CloseScene();
    void SetOnOffMusic();
    void SetOnOffSound();
    void SetOnOffVibration();
    void OpenPrivacy();
    void OpenTerm();
    void OpenPrivacyOptions();

protected:
    void Start() override;
};

} // namespace velmora
