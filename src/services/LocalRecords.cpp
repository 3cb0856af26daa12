// The analytics and attribution services that ship: records in the data folder, which never leave the machine.

#include "engine/assets/Json.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"
#include "services/ConsentPlatform.h"
#include "services/JsonLinesFile.h"

namespace velmora {
namespace {

std::filesystem::path RecordPath(const char* name)
{
    return Device::Current().DataFolder() / "analytics" / name;
}

Json ToJson(const AnalyticsValue& value)
{
    return std::visit([](const auto& held) { return Json(held); }, value);
}

Json Stamped(std::string kind)
{
    Json line = Json::Object{};
    line.Set("at", Json(Device::Current().GetClock().UtcNow().ToUnixSeconds()));
    line.Set("kind", Json(std::move(kind)));
    return line;
}

class LocalAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override
    {
        if (!Consent::Platform().MayRecord()) {
            return;
        }
        auto line = Stamped("event");
        line.Set("name", Json(name));
        Json values = Json::Object{};
        for (const auto& [key, value] : parameters) {
            values.Set(key, ToJson(value));
        }
        line.Set("parameters", std::move(values));
        File().Append(line.Dump());
    }

    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        if (!Consent::Platform().MayRecord()) {
            return;
        }
        auto line = Stamped("property");
        line.Set("name", Json(name));
        line.Set("value", Json(value));
        File().Append(line.Dump());
    }

private:
    JsonLinesFile& File()
    {
        // The data folder is the device's, which tests replace.
        if (!file || file->Path() != RecordPath("events.jsonl")) {
            file = std::make_unique<JsonLinesFile>(RecordPath("events.jsonl"));
        }
        return *file;
    }

    std::unique_ptr<JsonLinesFile> file;
};

class LocalAttribution final : public AttributionService {
public:
    void Start(const std::string& /*key*/, const std::string& appId) override
    {
        auto line = Stamped("start");
        line.Set("app", Json(appId));
        Write(line);
    }

    void LogRevenue(const std::string& monetisationNetwork, Mediation mediation, double revenue,
                    const std::string& currency,
                    const std::vector<std::pair<std::string, std::string>>& extras) override
    {
        auto line = Stamped("revenue");
        line.Set("network", Json(monetisationNetwork));
        line.Set("mediation", Json(static_cast<int>(mediation)));
        line.Set("revenue", Json(revenue));
        line.Set("currency", Json(currency));
        Json values = Json::Object{};
        for (const auto& [key, value] : extras) {
            values.Set(key, Json(value));
        }
        line.Set("parameters", std::move(values));
        Write(line);
    }

    void Note(const std::string& what, const std::string& data) override
    {
        auto line = Stamped("note");
        line.Set("what", Json(what));
        line.Set("data", Json(data));
        Write(line);
    }

private:
    void Write(const Json& line)
    {
        if (!Consent::Platform().MayRecord()) {
            return;
        }
        if (!file || file->Path() != RecordPath("attribution.jsonl")) {
            file = std::make_unique<JsonLinesFile>(RecordPath("attribution.jsonl"));
        }
        file->Append(line.Dump());
    }

    std::unique_ptr<JsonLinesFile> file;
};

std::unique_ptr<AnalyticsService>& HeldAnalytics()
{
    static std::unique_ptr<AnalyticsService> held;
    return held;
}

std::unique_ptr<AttributionService>& HeldAttribution()
{
    static std::unique_ptr<AttributionService> held;
    return held;
}

} // namespace

AnalyticsService& Analytics::Service()
{
    auto& held = HeldAnalytics();
    if (!held) {
        held = std::make_unique<LocalAnalytics>();
    }
    return *held;
}

void Analytics::Use(std::unique_ptr<AnalyticsService> service)
{
    HeldAnalytics() = std::move(service);
}

AttributionService& Attribution::Service()
{
    auto& held = HeldAttribution();
    if (!held) {
        held = std::make_unique<LocalAttribution>();
    }
    return *held;
}

void Attribution::Use(std::unique_ptr<AttributionService> service)
{
    HeldAttribution() = std::move(service);
}

} // namespace velmora
