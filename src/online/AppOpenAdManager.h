#pragma once

#include "engine/events/Action.h"
#include "platform/DateTime.h"

namespace velmora {

/// Loads and shows the second network's app-open advert, at start-up and on a return to the foreground. The advert
/// controller decides when to ask; this decides whether an advert shows: its age, a cooldown after any full-screen
/// advert, and a rule for brand-new players.
class AppOpenAdManager : public Owner {
public:
    static constexpr double MaxAgeHours = 4;
    static constexpr double CooldownSeconds = 30;

    static AppOpenAdManager& Instance();

    /// `actionLoadDone` runs once an advert has loaded; never after a failure.
    void LoadAd(Action<> actionLoadDone);
    /// Shows the loaded advert when the rules allow it; otherwise loads one when none is usable.
    void ShowAdIfAvailable(bool showImmediate);
    void ResetCoolDownTime();
    static bool IsEnableAppOpenAds();

    /// An advert is held that has not been offered yet, and it is younger than four hours.
    bool IsAdAvailable() const;
    bool IsShowingAd() const { return isShowingAd; }

private:
    AppOpenAdManager();
    void Subscribe();
    void OnPaid(std::int64_t micros, const std::string& currency);
    /// A second handler of the paid event, which nothing subscribes.
    static void HandlePaidEvent(const std::string& currency, std::int64_t micros);

    bool hasAd = false;
    bool isShowingAd = false;
    const class AdvertNetwork* subscribedTo = nullptr;
    DateTime loadTime;
    DateTime cooldownTime;
    Action<> loadDone;
};

} // namespace velmora
