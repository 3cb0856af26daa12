#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"

#include <string>

namespace velmora {

/// The placements under which rewarded adverts are shown.
enum class ActionWatchVideo {
    Hint = 6,
    Daily = 7,
    UnlockPic = 9,
    ClaimX2DailyQuest = 10,
    SaveImage = 11,
    Shuffe = 12,
    UnlockJigsawLevel = 13
};

/// The advert controller. No advert network is linked into this build yet, so no advert is ever ready: every offer
/// answers as "not loaded", and every interstitial request goes straight on.
class NimbraAds : public Component {
public:
    /// Shown only once more than this has passed since the last one, unless asked for at once.
    static constexpr double InterstitialClickCooldown = 20;

    /// Starts the networks. The caller relies on nothing from it.
    void Init();
    /// Creates the bottom banner hidden, and starts loading it.
    void LoadBannerNimbra();
    /// False when no advert could be shown; `actionNotLoadedVideo` has then run.
    bool ShowVideoReward(Action<> actionReward, Action<> actionNotLoadedVideo, Action<> actionClose,
                         ActionWatchVideo placement, int level);
    /// The interstitial during play, after a short notice of the break when `isShowBreakAds`. `actionIniterClose`
    /// runs when it closes, or at once when none is shown; false then.
    bool ShowInterstitial(bool isShowImmediatly, const std::string& actionWatchLog, Action<> actionIniterClose,
                          Action<> actionIniterShow, Action<> actionNotLoaded, bool isShowBreakAds);
    /// Always true. `actionIniterClose` runs when the advert closes, or at once when none is shown.
    bool ShowInterstitialClick(bool isShowImmediatly, const std::string& actionWatchLog, Action<> actionIniterClose,
                               Action<> actionIniterShow, int level);

    bool IsInitialised() const { return initialised; }
    bool IsBannerRequested() const { return bannerRequested; }
    /// The routine that waits to show the app-open advert; none while no such advert has loaded.
    RoutineHandle routineStartAppOpenAds;

private:
    /// Only the scripted network of the settings has adverts, and it grants every reward.
    bool IsRewardedReady() const;
    bool IsInterstitialReady() const { return false; }

    bool initialised = false;
    bool bannerRequested = false;
    double lastInterstitial = -InterstitialClickCooldown;
};

} // namespace velmora
