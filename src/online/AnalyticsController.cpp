#include "online/AnalyticsController.h"

#include "core/profile/UseProfile.h"
#include "platform/Log.h"

namespace velmora {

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

void AnalyticsController::LogEvent(const AnalyticsEvent& event)
{
    if (initialized) {
        Deliver(event);
    }
}

void AnalyticsController::LogStartLevel(int level, UnlockCondition unlockCondition)
{
    LogEvent({"level_start", {{"level", std::to_string(level)}, {"unlock", std::string(NameOf(unlockCondition))}}});
}

void AnalyticsController::LogLevelStartJigsaw(const std::string& id)
{
    LogEvent({"level_start_jigsaw", {{"level_id", id}}});
}

void AnalyticsController::LogLevelEnd(int levelId, UnlockCondition unlockCondition, bool success)
{
    LogEvent({"level_end",
              {{"level", std::to_string(levelId)},
               {"unlock", std::string(NameOf(unlockCondition))},
               {"success", success ? "true" : "false"}}});
}

void AnalyticsController::LogEventQueued(AnalyticsEvent event)
{
    if (initialized) {
        Deliver(event);
    } else {
        queue.push_back(std::move(event));
    }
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
    if (propertySink) {
        propertySink(name, value);
    } else {
        Log::Info("Analytics property {} = {}", name, value);
    }
}

void AnalyticsController::SetSink(std::function<void(const AnalyticsEvent&)> events,
                                  std::function<void(const std::string&, const std::string&)> properties)
{
    eventSink = std::move(events);
    propertySink = std::move(properties);
}

void AnalyticsController::Deliver(const AnalyticsEvent& event)
{
    if (eventSink) {
        eventSink(event);
        return;
    }
    std::string parameters;
    for (const auto& [name, value] : event.parameters) {
        parameters += " " + name + "=" + value;
    }
    Log::Info("Analytics event {}{}", event.name, parameters);
}

} // namespace velmora
