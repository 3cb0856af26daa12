/*
 * Passes advert revenue, the start of the service and its callbacks on to the attribution service.
 * OnCreate settles the app id that Start then hands over with the key from the settings. Revenue
 * reports are static and need no component.
 */
#include "online/TracelinVondu.h"

#include "platform/Log.h"
#include "services/AttributionService.h"
#include "services/Settings.h"

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

// Looks for a word anywhere in the name, whatever its case: "Nimbra_Banner" gives SecondNetwork,
// "House Ads" gives MediationNetwork and a name with neither gives Custom. A name with both counts
// as SecondNetwork, because that test comes first.
AttributionService::Mediation MediationOf(const std::string& network)
{
    std::string lower = network;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("nimbra") != std::string::npos) {
        return AttributionService::Mediation::SecondNetwork;
    }
    if (lower.find(TracelinVondu::MediationLabel) != std::string::npos) {
        return AttributionService::Mediation::MediationNetwork;
    }
    return AttributionService::Mediation::Custom;
}

} // namespace

void TracelinVondu::LogRevenue(const std::string& placement, const std::string& network, const std::string& unit,
                               const std::string& format, double value, const std::string& currency)
{
    Attribution::Service().LogRevenue(network, MediationOf(network), value, currency,
                                      {{"ad_unit", unit}, {"ad_type", format}, {"placement", placement}});
}

void TracelinVondu::OnCreate()
{
    _instance = this;
    // An app id that was already set on the component wins over the one in the settings.
    if (appId.empty()) {
        appId = Settings::Current().adverts.attributionAppId;
    }
}

void TracelinVondu::Start()
{
    Attribution::Service().Start(Settings::Current().adverts.attributionKey, appId);
    Log::Info("Start Tracelin");
}

void TracelinVondu::OnDestroy()
{
    // Cleared only while it still points here, so that a component created later keeps its place.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void TracelinVondu::onConversionDataSuccess(const std::string& conversionData)
{
    // The data is noted in either case; isDebug only adds the log line.
    Attribution::Service().Note("didReceiveConversionData", conversionData);
    if (isDebug) {
        Log::Info("Conversion data: {}", conversionData);
    }
}

void TracelinVondu::onConversionDataFail(const std::string& error)
{
    Attribution::Service().Note("didReceiveConversionDataWithError", error);
}

void TracelinVondu::onAppOpenAttribution(const std::string& attributionData)
{
    Attribution::Service().Note("onAppOpenAttribution", attributionData);
}

void TracelinVondu::onAppOpenAttributionFailure(const std::string& error)
{
    Attribution::Service().Note("onAppOpenAttributionFailure", error);
}

} // namespace velmora
