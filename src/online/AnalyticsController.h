#pragma once

#include "content/levels/LevelData.h"
#include "engine/scene/Component.h"
#include "services/AnalyticsService.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace velmora {

/// One analytics event with its parameters.
struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

/// Turns the game's moments into analytics events. Until the analytics service is ready every call returns early,
/// except `LogEventQuenta`, which keeps its events and sends them once the service is.
class AnalyticsController : public Component {
public:
    static bool quentaInitialized() { return initialized; }
    /// Turning it on sends the held-back events once, in order, and empties the queue.
    static void SetQuentaInitialized(bool value);

    /// Sends at once when ready, and otherwise holds the event back.
    static void LogEventQuenta(const std::string& eventName, AnalyticsParameters parameters);
    static void LogEvent(const AnalyticsEvent& event);

    static void SelectLevelEditorChoice(int level);
    /// Once per level number and device.
    static void LogStartLevel(int level, UnlockCondition unlockCondition);
    static void LogLevelStartJigsaw(const std::string& id);
    static void LogLevelEnd(int level, UnlockCondition unlockCondition, bool succes);
    static void LogAdsRevenue(const std::string& name_event, const std::string& ad_source,
                              const std::string& ad_unit_name, const std::string& ad_format, double value,
                              const std::string& currency);

    // The advert and tutorial events. The game calls them on the root's instance.

    static void LogRequestVideoReward(const std::string& placement);
    static void LogVideoRewardShow(const std::string& placement, int level);
    static void LogVideoRewardLoadFail(const std::string& placement, const std::string& errormsg);
    static void LogClickToVideoReward(const std::string& placement);
    static void LogVideoRewardShowDone(const std::string& placement);
    static void LogInterLoad();
    static void LogInterShow(const std::string& action, int level);
    static void LogInterClick();
    static void LogInterLoadFail(const std::string& errormsg);
    static void LogWatchInter(const std::string& action, bool isHasVideo, bool isHasInternet, int level);
    static void LogTutLevelStart(int level);
    static void LogTutLevelEnd(int level);

    // Moments that nothing reports yet, and a second analytics service that is not linked.
    void LogVideoRewardEligible() {}
    void LoadInterEligible() {}
    void LogInterReady() {}
    void LogVideoRewardReady() {}
    static void LogEventFacebook(const std::string& /*eventName*/, const AnalyticsParameters& /*parameters*/) {}

    /// "retent_type", "days_played", "retent_type" again and "level", as decimal text.
    static void SetUserProperties();
    static void SetUserProperty(const std::string& name, const std::string& value);

    static const std::map<std::string, std::string>& UserProperties() { return userProperties; }
    static std::size_t QueuedCount() { return queue.size(); }

protected:
    void OnQuit() override { SetUserProperties(); }

private:
    static void Deliver(const AnalyticsEvent& event);
    /// Runs `send` when ready, and drops any exception it throws.
    template <class Send>
    static void Catching(Send send);

    static inline bool initialized = false;
    static inline std::vector<AnalyticsEvent> queue;
    static inline std::map<std::string, std::string> userProperties;
};

} // namespace velmora
