#pragma once

#include "online/AnalyticsController.h"
#include "services/AnalyticsService.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// Keeps every event that reaches the analytics service, in order.
class RecordingAnalytics final : public AnalyticsService {
public:
    /// Installs one for the current test, with the analytics marked ready.
    static RecordingAnalytics& Install()
    {
        auto service = std::make_unique<RecordingAnalytics>();
        auto& held = *service;
        Analytics::Use(std::move(service));
        AnalyticsController::SetQuentaInitialized(true);
        return held;
    }

    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override
    {
        events.push_back({name, parameters});
    }
    void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) override {}

    int Count(const std::string& name) const
    {
        return static_cast<int>(std::ranges::count_if(events, [&](const auto& event) { return event.name == name; }));
    }

    std::vector<AnalyticsEvent> events;
};

} // namespace velmora
