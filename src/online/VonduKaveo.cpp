/*
 * Runs the consent flow as a chain of callbacks: update the consent info, load the form, show it.
 * The caller's action waits in one static slot, and each way out of the chain goes through Answer,
 * which empties the slot. A form that closes without an error is remembered in the preferences, so
 * the next call skips the chain.
 */
#include "online/VonduKaveo.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "services/ConsentPlatform.h"

namespace velmora {
namespace {

std::string_view NameOf(ConsentPlatform::Status status)
{
    switch (status) {
    case ConsentPlatform::Status::Required:
        return "Required";
    case ConsentPlatform::Status::NotRequired:
        return "NotRequired";
    case ConsentPlatform::Status::Obtained:
        return "Obtained";
    // Leaves the switch for the shared return, which also covers a value outside the enumerators.
    case ConsentPlatform::Status::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace

bool VonduKaveo::IsChooseCMP()
{
    // A key that was never stored reads as 0, so the player counts as not having chosen yet.
    return Prefs().GetInt(IS_CHOOSE_CMP, 0) == 1;
}

void VonduKaveo::SetIsChooseCMP(bool value)
{
    Prefs().SetInt(IS_CHOOSE_CMP, value ? 1 : 0);
}

bool VonduKaveo::RequirePrivacyOptionsForm()
{
    return Consent::Platform().IsPrivacyOptionsRequired();
}

void VonduKaveo::Answer(bool value)
{
    // Cleared first, so that the flow answers once even if the action starts another.
    std::exchange(_onConsentValidated, nullptr)(value);
}

void VonduKaveo::ShowConsentForm(Action<bool> onConsentValidated)
{
    _onConsentValidated = std::move(onConsentValidated);
    // Both cases answer before this call returns, so the caller must be ready for its action to
    // run inside it.
    if (IsChooseCMP() || !Device::Current().IsNetworkReachable()) {
        Answer(true);
        return;
    }
    Consent::Platform().UpdateInfo(false, &VonduKaveo::OnConsentInfoUpdated);
}

void VonduKaveo::OnConsentInfoUpdated(const std::string& error)
{
    if (!error.empty()) {
        Log::Error("TessikKaveo > OnConsentInfoUpdated === Error: {}", error);
        Answer(false);
        return;
    }
    auto& platform = Consent::Platform();
    // Any status but Required answers true, Unknown included. Nothing is stored here, so the next
    // call asks the platform again.
    if (platform.GetStatus() != ConsentPlatform::Status::Required) {
        Log::Info("TessikKaveo > OnConsentInfoUpdated === ConsentStatus: {}", NameOf(platform.GetStatus()));
        Answer(true);
        return;
    }
    platform.LoadForm([](std::string loadError) {
        if (!loadError.empty()) {
            Log::Error("TessikKaveo > OnConsentInfoUpdated === ConsentForm load error: {}", loadError);
            Answer(false);
            return;
        }
        Consent::Platform().ShowForm([](std::string formError) {
            if (!formError.empty()) {
                Log::Error("TessikKaveo > OnConsentInfoUpdated === ConsentForm load error: {}", formError);
                Answer(false);
                return;
            }
            Answer(true);
            SetIsChooseCMP(true);
        });
    });
}

void VonduKaveo::ShowPrivacyOptionsForm(Action<> actionError)
{
    // The wrapper carries the owner of actionError and holds its own copy of the action, since the
    // form may report after this call has returned.
    Consent::Platform().ShowPrivacyOptionsForm({actionError.GetOwner(), [actionError](const std::string& error) {
                                                    if (!error.empty()) {
                                                        Log::Error("TessikKaveo > ShowPrivacyOptionsForm === Error: {}",
                                                                   error);
                                                        actionError();
                                                    }
                                                }});
}

} // namespace velmora
