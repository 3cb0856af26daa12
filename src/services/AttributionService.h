#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// The install-attribution service, with its advert-revenue module.
class AttributionService {
public:
    /// The mediation networks that a revenue report may name.
    enum class Mediation { SecondNetwork = 1, MediationNetwork = 3, Custom = 12 };

    virtual ~AttributionService() = default;
    virtual void Start(const std::string& key, const std::string& appId) = 0;
    virtual void LogRevenue(const std::string& monetisationNetwork, Mediation mediation, double revenue,
                            const std::string& currency,
                            const std::vector<std::pair<std::string, std::string>>& extras) = 0;
    /// The service's own log.
    virtual void Note(const std::string& what, const std::string& data) = 0;
};

/// Unless replaced, one that appends to "analytics/attribution.jsonl" in the data folder, and keeps nothing unless the
/// player has accepted in the consent form.
namespace Attribution {

AttributionService& Service();
void Use(std::unique_ptr<AttributionService> service);

} // namespace Attribution

} // namespace velmora
