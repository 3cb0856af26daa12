/*
 * Keeps one app-open advert loaded from the second network and offers it when the rules allow. The
 * network's events drive the state: a finished load sets `hasAd` and `loadTime`, a display sets
 * `isShowingAd`, and a close or a failed display starts the next load. A failed load is only
 * logged, so another one waits for the next call that asks for an advert.
 */
#include "online/AppOpenAdManager.h"

#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "core/root/GameController.h"
#include "foundations/constants/QuentaConfig.h"
#include "online/AnalyticsController.h"
#include "online/NimbraAds.h"
#include "online/TracelinVondu.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/AdvertNetwork.h"
#include "services/Settings.h"

namespace velmora {
namespace {

AdvertNetwork& Network()
{
    return AdvertNetworks::Second();
}

Clock& DeviceClock()
{
    return Device::Current().GetClock();
}

} // namespace

AppOpenAdManager& AppOpenAdManager::Instance()
{
    static AppOpenAdManager instance;
    return instance;
}

// Starts with a cooldown that ended 30 seconds ago, so the first offer is not held back by it.
AppOpenAdManager::AppOpenAdManager() : cooldownTime(DeviceClock().Now().AddSeconds(-CooldownSeconds)) {}

bool AppOpenAdManager::IsEnableAppOpenAds()
{
    return RemoteConfigController::GetBoolConfig(QuentaConfig::APP_OPEN_ADS_ENABLE, true);
}

bool AppOpenAdManager::IsAdAvailable() const
{
    // The age counts from the moment the load finished: at 4 x 3600 = 14400 seconds the advert is
    // no longer offered, and the next attempt to show loads a new one.
    return hasAd && (DeviceClock().UtcNow() - loadTime).TotalSeconds() < MaxAgeHours * 3600;
}

void AppOpenAdManager::ResetCoolDownTime()
{
    cooldownTime = DeviceClock().Now().AddSeconds(CooldownSeconds);
}

void AppOpenAdManager::Subscribe()
{
    // The handlers are added once per network. Without this check each load would add another set,
    // and one payment would be reported several times.
    if (subscribedTo == &Network()) {
        return;
    }
    // A network that replaced the last one holds nothing yet.
    subscribedTo = &Network();
    hasAd = false;
    isShowingAd = false;
    loadDone = nullptr;
    auto& on = Network().On();
    on.loaded.Add(this, [this](AdFormat format) {
        if (format != AdFormat::AppOpen) {
            return;
        }
        hasAd = true;
        Log::Info("App open ad loaded");
        loadTime = DeviceClock().UtcNow();
        // `loadDone` is emptied before the callback runs, so a callback that calls `LoadAd` again
        // can store a new one without losing it.
        std::exchange(loadDone, nullptr)();
    });
    on.loadFailed.Add(this, [](AdFormat format, int code) {
        if (format == AdFormat::AppOpen) {
            Log::Info("Failed to load the ad. (reason: {})", code);
        }
    });
    on.displayed.Add(this, [this](AdFormat format) {
        if (format == AdFormat::AppOpen) {
            Log::Info("Displayed app open ad");
            isShowingAd = true;
            Log::Info("Recorded ad impression");
        }
    });
    on.hidden.Add(this, [this](AdFormat format) {
        if (format != AdFormat::AppOpen) {
            return;
        }
        Log::Info("Closed app open ad");
        isShowingAd = false;
        LoadAd(nullptr);
        if (GameController::Instance && GameController::Instance->nimbraAds) {
            GameController::Instance->nimbraAds->ResetCoolDownTime();
        } else {
            ResetCoolDownTime();
        }
    });
    on.displayFailed.Add(this, [this](AdFormat format, int code) {
        if (format == AdFormat::AppOpen) {
            Log::Info("Failed to present the ad (reason: {})", code);
            LoadAd(nullptr);
        }
    });
    on.paid.Add(this, [this](AdFormat format, std::int64_t micros, const std::string& currency) {
        if (format == AdFormat::AppOpen) {
            OnPaid(micros, currency);
        }
    });
}

void AppOpenAdManager::LoadAd(Action<> actionLoadDone)
{
    Subscribe();
    // Must follow `Subscribe`, which clears `loadDone` when the network has changed. A later load
    // replaces a callback that is still waiting.
    loadDone = std::move(actionLoadDone);
    Network().Load(AdFormat::AppOpen, Settings::Current().adverts.appOpenUnit);
}

void AppOpenAdManager::ShowAdIfAvailable(bool showImmediate)
{
    if (UseProfile::IsRemoveAds() || UseProfile::IsVIP()) {
        return;
    }
    // `showImmediate` skips the cooldown only; the other rules still apply.
    if (cooldownTime > DeviceClock().Now() && !showImmediate) {
        return;
    }
    if (!IsAdAvailable() || isShowingAd) {
        LoadAd(nullptr);
        return;
    }
    // Runs once for a new player who is still at level 1 or below, because the flag is cleared
    // first. If the remote switch is off, this one offer is dropped and the advert stays held for
    // a later call.
    if (UseProfile::NewUser() && UseProfile::LevelUnlock() <= 1) {
        UseProfile::SetNewUser(false);
        if (!IsEnableAppOpenAds()) {
            return;
        }
    }
    Subscribe();
    // Used up by this attempt, whether it shows or fails, so that it is never offered twice.
    hasAd = false;
    Network().Show(AdFormat::AppOpen, "app_open");
}

void AppOpenAdManager::HandlePaidEvent(const std::string& currency, std::int64_t micros)
{
    Log::Info("Received paid event. (currency: {}, value: {}", currency, micros);
}

void AppOpenAdManager::OnPaid(std::int64_t micros, const std::string& currency)
{
    Log::Info("App open ad paid {} {}.", micros, currency);
    TracelinVondu::LogRevenue("app_open", "nimbra", "app_open_ads", "app_open_ads",
                              static_cast<double>(micros) / 1'000'000.0, currency);
    // Amounts arrive in millionths, so 2,500,000 gives 2.5. This value is rounded to single
    // precision, unlike the one above, and goes out under four event names.
    const double value = static_cast<double>(static_cast<float>(micros) / 1000000.0f);
    for (const char* name : {"sub_rev_fix", "ad_revenue_sdk", "real_time_rev_fix", "ad_impression"}) {
        AnalyticsController::LogAdsRevenue(name, "nimbra", "app_open_ads", "app_open_ads", value, currency);
    }
}

} // namespace velmora
