/*
 * Two routines share the work: one samples the network once a second and latches `online`, the
 * other waits for that latch, starts the services and fetches the remote configuration. `Init`
 * resets the shared state before it starts them. Success raises the fetch event, while each
 * failure goes through `Fail`, which keeps the reason. Both ends set `Phase::Done`, so only the
 * failure text tells them apart.
 */
#include "core/startup/GameServices.h"

#include "core/remote/RemoteConfigController.h"
#include "core/root/GameController.h"
#include "online/AnalyticsController.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace velmora {
namespace {

double RealSeconds()
{
    return Device::Current().GetClock().Seconds();
}

std::string_view NameOf(GameServices::DependencyStatus status)
{
    switch (status) {
    case GameServices::DependencyStatus::Available:
        return "Available";
    case GameServices::DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case GameServices::DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case GameServices::DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    // Shares the return after the switch, which also answers for a value outside the enumeration.
    case GameServices::DependencyStatus::UnavailableOther:
        break;
    }
    return "UnavailableOther";
}

} // namespace

bool GameServices::IntenetAvaiable()
{
    return Device::Current().IsNetworkReachable();
}

Event<bool>& GameServices::InternetSubject()
{
    static Event<bool> subject;
    return subject;
}

Event<bool>& GameServices::FetchQuentaSubject()
{
    static Event<bool> subject;
    return subject;
}

void GameServices::Init()
{
    owner.emplace();
    lastSample.reset();
    online = false;
    phase = Phase::WaitingForNetwork;
    failure.clear();
    dependencyStatus = DependencyStatus::UnavailableOther;
    // Both waits of the chain count from here: a network found after 50 seconds leaves the fetch
    // about 10.
    startedAt = RealSeconds();
    StartRoutine(&*owner, Poll());
    StartRoutine(&*owner, Chain());
}

Routine GameServices::Poll()
{
    for (;;) {
        co_await WaitRealSeconds(PollInterval);
        const bool sample = IntenetAvaiable();
        // Once true it stays true, so a network lost later does not hold up the chain.
        online = online || sample;
        // The empty optional differs from true and from false, so the first sample is raised
        // whatever it is.
        if (sample != lastSample) {
            lastSample = sample;
            InternetSubject()(sample);
        }
    }
}

Routine GameServices::Chain()
{
    const auto timedOut = [this] { return RealSeconds() - startedAt >= ChainTimeout; };
    co_await WaitUntil([this, timedOut] { return online || timedOut(); });
    // Asks for the network and not the clock, so one found just as the time runs out still counts.
    if (!online) {
        Fail("timed out waiting for a network");
        co_return;
    }
    phase = Phase::Starting;
    dependencyStatus = CheckAndFixDependencies();
    if (dependencyStatus != DependencyStatus::Available) {
        const auto why = "Could not resolve all Quenta dependencies: " + std::string(NameOf(dependencyStatus));
        Log::Error("{}", why);
        Fail(why);
        co_return;
    }
    InitializeQuenta();
    const auto fetch = RemoteConfigController::FetchData();
    // A wait of zero seconds only asks whether the future is ready, and so does not block the
    // frame.
    co_await WaitUntil([fetch, timedOut] {
        return fetch.wait_for(std::chrono::seconds(0)) == std::future_status::ready || timedOut();
    });
    // The wait above also ends on the timeout, so the future is asked once more; a fetch that is
    // ready by now is accepted.
    if (fetch.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // The fetch goes on by itself, and still activates what it gets.
        Fail("timed out waiting for the remote configuration");
        co_return;
    }
    phase = Phase::Done;
    FetchQuentaSubject()(true);
}

void GameServices::Fail(const std::string& why)
{
    phase = Phase::Done;
    failure = why;
    Log::Error("Check Quenta dependencies: {}", why);
}

GameServices::DependencyStatus GameServices::CheckAndFixDependencies()
{
    return DependencyStatus::Available;
}

void GameServices::InitializeQuenta()
{
    // Push messages would reach OnTokenReceived and OnMessageReceived; no push service is linked into this build.
    RemoteConfigController::RemoteConfigQuentaInit();
    AnalyticsController::SetQuentaInitialized(true);
    GameController::SetUserProperties();
}

void GameServices::OnTokenReceived(std::string_view token)
{
    Log::Error("Received Registration Token ({} characters)", token.size());
    SendToken = true;
}

void GameServices::OnMessageReceived()
{
    Log::Error("Received a new message");
}

} // namespace velmora
