#pragma once

#include "engine/events/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

/// The kinds of advert that a network may serve.
enum class AdFormat { Banner, CollapsibleBanner, Interstitial, Rewarded, AppOpen, Native };

/// What a native advert says, for the game's own panel to lay out.
struct NativeAdContent {
    std::string headline;
    std::string body;
    std::string callToAction;
    /// A sprite name; empty when the advert has no icon.
    std::string icon;
    bool hasAdChoices = false;
    /// For an advert about one of this game's own modes, the tab of the home screen where it leads: "story",
    /// "pictures" or "jigsaw". Empty for any other advert.
    std::string destination;
};

/// One advert network. It holds at most one advert of each format. Loading is asynchronous, and every outcome arrives
/// as one of `On()`'s events, on the main thread. A full-screen advert is closed by the player, never by the game.
class AdvertNetwork {
public:
    struct Events {
        Event<AdFormat> loaded;
        /// With the network's error code.
        Event<AdFormat, int> loadFailed;
        Event<AdFormat, int> displayFailed;
        Event<AdFormat> displayed;
        Event<AdFormat> clicked;
        /// A full-screen advert has closed.
        Event<AdFormat> hidden;
        /// The rewarded advert on screen has earned its reward.
        Event<> rewardEarned;
        /// What an advert earned, in millionths of the currency.
        Event<AdFormat, std::int64_t, std::string> paid;
    };

    AdvertNetwork() = default;
    AdvertNetwork(const AdvertNetwork&) = delete;
    AdvertNetwork& operator=(const AdvertNetwork&) = delete;
    virtual ~AdvertNetwork() = default;

    /// `done` runs once the network can load adverts.
    virtual void Initialise(const std::string& key, Action<> done) = 0;
    /// Replaces any advert of that format that is held.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    /// Opens a full-screen advert, which uses it up, or puts a loaded banner on screen.
    virtual void Show(AdFormat format, const std::string& placement) = 0;
    /// Takes a banner off the screen; it stays loaded.
    virtual void Hide(AdFormat format) = 0;
    /// The loaded native advert; empty texts when there is none.
    virtual NativeAdContent Native() const = 0;

    Events& On() { return events; }
    /// Whether a banner of this network lies on the screen.
    bool ShowsBanner() const { return bannersShown != 0; }

protected:
    /// For the network to say when a banner of its own comes onto the screen or leaves it, so that the screens keep
    /// the banner's strip only while one is there.
    void SetBannerShown(AdFormat format, bool shown);

private:
    Events events;
    unsigned bannersShown = 0;
};

/// The two networks of this run: the mediation network (interstitial, rewarded and its banner) and the second one
/// (its banner, the collapsible banner, app-open and native adverts). They are the house networks unless replaced.
namespace AdvertNetworks {

AdvertNetwork& Mediation();
AdvertNetwork& Second();
/// For tests, and for an operator's own networks. Null restores the house network.
void Use(std::unique_ptr<AdvertNetwork> mediation, std::unique_ptr<AdvertNetwork> second);

} // namespace AdvertNetworks

} // namespace velmora
