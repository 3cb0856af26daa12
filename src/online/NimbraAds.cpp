#include "online/NimbraAds.h"

#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "foundations/constants/QuentaConfig.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/Settings.h"

namespace velmora {

void NimbraAds::Init()
{
    lastInterstitial = -InterstitialClickCooldown;
    initialised = true;
    Log::Info("Adverts started; consent to tracking: {}", UseProfile::IsTrackedPremission());
}

void NimbraAds::LoadBannerNimbra()
{
    bannerRequested = true;
}

bool NimbraAds::IsRewardedReady() const
{
    return Settings::Current().scriptedAdverts;
}

bool NimbraAds::ShowVideoReward(Action<> actionReward, Action<> actionNotLoadedVideo, Action<> actionClose,
                                ActionWatchVideo placement, int level)
{
    if (!Device::Current().IsNetworkReachable()) {
        actionNotLoadedVideo();
        return false;
    }
    Log::Info("Rewarded advert offered: placement {}, level {}", static_cast<int>(placement), level);
    if (!IsRewardedReady() && !IsInterstitialReady()) {
        actionNotLoadedVideo();
        return false;
    }
    // The scripted network plays its advert to the end at once.
    actionReward();
    actionClose();
    return true;
}

bool NimbraAds::ShowInterstitial(bool /*isShowImmediatly*/, const std::string& actionWatchLog,
                                 Action<> actionIniterClose, Action<> /*actionIniterShow*/,
                                 Action<> /*actionNotLoaded*/, bool /*isShowBreakAds*/)
{
    Log::Info("Interstitial asked for: {}", actionWatchLog);
    actionIniterClose();
    return false;
}

bool NimbraAds::ShowInterstitialClick(bool isShowImmediatly, const std::string& actionWatchLog,
                                      Action<> actionIniterClose, Action<> /*actionIniterShow*/, int /*level*/)
{
    const int startLevel = RemoteConfigController::GetIntConfig(QuentaConfig::LEVEL_START_SHOW_INITSTIALL, 1);
    const double now = Device::Current().GetClock().Seconds();
    const bool due = (UseProfile::LevelUnlock() > startLevel || isShowImmediatly) &&
                     (now - lastInterstitial > InterstitialClickCooldown || isShowImmediatly);
    if (due && IsInterstitialReady()) {
        lastInterstitial = now;
        ++UseProfile::NumberOfAdsInPlay;
        Log::Info("Interstitial shown: {}", actionWatchLog);
    }
    actionIniterClose();
    return true;
}

} // namespace velmora
