/*
 * Decides which adverts are shown and when, over two networks: the mediation for interstitials,
 * rewarded adverts and the preferred banner, the second for a fallback banner and a collapsible
 * one. `Init` subscribes to both networks' events and then starts them; their completion handlers
 * make the first loads. Showing a full-screen advert stores the caller's actions in members, and a
 * later event takes them out and runs them. `isShowingAds` marks such a show, and holds back
 * app-open adverts on a return to the foreground. `Update` advances the timers that space
 * interstitials and that reload or close the collapsible banner.
 */
#include "online/NimbraAds.h"

#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "engine/Time.h"
#include "engine/scene/Scenes.h"
#include "foundations/constants/QuentaConfig.h"
#include "foundations/constants/SceneName.h"
#include "online/AdBreakBox.h"
#include "online/AnalyticsController.h"
#include "online/AppOpenAdManager.h"
#include "online/NativeAdsManager.h"
#include "online/TracelinVondu.h"
#include "picture/GamePlayController.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/AdvertNetwork.h"
#include "services/Settings.h"

#include <array>

namespace velmora {
namespace {

constexpr double InterstitialRetryDelay = 3;
constexpr double RewardedRetryDelay = 15;
constexpr double CloseSettleTime = 1;
constexpr double BannerFallbackDelay = 0.3;
// Where the reload timer starts after a failed collapsible load, so that the next try comes sooner
// than a full period: with a reload time of 75 s, after 75 - 30 = 45 s.
constexpr float CollapseFailTimer = 30;
/// The second banner's cooldown after a failed load.
constexpr float BannerFailCooldown = 15;
// Revenue arrives in millionths of a currency unit: 2,500,000 is reported as 2.5.
constexpr double MicrosPerUnit = 1'000'000.0;

const Settings::Adverts& Units()
{
    return Settings::Current().adverts;
}

AdvertNetwork& Mediation()
{
    return AdvertNetworks::Mediation();
}

AdvertNetwork& Second()
{
    return AdvertNetworks::Second();
}

bool IsRemoveAds()
{
    return UseProfile::IsRemoveAds();
}

DateTime Now()
{
    return Device::Current().GetClock().Now();
}

std::string PlacementName(ActionWatchVideo placement)
{
    return std::string(NameOf(placement));
}

} // namespace

// The placement's value is the index into the table, so the names must stay in the order of the
// enumeration, and a new placement needs its name at its own position. A value outside the table
// gives "None"; so does a negative one, which the cast turns into a huge index.
std::string_view NameOf(ActionWatchVideo placement)
{
    static constexpr std::array<std::string_view, 14> Names{
        "None",  "Skip_level", "Return",    "BuyStand",          "BuyExtral", "ClaimSkin", "Hint",
        "Daily", "FreeCoin",   "UnlockPic", "ClaimX2DailyQuest", "SaveImage", "Shuffe",    "UnlockJigsawLevel"};
    const auto index = static_cast<std::size_t>(placement);
    return index < Names.size() ? Names.at(index) : "None";
}

void NimbraAds::Init()
{
    countdownAds = 0;
    lastTimeShowAds = Now();
    // Before both networks start, so that an event raised during their start already finds its
    // handler.
    Subscribe();
    // The house networks use nothing about the player, whatever this says.
    Log::Info("Adverts: consent to tracking passed as {}", UseProfile::IsTrackedPremission());
    Mediation().Initialise(Units().sdkKey, {this, &NimbraAds::OnMediationInitialised});
    // Says that the start was requested, not that it is done: the two completion handlers report
    // that separately.
    _isInited = true;
    Log::Info("===== Init Nimbra ====");
    Second().Initialise(Units().sdkKey, {this, &NimbraAds::OnSecondInitialised});
}

void NimbraAds::Subscribe()
{
    // A second `Init` must not add the handlers again, or one event would be handled twice.
    if (subscribed) {
        return;
    }
    subscribed = true;
    auto& mediation = Mediation().On();
    mediation.loaded.Add(this, [this](AdFormat format) {
        if (format == AdFormat::Banner) {
            Log::Info("Request success");
            isAdsZephylBanner = true;
            // A banner that arrives within the fallback delay cancels the pending switch to the
            // second network.
            reloadBannerCoru.Stop();
        }
    });
    mediation.loadFailed.Add(this, [this](AdFormat format, int code) {
        if (format == AdFormat::Interstitial) {
            OnInterstitialFailed(false);
        } else if (format == AdFormat::Rewarded) {
            Log::Info("Rewarded ad failed to load with error code: {}", code);
            After(RewardedRetryDelay, {this, &NimbraAds::LoadRewardedAd});
            // The placement is the one last asked for, since a background load belongs to none.
            AnalyticsController::LogVideoRewardLoadFail(PlacementName(actionWatchVideo), std::to_string(code));
        } else if (format == AdFormat::Banner) {
            isAdsZephylBanner = false;
            // Repeated failures restart the delay, so only one switch is pending. With
            // `isAdsZephylBanner` now false, `ShowBanner` then turns to the second network.
            reloadBannerCoru.Stop();
            reloadBannerCoru = After(BannerFallbackDelay, {this, &NimbraAds::ShowBanner});
        }
    });
    mediation.displayFailed.Add(this, [this](AdFormat format, int code) {
        if (format == AdFormat::Interstitial) {
            OnInterstitialFailed(true);
        } else if (format == AdFormat::Rewarded) {
            OnRewardedDisplayFailed(code);
        }
    });
    mediation.displayed.Add(this, [this](AdFormat format) {
        if (format == AdFormat::Interstitial) {
            Log::Info("InterstitialAdOpenedEvent");
            _isLoading = false;
            // The game stands still under the advert. The close and the display failure each set
            // the scale back to 1, so a new way out of an interstitial has to do the same.
            Time::SetScale(0);
        }
    });
    mediation.clicked.Add(this, [this](AdFormat format) {
        if (format == AdFormat::Interstitial) {
            AnalyticsController::LogInterClick();
            _isLoading = false;
        } else if (format == AdFormat::Rewarded) {
            AnalyticsController::LogClickToVideoReward(PlacementName(actionWatchVideo));
        } else {
            Log::Info("Click Baner !!!");
        }
    });
    mediation.hidden.Add(this, [this](AdFormat format) {
        if (format == AdFormat::Interstitial) {
            OnInterstitialHidden();
        } else if (format == AdFormat::Rewarded) {
            OnRewardedHidden();
        }
    });
    mediation.rewardEarned.Add(this, &NimbraAds::OnRewardEarned);
    mediation.paid.Add(this, [this](AdFormat format, std::int64_t micros, const std::string& /*currency*/) {
        OnMediationRevenue(format, micros);
    });

    auto& second = Second().On();
    second.loaded.Add(this, [this](AdFormat format) {
        if (format == AdFormat::Banner) {
            Log::Info("load nimbra banner success=====");
            // Renews the cooldown before `ShowBanner` chooses again which banner is visible.
            OnNimbraBannerLoaded(true);
            ShowBanner();
        } else if (format == AdFormat::CollapsibleBanner) {
            _isReloadBannerCollapse = false;
            _isLoadedCollapse = true;
            Log::Info("load nimbra banner collap  success=====");
        }
    });
    second.loadFailed.Add(this, [this](AdFormat format, int /*code*/) {
        if (format == AdFormat::Banner) {
            Log::Error("load nimbra banner fail=====");
            OnNimbraBannerLoaded(false);
            ShowBanner();
        } else if (format == AdFormat::CollapsibleBanner) {
            Log::Error("load nimbra banner collapse fail=====");
            _isReloadBannerCollapse = true;
            _isLoadedCollapse = false;
            _timerReloadBannerCollapse = CollapseFailTimer;
            _timeReloadBannerCollapse =
                RemoteConfigController::GetFloatConfig(QuentaConfig::RELOAD_BANNER_COLLAPSE_TIME, 75);
            ShowBanner();
        }
    });
    second.paid.Add(this, [this](AdFormat format, std::int64_t micros, const std::string& currency) {
        OnSecondRevenue(format, micros, currency);
    });
}

void NimbraAds::OnMediationInitialised()
{
    Log::Info("Zephyl SDK Initialized");
    // Interstitials and rewarded adverts are requested even when adverts were removed:
    // `ShowInterstitialHandle` refuses the former by itself, and the latter remain the player's
    // own choice. Only the banner is left out.
    RequestInterstitial();
    LoadRewardedAd();
    if (IsRemoveAds()) {
        return;
    }
    bannerZephylCreated = true;
    Mediation().Load(AdFormat::Banner, Units().bannerUnit);
    ShowBanner();
}

void NimbraAds::OnSecondInitialised()
{
    Log::Info("===== Init Nimbra Done ====");
    // The action given to `LoadAd` starts the routine that shows the first app-open advert once a
    // suitable scene is active.
    AppOpenAdManager::Instance().LoadAd({this, [this] { routineStartAppOpenAds = StartRoutine(StartAppOpenAds()); }});
    // From here on a return to the foreground may show an app-open advert; earlier changes are
    // ignored.
    appStateSubscribed = true;
    LoadBannerCollapse();
    if (const auto manager = NativeAdsManager::Instance()) {
        manager->OnInitNimbraDone();
    }
}

void NimbraAds::RequestInterstitial()
{
    // The flag also stays set while a loaded interstitial waits to be shown. A failure, a display,
    // a click or a close clears it, so each of those handlers must do so before it requests again.
    if (_isLoading) {
        return;
    }
    Mediation().Load(AdFormat::Interstitial, Units().interstitialUnit);
    AnalyticsController::LogInterLoad();
    _isLoading = true;
}

void NimbraAds::LoadRewardedAd()
{
    Mediation().Load(AdFormat::Rewarded, Units().rewardedUnit);
}

// Not a plain query: when no rewarded advert is ready it requests an interstitial, which can stand
// in for one in `ShowVideoReward`.
bool NimbraAds::IsLoadedVideoReward()
{
    const bool ready = Mediation().IsReady(AdFormat::Rewarded);
    if (!ready) {
        RequestInterstitial();
    }
    return ready;
}

// Shows an interstitial when enough time has passed and, outside the jigsaw scene, enough levels
// and pieces are done. With the defaults that means more than 90 s, an unlocked level above 1 and
// at least 5 pieces: at 95 s with 4 pieces nothing is shown. When none is due the close action
// runs at once, so the caller can put its next step there in either case.
bool NimbraAds::ShowInterstitial(bool /*isShowImmediatly*/, const std::string& actionWatchLog,
                                 Action<> actionIniterClose, Action<> /*actionIniterShow*/,
                                 Action<> /*actionNotLoaded*/, bool isShowBreakAds)
{
    const float delay = RemoteConfigController::GetFloatConfig(QuentaConfig::DELAY_SHOW_INTER_INGAME, 90);
    bool due = false;
    if (Scenes::ActiveName() == SceneName::JIGSAW_GAMEPLAY) {
        due = countdownAds > delay;
    } else {
        const auto& scene = GamePlayController::Instance;
        const int pieces = scene ? scene->countPicesShowInter : 0;
        const float startLevel = RemoteConfigController::GetFloatConfig(QuentaConfig::LEVEL_START_SHOW_INITSTIALL, 1);
        due = static_cast<float>(UseProfile::LevelUnlock()) > startLevel;
        if (due) {
            Log::Info("show inter ========{}/{}", countdownAds, pieces);
            due = countdownAds > delay &&
                  pieces >= RemoteConfigController::GetIntConfig(QuentaConfig::COUNT_PICES_DONE_SHOW_INTER, 5);
        }
    }
    if (due) {
        Log::Info("show inter ========");
        ShowInterstitialHandle(actionWatchLog, std::move(actionIniterClose), isShowBreakAds);
    } else {
        actionIniterClose();
    }
    // True whether or not an advert was shown; the close action is what tells the caller to go on.
    return true;
}

// The variant for button clicks, with a timer of its own. `isShowImmediatly` waives both the level
// and the cooldown, but not the checks in `ShowInterstitialHandle`.
bool NimbraAds::ShowInterstitialClick(bool isShowImmediatly, const std::string& actionWatchLog,
                                      Action<> actionIniterClose, Action<> /*actionIniterShow*/, int /*level*/)
{
    const float startLevel = RemoteConfigController::GetFloatConfig(QuentaConfig::LEVEL_START_SHOW_INITSTIALL, 1);
    const bool due = (static_cast<float>(UseProfile::LevelUnlock()) > startLevel || isShowImmediatly) &&
                     (countdownAdsclick > InterstitialClickCooldown || isShowImmediatly);
    if (due) {
        Log::Info("show inter click ========");
        ShowInterstitialHandle(actionWatchLog, std::move(actionIniterClose), false);
    } else {
        actionIniterClose();
    }
    return true;
}

void NimbraAds::ShowInterstitialHandle(const std::string& actionWatchLog, Action<> actionIniterClose,
                                       bool isShowBreakAds)
{
    // Nothing can be shown, so the caller continues at once. The stored reward actions are
    // dropped, lest a later interstitial pay out a reward that belongs to this request.
    if (IsRemoveAds() || !Mediation().IsReady(AdFormat::Interstitial)) {
        actionIniterClose();
        _actionRewardVideo = nullptr;
        _actionNotLoaded = nullptr;
        RequestInterstitial();
        return;
    }
    actionInterstitialClose = std::move(actionIniterClose);
    // Set before the break notice, not only before the advert: a load that fails during the notice
    // then leaves the close action alone, and no app-open advert comes between.
    isShowingAds = true;
    if (isShowBreakAds) {
        AdBreakBox::Setup()->Show({this, [this, actionWatchLog] { DisplayInterstitial(actionWatchLog); }},
                                  {this, &NimbraAds::AbandonBreak});
        return;
    }
    DisplayInterstitial(actionWatchLog);
}

void NimbraAds::DisplayInterstitial(const std::string& actionWatchLog)
{
    interstitialPlacement = actionWatchLog;
    Mediation().Show(AdFormat::Interstitial, actionWatchLog);
    if (!isShowingAds) {
        // The display failed at once, and the caller has heard of it.
        return;
    }
    // Reached only when the display did not fail within `Show`, so a failed attempt costs the
    // player neither the elapsed time nor the counted pieces.
    countdownAds = 0;
    countdownAdsclick = 0;
    if (GamePlayController::Instance) {
        GamePlayController::Instance->countPicesShowInter = 0;
    }
    ++UseProfile::NumberOfAdsInPlay;
    AnalyticsController::LogInterShow(actionWatchLog, UseProfile::LevelUnlock());
}

void NimbraAds::AbandonBreak()
{
    // The scene went during the notice: the advert is not shown, and the caller hears of it as a close.
    isShowingAds = false;
    std::exchange(actionInterstitialClose, nullptr)();
}

// A failed load is tried again after a delay. A failed display ends the show: it restores the time
// scale, tells the caller and requests a new advert at once.
void NimbraAds::OnInterstitialFailed(bool atDisplay)
{
    _isLoading = false;
    if (!atDisplay) {
        // An advert on screen, or the break before one, keeps its actions for its own close.
        if (!isShowingAds) {
            std::exchange(actionInterstitialClose, nullptr)();
        }
        After(InterstitialRetryDelay, {this, &NimbraAds::RequestInterstitial});
        return;
    }
    isShowingAds = false;
    Time::SetScale(1);
    _actionRewardVideo = nullptr;
    // Only `ShowVideoReward` sets this action, so its presence tells the two uses apart. The
    // caller then hears that no advert was available, and not of a close as well.
    if (_actionNotLoaded) {
        // The interstitial stood in for a rewarded advert.
        actionInterstitialClose = nullptr;
        std::exchange(_actionNotLoaded, nullptr)();
    } else {
        std::exchange(actionInterstitialClose, nullptr)();
    }
    RequestInterstitial();
}

void NimbraAds::OnInterstitialHidden()
{
    _isLoading = false;
    Log::Info("InterstitialAdClosedEvent");
    Time::SetScale(1);
    // The reward comes first, so that the close action already finds it granted. For an ordinary
    // interstitial no reward is stored, and only `actionInterstitialClose` matters. Each action is
    // taken out of its member before it runs, so it can't run a second time.
    std::exchange(_actionRewardVideo, nullptr)();
    std::exchange(_actionClose, nullptr)();
    _actionNotLoaded = nullptr;
    std::exchange(actionInterstitialClose, nullptr)();
    RequestInterstitial();
    ResetCoolDownTime();
    // `isShowingAds` stays set for another second, so that the return to the foreground that can
    // follow a close does not bring up an app-open advert straight away.
    After(CloseSettleTime, {this, &NimbraAds::RefeshCloseAds});
}

// Returns true only when an advert has started; the reward itself comes later, through
// `actionReward`. Tries a rewarded advert first and an interstitial next, and runs
// `actionNotLoadedVideo` when offline or when neither is ready.
bool NimbraAds::ShowVideoReward(Action<> actionReward, Action<> actionNotLoadedVideo, Action<> actionClose,
                                ActionWatchVideo placement, int level)
{
    if (!Device::Current().IsNetworkReachable()) {
        actionNotLoadedVideo();
        return false;
    }
    actionWatchVideo = placement;
    const auto name = PlacementName(placement);
    AnalyticsController::LogRequestVideoReward(name);
    if (IsLoadedVideoReward()) {
        _actionClose = std::move(actionClose);
        _actionRewardVideo = std::move(actionReward);
        _actionNotLoaded = std::move(actionNotLoadedVideo);
        // Must be set before `Show`: a display failure inside that call clears it again, which is
        // how the next check notices.
        isShowingAds = true;
        Mediation().Show(AdFormat::Rewarded, name);
        if (!isShowingAds) {
            // The display failed at once, and the caller has heard of it.
            return false;
        }
        AnalyticsController::LogVideoRewardShow(name, level);
        ResetCoolDownTime();
        return true;
    }
    if (!IsRemoveAds() && Mediation().IsReady(AdFormat::Interstitial)) {
        // The close action runs once, as the interstitial's, after the reward.
        _actionRewardVideo = std::move(actionReward);
        _actionNotLoaded = std::move(actionNotLoadedVideo);
        ShowInterstitialHandle(name, std::move(actionClose), false);
        if (!isShowingAds) {
            return false;
        }
        AnalyticsController::LogInterShow(name, level);
        Log::Info("ShowInterstitial !!!");
        ResetCoolDownTime();
        return true;
    }
    Log::Info("No ads !!!");
    actionNotLoadedVideo();
    return false;
}

// The caller hears only that no advert was available: the reward and the close are dropped before
// that action runs.
void NimbraAds::OnRewardedDisplayFailed(int code)
{
    Log::Info("Rewarded ad failed to display with error code: {}", code);
    LoadRewardedAd();
    isShowingAds = false;
    _actionRewardVideo = nullptr;
    _actionClose = nullptr;
    std::exchange(_actionNotLoaded, nullptr)();
}

void NimbraAds::OnRewardEarned()
{
    // Taken out of the member first, so a second report for the same advert finds no reward to
    // grant.
    std::exchange(_actionRewardVideo, nullptr)();
    ResetCoolDownTime();
    AnalyticsController::LogVideoRewardShowDone(PlacementName(actionWatchVideo));
}

void NimbraAds::OnRewardedHidden()
{
    std::exchange(_actionClose, nullptr)();
    // A reward reported after the close is not granted.
    _actionRewardVideo = nullptr;
    _actionNotLoaded = nullptr;
    LoadRewardedAd();
    After(CloseSettleTime, {this, &NimbraAds::RefeshCloseAds});
}

void NimbraAds::RefeshCloseAds()
{
    isShowingAds = false;
}

// Restarts the waits for both kinds of interstitial and for app-open adverts, so that none follows
// closely on an advert just watched.
void NimbraAds::ResetCoolDownTime()
{
    countdownAds = 0;
    countdownAdsclick = 0;
    AppOpenAdManager::Instance().ResetCoolDownTime();
}

void NimbraAds::Update()
{
    const float delta = Time::Delta();
    cooldownNimbraBanner = std::max(0.0f, cooldownNimbraBanner - delta);
    if (_isReloadBannerCollapse) {
        // Runs only after a failed load. It goes back to 0 at every try, and a load that succeeds
        // switches it off.
        _timerReloadBannerCollapse += delta;
        if (_timerReloadBannerCollapse >= _timeReloadBannerCollapse) {
            RefreshBannerCollapse();
            _timerReloadBannerCollapse = 0;
        }
    }
    if (_isShowingCollapse) {
        // Closes the collapsible banner by itself once it has been up longer than
        // `CollapseOnScreenTime`.
        timerCooldownDestroyCollap += delta;
        if (timerCooldownDestroyCollap > CollapseOnScreenTime) {
            DestroyBannerCollapse();
        }
    }
    // Despite their names both count upwards, in seconds since the last reset, and are compared
    // with a minimum gap.
    countdownAds += delta;
    countdownAdsclick += delta;
}

// Leaves one of the two ordinary banners visible: the mediation's if its last load succeeded,
// otherwise the second network's. Networks are told to hide or show only banners that were
// created. While the collapsible banner is up nothing changes; `DestroyBannerCollapse` calls this
// again afterwards.
void NimbraAds::ShowBanner()
{
    if (_isShowingCollapse || IsRemoveAds()) {
        return;
    }
    if (isAdsZephylBanner) {
        Mediation().Show(AdFormat::Banner, "banner");
        if (bannerNimbraCreated) {
            Second().Hide(AdFormat::Banner);
        }
    } else {
        if (bannerZephylCreated) {
            Mediation().Hide(AdFormat::Banner);
        }
        if (bannerNimbraCreated) {
            Second().Show(AdFormat::Banner, "banner");
        }
    }
    if (bannerCollapseCreated) {
        Second().Hide(AdFormat::CollapsibleBanner);
    }
}

void NimbraAds::LoadBannerNimbra()
{
    if (IsRemoveAds()) {
        return;
    }
    bannerNimbraCreated = true;
    Second().Hide(AdFormat::Banner);
    Second().Load(AdFormat::Banner, Units().secondBannerUnit);
}

void NimbraAds::InitBannerNimbra()
{
    LoadBannerNimbra();
    LoadBannerCollapse();
}

void NimbraAds::RefreshNimbraBanner()
{
    if (bannerNimbraCreated && !IsRemoveAds()) {
        Second().Load(AdFormat::Banner, Units().secondBannerUnit);
    }
}

void NimbraAds::SetIsCooldownNimbraBanner(bool value)
{
    // Switching on only ever lengthens the cooldown: with a minimum of 5 s, 3 s left become 5,
    // while 20 s left stay 20. Switching off ends it at once.
    const float minimum = RemoteConfigController::GetFloatConfig(QuentaConfig::MINIMUM_TIME_SHOW_COLLAPSE, 5);
    cooldownNimbraBanner = value ? std::max(cooldownNimbraBanner, minimum) : 0;
}

void NimbraAds::OnNimbraBannerLoaded(bool succeeded)
{
    cooldownNimbraBanner = succeeded ? RemoteConfigController::GetFloatConfig(QuentaConfig::COOLDOWN_NIMBRA_REFRESH, 30)
                                     : BannerFailCooldown;
    if (succeeded) {
        isShowNimbraBanner = RemoteConfigController::GetBoolConfig(QuentaConfig::ENABLE_NIMBRA_BANNER, true);
    }
}

void NimbraAds::LoadBannerCollapse()
{
    if (IsRemoveAds()) {
        return;
    }
    Log::Info("load banner collap=========");
    bannerCollapseCreated = true;
    Second().Hide(AdFormat::CollapsibleBanner);
    Second().Load(AdFormat::CollapsibleBanner, Units().collapsibleUnit);
    _timerReloadBannerCollapse = 0;
    _isReloadBannerCollapse = false;
    _timeReloadBannerCollapse = RemoteConfigController::GetFloatConfig(QuentaConfig::RELOAD_BANNER_COLLAPSE_TIME, 75);
    _isShowNimbraCollapse = RemoteConfigController::GetBoolConfig(QuentaConfig::ENABLE_NIMBRA_BANNER_COLLAP, true);
}

void NimbraAds::ShowBannerCollapse()
{
    // Needs the remote switch on, a loaded banner, none on screen yet, and adverts not removed.
    // The ordinary banners are hidden first, so that the two kinds do not overlap.
    if (!_isShowNimbraCollapse || _isShowingCollapse || !_isLoadedCollapse || IsRemoveAds()) {
        return;
    }
    Log::Info("show collapse");
    Log::Info("show banner collapse===========");
    Second().Hide(AdFormat::Banner);
    Mediation().Hide(AdFormat::Banner);
    Second().Show(AdFormat::CollapsibleBanner, "collapsible");
    _isShowingCollapse = true;
}

void NimbraAds::DestroyBannerCollapse()
{
    Log::Info("destroy banner nimbra collap========");
    // A loaded collapsible banner serves one showing. Both flags have to be cleared before
    // `ShowBanner`, which does nothing while one counts as showing; the refresh then fetches the
    // next.
    _isLoadedCollapse = false;
    _isShowingCollapse = false;
    timerCooldownDestroyCollap = 0;
    Second().Hide(AdFormat::CollapsibleBanner);
    ShowBanner();
    RefreshBannerCollapse();
}

void NimbraAds::RefreshBannerCollapse()
{
    Log::Info("refresh collapse banner ==========");
    if (bannerCollapseCreated) {
        Second().Load(AdFormat::CollapsibleBanner, Units().collapsibleUnit);
    }
}

// Hides the banners but forgets none: the created flags and `isAdsZephylBanner` stay, and
// `ShowBanner` chooses from them later.
void NimbraAds::DestroyBanner()
{
    Log::Info("destroy banner");
    Mediation().Hide(AdFormat::Banner);
    Second().Hide(AdFormat::Banner);
    Second().Hide(AdFormat::CollapsibleBanner);
}

void NimbraAds::OnMediationRevenue(AdFormat format, std::int64_t micros)
{
    const double revenue = static_cast<double>(micros) / MicrosPerUnit;
    // The banner's values are the default, replaced for the two full-screen formats. Their
    // placement is the one last shown or asked for, as the event itself carries none.
    std::string unit = Units().bannerUnit;
    std::string kind = "BANNER";
    std::string placement = "banner";
    if (format == AdFormat::Interstitial) {
        unit = Units().interstitialUnit;
        kind = "INTER";
        placement = interstitialPlacement;
    } else if (format == AdFormat::Rewarded) {
        unit = Units().rewardedUnit;
        kind = "REWARDED";
        placement = PlacementName(actionWatchVideo);
    }
    TracelinVondu::LogRevenue(placement, TracelinVondu::MediationLabel, unit, kind, revenue, "USD");
    for (const char* name : {"ad_impression", "ad_revenue_sdk", "real_time_rev_fix", "sub_revenue"}) {
        AnalyticsController::LogAdsRevenue(name, TracelinVondu::MediationLabel, unit, kind, revenue, "USD");
    }
}

void NimbraAds::OnSecondRevenue(AdFormat format, std::int64_t micros, const std::string& currency)
{
    if (format != AdFormat::Banner && format != AdFormat::CollapsibleBanner) {
        return;
    }
    // An exception from the reporting ends here with a log line, instead of passing into the
    // network's event.
    try {
        const double value = static_cast<double>(micros) / MicrosPerUnit;
        const bool collapsible = format == AdFormat::CollapsibleBanner;
        const std::string report = collapsible ? "banner_collap" : "banner";
        TracelinVondu::LogRevenue(report, "nimbra", report, report, value, currency);
        const AnalyticsParameters parameters{{"ad_source", std::string("nimbra")},
                                             {"ad_format", std::string(collapsible ? "collapsible" : "banner")},
                                             {"value", value},
                                             {"currency", currency}};
        for (const char* name : {"ad_impression", "sub_revenue", "ad_revenue_sdk"}) {
            Analytics::Service().LogEvent(name, parameters);
        }
    } catch (const std::exception& error) {
        Log::Info("A banner's revenue was not reported: {}", error.what());
    }
}

Routine NimbraAds::StartAppOpenAds()
{
    // Holds the first app-open advert back while the game or home scene is active, so it may wait
    // long after it has loaded.
    co_await WaitUntil([] {
        const auto& scene = Scenes::ActiveName();
        return scene != SceneName::GAME_PLAY && scene != SceneName::HOME_SCENE;
    });
    AppOpenAdManager::Instance().ShowAdIfAvailable(true);
    // Starts the gap that `OnAppStateChanged` demands before the next app-open advert.
    lastTimeShowAds = Now();
    Log::Info("show app");
}

void NimbraAds::OnBackgroundChanged(bool inBackground)
{
    // On a desktop only a minimised window is in the background; a change of focus is not.
    if (appStateSubscribed) {
        OnAppStateChanged(!inBackground);
    }
}

void NimbraAds::OnAppStateChanged(bool foreground)
{
    if (!foreground) {
        return;
    }
    // Skipped while a full-screen advert or its break notice is up, and for a second after a
    // close. The gap counts from the last attempt to show one, or from `Init`, so quick switches
    // between windows do not each bring an advert.
    if ((Now() - lastTimeShowAds).TotalSeconds() > ForegroundAdvertGap && !isShowingAds) {
        AppOpenAdManager::Instance().ShowAdIfAvailable(false);
        lastTimeShowAds = Now();
    }
}

} // namespace velmora
