#include "services/AdvertNetwork.h"

#include "services/adverts/HouseAdverts.h"

namespace velmora::AdvertNetworks {
namespace {

struct Held {
    std::unique_ptr<AdvertNetwork> mediation;
    std::unique_ptr<AdvertNetwork> second;
};

Held& Networks()
{
    static Held held;
    return held;
}

} // namespace

AdvertNetwork& Mediation()
{
    auto& held = Networks().mediation;
    if (!held) {
        held = std::make_unique<HouseAdverts>(
            "Mediation", std::initializer_list<AdFormat>{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner});
    }
    return *held;
}

AdvertNetwork& Second()
{
    auto& held = Networks().second;
    if (!held) {
        held = std::make_unique<HouseAdverts>(
            "Second", std::initializer_list<AdFormat>{AdFormat::Banner, AdFormat::CollapsibleBanner, AdFormat::AppOpen,
                                                      AdFormat::Native});
    }
    return *held;
}

void Use(std::unique_ptr<AdvertNetwork> mediation, std::unique_ptr<AdvertNetwork> second)
{
    Networks().mediation = std::move(mediation);
    Networks().second = std::move(second);
}

} // namespace velmora::AdvertNetworks
