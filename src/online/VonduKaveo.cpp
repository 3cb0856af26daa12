#include "online/VonduKaveo.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace velmora {

void VonduKaveo::ShowConsentForm(Action<bool> onConsentValidated)
{
    if (Prefs().GetInt(ChosenKey, 0) == 1 || !Device::Current().IsNetworkReachable()) {
        onConsentValidated(true);
        return;
    }
    constexpr bool formRequired = false;
    onConsentValidated(!formRequired);
}

void VonduKaveo::ShowPrivacyOptionsForm(Action<> actionError)
{
    Log::Error("The privacy options cannot be shown: no consent platform is linked");
    actionError();
}

} // namespace velmora
