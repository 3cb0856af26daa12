/*
 * Acts as an advert network that shows the game's own cards, with a timer in place of a download
 * and a revenue of 0. State lies in arrays with one slot for each format. Load starts the timer,
 * Finish marks the slot ready and picks its card, and Show or Native then uses it. A banner asked
 * for too early appears once its load ends, while a full-screen advert must be ready when Show is
 * called. Results go to the listeners through On().
 */
#include "services/adverts/HouseAdverts.h"

#include "engine/scene/SceneObject.h"
#include "platform/Device.h"
#include "services/adverts/HouseAdvertViews.h"

#include <fmt/format.h>

namespace velmora {
namespace {

// The enum's value is the slot in every array here, so a new format needs arrays long enough for
// it; at() throws otherwise.
std::size_t Index(AdFormat format)
{
    return static_cast<std::size_t>(format);
}

bool IsBanner(AdFormat format)
{
    return format == AdFormat::Banner || format == AdFormat::CollapsibleBanner;
}

// Native is neither this nor a banner, so Show and Hide pass over it: the game draws it from what
// Native() returns.
bool IsFullScreen(AdFormat format)
{
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

std::string ViewName(AdFormat format)
{
    // With no default case, a compiler can warn when a new format lacks a name.
    switch (format) {
    case AdFormat::Banner:
        return "HouseBanner";
    case AdFormat::CollapsibleBanner:
        return "HouseCollapsibleBanner";
    case AdFormat::Interstitial:
        return "HouseInterstitial";
    case AdFormat::Rewarded:
        return "HouseRewarded";
    case AdFormat::AppOpen:
        return "HouseAppOpen";
    case AdFormat::Native:
        break;
    }
    return "HouseNative";
}

} // namespace

// A format left out of the list can still be asked for, but its load ends in NotLoaded.
HouseAdverts::HouseAdverts(std::string name, std::initializer_list<AdFormat> formats) : name(std::move(name))
{
    for (const auto format : formats) {
        served.at(Index(format)) = true;
    }
}

HouseAdverts::~HouseAdverts()
{
    // Before the layer's objects, which the timers of this network may still reach.
    Expire();
}

void HouseAdverts::Initialise(const std::string& /*key*/, Action<> done)
{
    AfterRealSeconds(LoadTime, std::move(done));
}

SceneObject& HouseAdverts::Layer(bool fullScreen)
{
    // A reference to the stored pointer, so the layer built on first use is kept and later adverts
    // share it.
    auto& layer = fullScreen ? fullScreenLayer : bannerLayer;
    if (!layer) {
        layer = &BuildAdvertLayer(name + (fullScreen ? "FullScreenAdverts" : "Adverts"), fullScreen);
    }
    return *layer;
}

void HouseAdverts::Load(AdFormat format, const std::string& /*unitId*/)
{
    const auto index = Index(format);
    // Marks the newest load of this format. If a second Load raises the number from 1 to 2 before
    // the first timer ends, Finish gets 1, sees 2 and stays silent, so only the second load
    // reports.
    const int current = ++generation.at(index);
    ready.at(index) = false;
    AfterRealSeconds(LoadTime, {this, [this, format, current] { Finish(format, current); }});
}

void HouseAdverts::Finish(AdFormat format, int current)
{
    const auto index = Index(format);
    if (generation.at(index) != current) {
        return;
    }
    // The network is checked when the timer ends, not when the load starts. A format that is not
    // served reports NotLoaded even when offline.
    if (!served.at(index) || !Device::Current().IsNetworkReachable()) {
        On().loadFailed(format, served.at(index) ? NoConnection : NotLoaded);
        return;
    }
    ready.at(index) = true;
    // All formats share one counter, and only loads that succeed move it on, so the cards take
    // turns: 0, 1, 2, then 0 again.
    card.at(index) = nextCard++ % HouseCardCount();
    On().loaded(format);
    if (IsBanner(format) && wanted.at(index)) {
        ShowBanner(format);
    }
}

bool HouseAdverts::IsReady(AdFormat format) const
{
    return ready.at(Index(format));
}

void HouseAdverts::Show(AdFormat format, const std::string& /*placement*/)
{
    if (IsBanner(format)) {
        // Remembered even when nothing is loaded yet, so that Finish can show the banner later.
        wanted.at(Index(format)) = true;
        if (ready.at(Index(format))) {
            ShowBanner(format);
        }
        return;
    }
    if (!IsFullScreen(format)) {
        return;
    }
    if (!ready.at(Index(format))) {
        On().displayFailed(format, NotLoaded);
        return;
    }
    OpenFullScreen(format);
}

// Gives empty content until a load has succeeded. Reading it does not use the advert up, so
// repeated calls return the same card until the next load.
NativeAdContent HouseAdverts::Native() const
{
    if (!ready.at(Index(AdFormat::Native))) {
        return {};
    }
    const auto& shown = HouseCardAt(card.at(Index(AdFormat::Native)));
    return {.headline = shown.title,
            .body = shown.shortLine,
            .callToAction = "Play",
            .icon = "icon-" + shown.icon,
            .hasAdChoices = true,
            .destination = shown.destination};
}

void HouseAdverts::Hide(AdFormat format)
{
    if (!IsBanner(format)) {
        return;
    }
    // Cleared even when no banner is up, or a load still under way would bring it back. The slot
    // stays ready, so the next Show needs no new load.
    wanted.at(Index(format)) = false;
    if (auto& view = views.at(Index(format))) {
        view->Destroy();
        view = nullptr;
        SetBannerShown(format, false);
    }
}

void HouseAdverts::ShowBanner(AdFormat format)
{
    auto& view = views.at(Index(format));
    // A banner already up is left alone, so a reload changes its card only after it has been
    // hidden and shown again.
    if (view) {
        return;
    }
    const auto parts = BuildHouseBanner(Layer(false), ViewName(format), HouseCardAt(card.at(Index(format))),
                                        format == AdFormat::CollapsibleBanner);
    parts.button->onClick.Add(this, [this, format] { On().clicked(format); });
    // Stored before the events go out, so a handler that calls Hide finds the banner.
    view = &parts.root;
    SetBannerShown(format, true);
    On().displayed(format);
    On().paid(format, 0, "USD");
}

void HouseAdverts::OpenFullScreen(AdFormat format)
{
    const auto index = Index(format);
    // One load is good for one showing; the next Show fails until Load has run again.
    ready.at(index) = false;
    if (auto& old = views.at(index)) {
        old->Destroy();
    }
    const auto parts =
        BuildHouseFullScreen(Layer(true), ViewName(format), HouseCardAt(card.at(index)), format == AdFormat::Rewarded);
    views.at(index) = &parts.root;
    parts.card->onClick.Add(this, [this, format] { On().clicked(format); });
    parts.close->onClick.Add(this, [this, format] { CloseFullScreen(format); });
    if (parts.countdown) {
        StartRoutine(&parts.root, CountDown(parts.countdown));
    }
    On().displayed(format);
    On().paid(format, 0, "USD");
}

// Clearing the view makes a second close do nothing, so hidden is reported once for each advert
// closed.
void HouseAdverts::CloseFullScreen(AdFormat format)
{
    auto& view = views.at(Index(format));
    if (!view) {
        return;
    }
    view->Destroy();
    view = nullptr;
    On().hidden(format);
}

// With 3 seconds it shows 3, 2 and 1 for a second each, then reports the reward, without waiting
// for the advert to be closed. The label comes by value because the routine outlives the call that
// starts it.
Routine HouseAdverts::CountDown(Ref<Text> label)
{
    for (int left = RewardSeconds; left > 0; --left) {
        label->SetText(fmt::format("Reward in {} s", left));
        co_await WaitRealSeconds(1);
    }
    label->SetText("Reward earned");
    On().rewardEarned();
}

} // namespace velmora
