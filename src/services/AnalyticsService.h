#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

/// A parameter's value: a text, a 64-bit integer or a double.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Where the game's analytics events and user properties go.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The service of this run: unless replaced, one that appends to "analytics/events.jsonl" in the data folder, and
/// keeps nothing unless the player has accepted in the consent form.
namespace Analytics {

AnalyticsService& Service();
void Use(std::unique_ptr<AnalyticsService> service);

} // namespace Analytics

} // namespace velmora
