#include "online/LeaderboardController.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/assets/Json.h"
#include "engine/net/WebRequest.h"
#include "online/SyncController.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/ServiceAddress.h"

namespace velmora {
namespace {

/// How long a push waits for the login before it leaves the points for a later start.
constexpr double LoginWait = 60;

} // namespace

void LeaderboardController::Init()
{
    pushPending = UseProfile::IqLeaderboardVersion() == PushPending;
    if (pushPending && Device::Current().IsNetworkReachable() && !ServiceAddress().empty()) {
        StartRoutine(PushWhenLoggedIn());
    }
}

Routine LeaderboardController::PushWhenLoggedIn()
{
    const auto loggedIn = [] {
        const auto& root = GameController::Instance;
        return root && root->syncController && root->syncController->IsLoggedIn();
    };
    co_await WaitUntil([loggedIn, until = Device::Current().GetClock().Seconds() + LoginWait] {
        return loggedIn() || Device::Current().GetClock().Seconds() > until;
    });
    if (!loggedIn()) {
        co_return;
    }
    const Json body(Json::Object{{"statistics", Json::Array{Json::Object{{"name", IqLeaderboard::Statistic},
                                                                         {"value", UseProfile::IqPoint()}}}}});
    auto request = WebRequest::Send(
        this, {.url = ServiceAddress() + "/api/set-statistics",
               .method = HttpRequest::Method::Post,
               .body = body.Dump(),
               .headers = {{"Content-Type", "application/json"},
                           {"Authorization", "Bearer " + GameController::Instance->syncController->Token()}},
               .maxBytes = 4096,
               .timeout = 20});
    co_await request.Finished();
    if (request.Response().Succeeded()) {
        pushPending = false;
        Log::Info("Leaderboard points pushed");
    } else {
        Log::Warning("The leaderboard points could not be pushed: {}", request.Response().status);
    }
}

} // namespace velmora
