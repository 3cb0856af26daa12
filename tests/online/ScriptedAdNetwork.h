/*
 * Stands in for an advert network by recording requests and reporting results only when told to. A
 * full-screen advert goes through Load, Loaded, Show and Closes, and `ready` holds the formats
 * between Loaded and Show. Show answers at once, with success or failure as `failDisplay` says,
 * while the other results wait for the test to call them.
 */
#pragma once

#include "services/AdvertNetwork.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// An advert network that does only what the test tells it, and notes what it was asked.
class ScriptedAdNetwork final : public AdvertNetwork {
public:
    void Initialise(const std::string& /*key*/, Action<> done) override { initialised = std::move(done); }
    void Load(AdFormat format, const std::string& /*unitId*/) override
    {
        loads.push_back(format);
        // A new request drops the advert held so far, so the format is not ready again until the
        // test calls Loaded.
        ready.erase(format);
    }
    bool IsReady(AdFormat format) const override { return ready.contains(format); }
    void Show(AdFormat format, const std::string& placement) override
    {
        // Banners stay up until Hide, so they are kept as a set of visible formats. They send no
        // callback and never count in ShowsOf.
        if (format == AdFormat::Banner || format == AdFormat::CollapsibleBanner) {
            banners.insert(format);
            return;
        }
        shown.emplace_back(format, placement);
        // The advert is used up before the callback runs, so a handler that asks IsReady or loads
        // the next one finds the format empty.
        ready.erase(format);
        if (failDisplay) {
            On().displayFailed(format, 7);
        } else {
            On().displayed(format);
        }
    }
    void Hide(AdFormat format) override { banners.erase(format); }
    NativeAdContent Native() const override { return {.headline = "Native", .body = "Body", .callToAction = "Go"}; }

    // Initialise must have stored a callback first. It is taken out before it is called, so each
    // one runs once.
    void FinishInitialising() { std::exchange(initialised, nullptr)(); }
    void Loaded(AdFormat format)
    {
        // Marked ready before the callback, so that a handler may show the advert straight away.
        ready.insert(format);
        On().loaded(format);
    }
    void FailsToLoad(AdFormat format) { On().loadFailed(format, 2); }
    void Closes(AdFormat format) { On().hidden(format); }
    void Rewards() { On().rewardEarned(); }
    int LoadsOf(AdFormat format) const { return static_cast<int>(std::ranges::count(loads, format)); }
    // Counts attempts, including those that failed to display, because Show records them before it
    // looks at `failDisplay`.
    int ShowsOf(AdFormat format) const
    {
        return static_cast<int>(
            std::ranges::count_if(shown, [format](const auto& show) { return show.first == format; }));
    }

    Action<> initialised;
    std::vector<AdFormat> loads;
    std::vector<std::pair<AdFormat, std::string>> shown;
    std::set<AdFormat> ready;
    std::set<AdFormat> banners;
    bool failDisplay = false;
};

} // namespace velmora
