#pragma once

#include "engine/events/Action.h"

#include <string>

namespace velmora {

/// The privacy-consent flow, run before any advert network starts.
class VonduKaveo {
public:
    static constexpr char IS_CHOOSE_CMP[] = "is_choose_cmp";
    static constexpr char ChosenKey[] = "is_choose_cmp";

    /// The player has been through the consent form.
    static bool IsChooseCMP();
    static void SetIsChooseCMP(bool value);
    static bool RequirePrivacyOptionsForm();

    /// Answers exactly once: at once with true when the player has been through the form or the device is offline;
    /// otherwise once the consent platform has answered, with false after any of its errors.
    static void ShowConsentForm(Action<bool> onConsentValidated);
    /// `actionError` runs only when the form reports an error.
    static void ShowPrivacyOptionsForm(Action<> actionError);

private:
    static void OnConsentInfoUpdated(const std::string& error);
    static void Answer(bool value);

    static inline Action<bool> _onConsentValidated;
};

} // namespace velmora
