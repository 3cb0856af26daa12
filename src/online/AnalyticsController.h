#pragma once

#include "content/levels/LevelData.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// One analytics event with its parameters as texts.
struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

/// The game's analytics. Until the analytics service is ready every call returns early, except the queued logger,
/// which keeps its events and delivers them once the service is.
class AnalyticsController : public Component {
public:
    static bool quentaInitialized() { return initialized; }
    /// Turning it on delivers the queued events once and empties the queue.
    static void SetQuentaInitialized(bool value);

    static void LogEvent(const AnalyticsEvent& event);
    static void LogEventQueued(AnalyticsEvent event);
    /// The standard events of a picture level: started, with its shown number, and ended, with its real id.
    static void LogStartLevel(int level, UnlockCondition unlockCondition);
    static void LogLevelEnd(int levelId, UnlockCondition unlockCondition, bool success);
    /// A jigsaw started, with its number.
    static void LogLevelStartJigsaw(const std::string& id);
    /// "retent_type", "days_played", "retent_type" again and "level", as decimal text.
    static void SetUserProperties();
    static void SetUserProperty(const std::string& name, const std::string& value);

    /// Where events and properties go; the log, unless a test listens.
    static void SetSink(std::function<void(const AnalyticsEvent&)> events,
                        std::function<void(const std::string&, const std::string&)> properties);
    static const std::map<std::string, std::string>& UserProperties() { return userProperties; }
    static std::size_t QueuedCount() { return queue.size(); }

protected:
    void OnQuit() override { SetUserProperties(); }

private:
    static void Deliver(const AnalyticsEvent& event);

    static inline bool initialized = false;
    static inline std::vector<AnalyticsEvent> queue;
    static inline std::map<std::string, std::string> userProperties;
    static inline std::function<void(const AnalyticsEvent&)> eventSink;
    static inline std::function<void(const std::string&, const std::string&)> propertySink;
};

} // namespace velmora
