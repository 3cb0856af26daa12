#pragma once

#include "engine/events/Action.h"

namespace velmora {

/// The consent flow for adverts and tracking.
class VonduKaveo {
public:
    static constexpr char ChosenKey[] = "is_choose_cmp";

    /// Answers exactly once: at once with acceptance when the player has been through the form or the device is
    /// offline, and otherwise after the consent platform has answered. This build has no region that requires the
    /// form, so the platform answers that none is needed.
    static void ShowConsentForm(Action<bool> onConsentValidated);
    /// Shows the consent platform's privacy options; `actionError` runs when they cannot be shown. This build links
    /// no consent platform, so there are none to show and that is said.
    static void ShowPrivacyOptionsForm(Action<> actionError);
};

} // namespace velmora
