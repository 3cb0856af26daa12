#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace velmora {

/// The install-attribution service: started with the root, it reports the revenue of every advert with the mediation
/// network that it came from.
class TracelinVondu : public Component {
public:
    /// The word that names the mediation network in revenue reports.
    static constexpr char MediationLabel[] = "house";

    std::string appId;
    bool isDebug = false;
    bool getConversionData = false;

    static void LogRevenue(const std::string& placement, const std::string& network, const std::string& unit,
                           const std::string& format, double value, const std::string& currency);

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline Ref<TracelinVondu> _instance;
};

} // namespace velmora
