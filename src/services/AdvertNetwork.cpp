/*
 * Keeps the run's two advert networks, makes each on first use, and tells the screens whether a
 * banner needs room. A network reports its banners through `SetBannerShown`, which updates its own
 * bits and then has `FollowBanners` work out the answer afresh from both networks.
 */
#include "services/AdvertNetwork.h"

#include "engine/widgets/Basics.h"
#include "services/Settings.h"
#include "services/adverts/HouseAdverts.h"
#include "services/adverts/ScriptedAdverts.h"

namespace velmora::AdvertNetworks {
namespace {

struct Held {
    std::unique_ptr<AdvertNetwork> mediation;
    std::unique_ptr<AdvertNetwork> second;
};

/// The network that the settings name, serving those formats.
std::unique_ptr<AdvertNetwork> MakeNetwork(std::string name, std::initializer_list<AdFormat> formats)
{
    const auto& settings = Settings::Current();
    // Scripted adverts win over `advertNetwork`, even over "none".
    if (settings.scriptedAdverts) {
        return std::make_unique<ScriptedAdverts>();
    }
    if (settings.advertNetwork == "none") {
        return std::make_unique<NoAdverts>();
    }
    return std::make_unique<HouseAdverts>(std::move(name), formats);
}

Held& Networks()
{
    static Held held;
    return held;
}

/// The screens keep the banner's strip while either network has a banner on it.
void FollowBanners()
{
    // Reads the holders directly, as `Mediation()` and `Second()` would create a network merely to
    // ask about its banner.
    const auto& held = Networks();
    ui::SetBannerShown((held.mediation && held.mediation->ShowsBanner()) ||
                       (held.second && held.second->ShowsBanner()));
}

} // namespace

AdvertNetwork& Mediation()
{
    auto& held = Networks().mediation;
    if (!held) {
        held = MakeNetwork("Mediation", {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner});
    }
    return *held;
}

AdvertNetwork& Second()
{
    auto& held = Networks().second;
    if (!held) {
        held =
            MakeNetwork("Second", {AdFormat::Banner, AdFormat::CollapsibleBanner, AdFormat::AppOpen, AdFormat::Native});
    }
    return *held;
}

void Use(std::unique_ptr<AdvertNetwork> mediation, std::unique_ptr<AdvertNetwork> second)
{
    // The old networks are destroyed here, so references taken from `Mediation()` or `Second()`
    // earlier no longer hold.
    Networks().mediation = std::move(mediation);
    Networks().second = std::move(second);
    FollowBanners();
}

} // namespace velmora::AdvertNetworks

void velmora::AdvertNetwork::SetBannerShown(AdFormat format, bool shown)
{
    // One bit for each format: with `Banner` (1) and `CollapsibleBanner` (2) both shown the value
    // is 3, and hiding `Banner` leaves 2, which still counts as shown.
    const unsigned bit = 1U << static_cast<unsigned>(format);
    bannersShown = shown ? bannersShown | bit : bannersShown & ~bit;
    AdvertNetworks::FollowBanners();
}
