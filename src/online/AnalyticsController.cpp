#include "online/AnalyticsController.h"

#include "content/levels/LevelData.h"
#include "core/profile/UseProfile.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

namespace velmora {
namespace {

// The analytics service's own names for its standard events and parameters.
constexpr char LevelStartEvent[] = "level_start";
constexpr char LevelEndEvent[] = "level_end";
constexpr char LevelParameter[] = "level";
constexpr char SuccessParameter[] = "success";
constexpr char ValueParameter[] = "value";
constexpr char CurrencyParameter[] = "currency";

std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

std::string ConditionName(UnlockCondition condition)
{
    return std::string(NameOf(condition));
}

} // namespace

void AnalyticsController::SetQuentaInitialized(bool value)
{
    initialized = value;
    if (value) {
        const auto waiting = std::exchange(queue, {});
        for (const auto& event : waiting) {
            Deliver(event);
        }
    }
}

template <class Send>
void AnalyticsController::Catching(Send send)
{
    if (!initialized) {
        return;
    }
    try {
        send();
    } catch (const std::exception& error) {
        Log::Info("An analytics event was not sent: {}", error.what());
    }
}

void AnalyticsController::LogEventQuenta(const std::string& eventName, AnalyticsParameters parameters)
{
    AnalyticsEvent event{eventName, std::move(parameters)};
    if (initialized) {
        Deliver(event);
    } else {
        queue.push_back(std::move(event));
    }
}

void AnalyticsController::LogEvent(const AnalyticsEvent& event)
{
    if (initialized) {
        Deliver(event);
    }
}

void AnalyticsController::SelectLevelEditorChoice(int level)
{
    LogEvent({"select_level_editorChoice", {{"level", std::int64_t{level}}}});
}

void AnalyticsController::LogStartLevel(int level, UnlockCondition unlockCondition)
{
    Catching([&] {
        const auto key = fmt::format("level_start_{}", level);
        if (Prefs().HasKey(key)) {
            return;
        }
        Deliver({LevelStartEvent,
                 {{LevelParameter, std::to_string(level)}, {"level_mode", ConditionName(unlockCondition)}}});
        Prefs().SetInt(key, 1);
    });
}

void AnalyticsController::LogLevelStartJigsaw(const std::string& id)
{
    Catching([&] { Deliver({"level_start_jigsaw", {{"level_id", id}}}); });
}

void AnalyticsController::LogLevelEnd(int level, UnlockCondition unlockCondition, bool succes)
{
    Catching([&] {
        Deliver({LevelEndEvent,
                 {{LevelParameter, std::to_string(level)},
                  {"level_mode", ConditionName(unlockCondition)},
                  {SuccessParameter, TrueOrFalse(succes)}}});
    });
}

void AnalyticsController::LogAdsRevenue(const std::string& name_event, const std::string& ad_source,
                                        const std::string& ad_unit_name, const std::string& ad_format, double value,
                                        const std::string& currency)
{
    Catching([&] {
        Deliver({name_event,
                 {{LevelParameter, std::to_string(UseProfile::CurrentLevel())},
                  {"level_mode", std::string("Free")},
                  {"ad_source", ad_source},
                  {"ad_unit_name", ad_unit_name},
                  {"ad_format", ad_format},
                  {ValueParameter, value},
                  {CurrencyParameter, currency}}});
        Log::Info("ad_source| {}ad_unit_name| {}ad_format| {}value| {}currency| {}", ad_source, ad_unit_name, ad_format,
                  value, currency);
    });
}

void AnalyticsController::LogRequestVideoReward(const std::string& placement)
{
    Catching([&] { Deliver({"ads_reward_offer", {{"placement", placement}}}); });
}

void AnalyticsController::LogVideoRewardShow(const std::string& placement, int level)
{
    Catching([&] { Deliver({"ads_reward_show", {{"placement", placement}, {"level", std::int64_t{level}}}}); });
}

void AnalyticsController::LogVideoRewardLoadFail(const std::string& placement, const std::string& errormsg)
{
    LogEvent({"ads_reward_fail", {{"placement", placement}, {"errormsg", errormsg}}});
}

void AnalyticsController::LogClickToVideoReward(const std::string& placement)
{
    LogEvent({"ads_reward_click", {{"placement", placement}}});
}

void AnalyticsController::LogVideoRewardShowDone(const std::string& placement)
{
    Catching([&] { Deliver({"ads_reward_complete", {{"placement", placement}}}); });
}

void AnalyticsController::LogInterLoad()
{
    Catching([] { Deliver({"ad_inter_load", {}}); });
}

void AnalyticsController::LogInterShow(const std::string& action, int level)
{
    Catching([&] {
        Deliver({"ad_inter_show",
                 {{"actionWatch", action},
                  {"has_internet", TrueOrFalse(Device::Current().IsNetworkReachable())},
                  {"level", std::int64_t{level}}}});
    });
}

void AnalyticsController::LogInterClick()
{
    LogEvent({"ad_inter_click", {}});
}

void AnalyticsController::LogInterLoadFail(const std::string& errormsg)
{
    LogEvent({"ad_inter_fail", {{"errormsg", errormsg}}});
}

void AnalyticsController::LogWatchInter(const std::string& action, bool isHasVideo, bool isHasInternet, int level)
{
    LogEvent({"show_inter",
              {{"actionWatch", action},
               {"has_ads", TrueOrFalse(isHasVideo)},
               {"has_internet", TrueOrFalse(isHasInternet)},
               {"level", std::to_string(level)}}});
}

void AnalyticsController::LogTutLevelStart(int level)
{
    Catching([&] { Deliver({fmt::format("tutorial_start_{}", level), {}}); });
}

void AnalyticsController::LogTutLevelEnd(int level)
{
    Catching([&] { Deliver({fmt::format("tutorial_end_{}", level), {}}); });
}

void AnalyticsController::SetUserProperties()
{
    if (!initialized) {
        return;
    }
    SetUserProperty("retent_type", std::to_string(UseProfile::RetentionD()));
    SetUserProperty("days_played", std::to_string(UseProfile::DaysPlayed()));
    SetUserProperty("retent_type", std::to_string(UseProfile::PayingType()));
    SetUserProperty("level", std::to_string(UseProfile::CurrentLevel()));
}

void AnalyticsController::SetUserProperty(const std::string& name, const std::string& value)
{
    if (!initialized) {
        return;
    }
    userProperties[name] = value;
    Analytics::Service().SetUserProperty(name, value);
}

void AnalyticsController::Deliver(const AnalyticsEvent& event)
{
    Analytics::Service().LogEvent(event.name, event.parameters);
}

} // namespace velmora
