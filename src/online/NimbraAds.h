#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

enum class AdFormat;

/// The placements under which rewarded adverts are shown. Their names are what analytics and the network receive.
enum class ActionWatchVideo {
    None = 0,
    Skip_level = 1,
    Return = 2,
    BuyStand = 3,
    BuyExtral = 4,
    ClaimSkin = 5,
    Hint = 6,
    Daily = 7,
    FreeCoin = 8,
    UnlockPic = 9,
    ClaimX2DailyQuest = 10,
    SaveImage = 11,
    Shuffe = 12,
    UnlockJigsawLevel = 13,
};
std::string_view NameOf(ActionWatchVideo placement);

/// The single entry for adverts, on the application root. Every rule here decides alone whether an advert is really
/// shown, and the caller always gets its close action back, so an advert never blocks a button.
class NimbraAds : public Component {
public:
    static constexpr double InterstitialClickCooldown = 20;
    static constexpr double CollapseOnScreenTime = 30;
    static constexpr double ForegroundAdvertGap = 30;

    /// The routine that waits to show the app-open advert at start-up, while it runs. The home, picture-level and
    /// story scenes stop it when they start.
    RoutineHandle routineStartAppOpenAds;
    /// An interstitial or rewarded advert of this controller is up; cleared 1 s after it closes.
    bool isShowingAds = false;
    float countdownAds = 0;
    float countdownAdsclick = 0;
    DateTime lastTimeShowAds;

    /// Starts the networks; called once, after the consent answer.
    void Init();
    /// The in-play interstitial of the picture-level scene, with the advert-break notice when asked. Always true.
    bool ShowInterstitial(bool isShowImmediatly, const std::string& actionWatchLog, Action<> actionIniterClose,
                          Action<> actionIniterShow, Action<> actionNotLoaded, bool isShowBreakAds);
    /// An interstitial on a button. Always true; `actionIniterClose` runs when it closes, or at once when none shows.
    bool ShowInterstitialClick(bool isShowImmediatly, const std::string& actionWatchLog, Action<> actionIniterClose,
                               Action<> actionIniterShow, int level);
    /// False when no advert could be shown; `actionNotLoadedVideo` has then run.
    bool ShowVideoReward(Action<> actionReward, Action<> actionNotLoadedVideo, Action<> actionClose,
                         ActionWatchVideo placement, int level);
    /// Called by the win screens.
    void ShowBannerCollapse();
    /// Creates the second network's bottom banner hidden, and starts loading it.
    void LoadBannerNimbra();
    void DestroyBanner();
    void ResetCoolDownTime();

    // Entry points that no screen calls yet.
    /// Sets up the rewarded advert again.
    void InitRewardVideo() { LoadRewardedAd(); }
    /// Both of the second network's banners.
    void InitBannerNimbra();
    /// Loads the second network's banner again, as it was asked for.
    void RefreshNimbraBanner();
    /// The second network's banner has a refresh cooldown, which no rule reads.
    bool IsCooldownNimbraBanner() const { return cooldownNimbraBanner > 0; }
    /// Setting it never shortens the cooldown below the remote minimum.
    void SetIsCooldownNimbraBanner(bool value);

    bool IsInitialised() const { return _isInited; }
    bool IsBannerRequested() const { return bannerNimbraCreated; }
    bool IsShowingCollapse() const { return _isShowingCollapse; }

protected:
    void Update() override;
    void OnBackgroundChanged(bool inBackground) override;

private:
    void Subscribe();
    void OnMediationInitialised();
    void OnSecondInitialised();

    void RequestInterstitial();
    void LoadRewardedAd();
    bool IsLoadedVideoReward();
    void ShowInterstitialHandle(const std::string& actionWatchLog, Action<> actionIniterClose, bool isShowBreakAds);
    void DisplayInterstitial(const std::string& actionWatchLog);
    void AbandonBreak();
    void OnInterstitialFailed(bool atDisplay);
    void OnInterstitialHidden();
    void OnRewardedDisplayFailed(int code);
    void OnRewardEarned();
    void OnRewardedHidden();
    void RefeshCloseAds();

    void ShowBanner();
    void OnNimbraBannerLoaded(bool succeeded);
    void LoadBannerCollapse();
    void DestroyBannerCollapse();
    void RefreshBannerCollapse();
    void OnMediationRevenue(AdFormat format, std::int64_t micros);
    void OnSecondRevenue(AdFormat format, std::int64_t micros, const std::string& currency);

    Routine StartAppOpenAds();
    void OnAppStateChanged(bool foreground);

    bool _isInited = false;
    bool subscribed = false;
    bool appStateSubscribed = false;
    bool _isLoading = false;
    Action<> actionInterstitialClose;
    Action<> _actionClose;
    Action<> _actionRewardVideo;
    /// The not-loaded action of the rewarded request being served, for a display that fails.
    Action<> _actionNotLoaded;
    ActionWatchVideo actionWatchVideo = ActionWatchVideo::None;
    std::string interstitialPlacement;

    bool isAdsZephylBanner = false;
    bool bannerZephylCreated = false;
    /// Seconds; see `IsCooldownNimbraBanner`.
    float cooldownNimbraBanner = 0;
    /// Read from the remote configuration when the banner loads; nothing reads it.
    bool isShowNimbraBanner = true;
    bool bannerNimbraCreated = false;
    bool bannerCollapseCreated = false;
    RoutineHandle reloadBannerCoru;
    bool _isReloadBannerCollapse = false;
    bool _isLoadedCollapse = false;
    bool _isShowingCollapse = false;
    bool _isShowNimbraCollapse = true;
    float _timeReloadBannerCollapse = 75;
    float _timerReloadBannerCollapse = 0;
    float timerCooldownDestroyCollap = 0;
};

} // namespace velmora
