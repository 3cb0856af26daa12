/*
 * Loads native adverts from the second network into a panel and keeps them fresh while it is
 * enabled. `OnEnable` starts a polling routine that makes the first request once the device is
 * online and `NativeAdsManager` is ready. A loaded advert fills the panel and schedules the next
 * request; a failed one sends the panel back to the polling routine after a pause. `lastTimeShow`
 * and `disconnectInternet` carry over a disabled spell, so that enabling the panel again knows
 * whether a new advert is due.
 */
#include "online/Native_Small_Static_Ad_Format.h"

#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/links/Links.h"
#include "core/popups/ConfirmBox.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/NativeAdsManager.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/AdvertNetwork.h"
#include "services/Settings.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace velmora {
namespace {

DateTime Now()
{
    return Device::Current().GetClock().Now();
}

std::optional<int> TabOf(std::string_view destination)
{
    if (destination == "story") {
        return HomeScene::StoryTab;
    }
    if (destination == "pictures") {
        return HomeScene::PicturesTab;
    }
    if (destination == "jigsaw") {
        return HomeScene::JigsawTab;
    }
    return std::nullopt;
}

} // namespace

void Native_Small_Static_Ad_Format::OnCreate()
{
    // Counts as a first showing, so an enable right after creation schedules a reload and leaves
    // the first request to the start routine.
    lastTimeShow = Now();
    if (goButton) {
        goButton->onClick.Add(this, [this] { Links::OpenCrossPromotion(goButton->Object().WorldPosition()); });
    }
    if (callToActionButton) {
        callToActionButton->onClick.Add(this, &Native_Small_Static_Ad_Format::GoToDestination);
    }
}

void Native_Small_Static_Ad_Format::OnEnable()
{
    StartRoutine(StartRoutineLoop(0));
    // Whole seconds since the last load, made positive in case the clock was set back. After 12.4
    // s this is 12 and the reload is due in 8 s; after 20 s or more, or after a failed load, the
    // request goes out at once.
    const double elapsed = std::abs(std::floor((Now() - lastTimeShow).TotalSeconds()));
    if (elapsed >= reloadTime || disconnectInternet) {
        RequestNativeAd();
    } else {
        ScheduleReload(reloadTime - elapsed);
    }
}

void Native_Small_Static_Ad_Format::OnDisable()
{
    reloadNative.Stop();
    StopAllRoutines();
}

Routine Native_Small_Static_Ad_Format::StartRoutineLoop(double firstWait)
{
    if (firstWait > 0) {
        co_await WaitSeconds(firstWait);
    }
    // Tries every `WaitTime` seconds and ends when the panel is already set up or has just been.
    // Being offline only delays it.
    for (;;) {
        if (Device::Current().IsNetworkReachable()) {
            if (isInited) {
                co_return;
            }
            if (const auto manager = NativeAdsManager::Instance(); manager && manager->nativeAdsLoaded) {
                Init();
                co_return;
            }
        }
        co_await WaitSeconds(WaitTime);
    }
}

void Native_Small_Static_Ad_Format::Init()
{
    if (const auto manager = NativeAdsManager::Instance()) {
        manager->InitNativeAds({this, &Native_Small_Static_Ad_Format::RequestNativeAd});
    }
    isInited = true;
}

void Native_Small_Static_Ad_Format::RequestNativeAd()
{
    Log::Info("requestedthenate");
    auto& network = AdvertNetworks::Second();
    // Requests repeat for as long as the panel lives, so the handlers are added just once;
    // otherwise one load would run them several times.
    if (!subscribed) {
        subscribed = true;
        network.On().loaded.Add(this, [this](AdFormat format) {
            if (format == AdFormat::Native) {
                OnLoaded();
            }
        });
        network.On().loadFailed.Add(this, [this](AdFormat format, int /*code*/) {
            if (format == AdFormat::Native) {
                OnFailed();
            }
        });
    }
    network.Load(AdFormat::Native, Settings::Current().adverts.nativeUnit);
}

void Native_Small_Static_Ad_Format::OnLoaded()
{
    Log::Info("Native ad loaded.=========");
    const auto advert = AdvertNetworks::Second().Native();
    if (goButton) {
        // The cross-promotion is only a placeholder: after the first advert its button stays
        // hidden and has no action left.
        goButton->onClick.Clear();
        goButton->Object().SetActive(false);
    }
    disconnectInternet = false;
    if (Ad_Icon && !advert.icon.empty()) {
        Ad_Icon->SetSprite(Sprites::Get(advert.icon));
    }
    if (Ad_Choices) {
        Ad_Choices->SetActive(advert.hasAdChoices);
    }
    Ad_Title->SetText(advert.headline);
    Ad_Description->SetText(advert.body);
    Ad_Calltoactiontext->SetText(advert.callToAction);
    destination = advert.destination;
    if (callToActionButton) {
        // Only "story", "pictures" and "jigsaw" name a tab; for another destination the button is
        // hidden, as it would lead nowhere.
        callToActionButton->Object().SetActive(TabOf(destination).has_value());
    }
    if (mainPanel) {
        mainPanel->SetActive(true);
    }
    ScheduleReload(reloadTime);
    lastTimeShow = Now();
}

void Native_Small_Static_Ad_Format::OnFailed()
{
    Log::Info("nateadfailed");
    // Lets the start routine call `Init` again, which it skips while this is set. A disabled panel
    // starts no routine here; `disconnectInternet` makes its next `OnEnable` request an advert.
    isInited = false;
    disconnectInternet = true;
    // A pause before the next try, so that a network that keeps failing is not asked again at once.
    if (Object().IsActive()) {
        StartRoutine(StartRoutineLoop(WaitTime));
    }
}

void Native_Small_Static_Ad_Format::GoToDestination()
{
    const auto tab = TabOf(destination);
    if (!tab) {
        return;
    }
    // On the home screen the mode is one tab away. Anywhere else the player would leave a level or a chapter for it,
    // which is theirs to choose.
    if (HomeController::Instance && HomeController::Instance->homeScene) {
        HomeScene::GoToTab(*tab);
        return;
    }
    const int index = *tab;
    ConfirmBox::Setup()->AddMessageYesNo("Leave this screen?", "The advert leads to " + Ad_Title->GetText() + ".",
                                         {this, [index] { HomeScene::GoToTab(index); }}, {this, [] {}}, "Go", "Stay");
}

void Native_Small_Static_Ad_Format::ScheduleReload(double seconds)
{
    // Replaces the pending reload, so that at most one is waiting.
    reloadNative.Stop();
    reloadNative =
        StartRoutine(RunAfter(WaitSeconds(seconds), {this, &Native_Small_Static_Ad_Format::RequestNativeAd}));
}

} // namespace velmora
