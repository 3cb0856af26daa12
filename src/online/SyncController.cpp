#include "online/SyncController.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/saves/SaveController.h"
#include "engine/assets/Json.h"
#include "engine/net/WebRequest.h"
#include "online/UidUtilities.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "services/ServiceAddress.h"

namespace velmora {

void PlayerData::InitData()
{
    displayName = UseProfile::DisplayName();
    levelUnlock = UseProfile::LevelUnlock();
    hint = UseProfile::Hint();
    shuffe = UseProfile::Shuffe();
    jHint = UseProfile::JHint();
    jShuffe = UseProfile::JShuffe();
    coin = UseProfile::Coin();
    dataVersion = UseProfile::DataVersion();
    const auto& root = GameController::Instance;
    levelUnlockData = root && root->saveController ? root->saveController->CurrentData().ToText() : std::string();
}

void SyncController::Init()
{
    record = {};
    record.InitData();
    Login();
}

void SyncController::Login()
{
    if (loggingIn || ServiceAddress().empty() || !Device::Current().IsNetworkReachable()) {
        return;
    }
    loggingIn = true;
    const Json body(Json::Object{{"customId", UidUtilities::GetDeviceId()}, {"createAccount", true}});
    WebRequest::Send({.url = ServiceAddress() + "/api/login",
                      .method = HttpRequest::Method::Post,
                      .body = body.Dump(),
                      .headers = {{"Content-Type", "application/json"}},
                      .maxBytes = std::uint64_t{64} << 10,
                      .timeout = 20},
                     {this, [this](HttpResponse& response) {
                          loggingIn = false;
                          const auto json = response.Succeeded() ? Json::Parse(response.body) : std::nullopt;
                          if (!json || !(*json)["token"].IsString()) {
                              Log::Warning("The back-end login failed: {} {}", response.status, response.error);
                              return;
                          }
                          token = (*json)["token"].AsString();
                          UseProfile::SetTallixId((*json)["profile"]["playerId"].AsString());
                          Log::Info("Logged in to the back end");
                      }});
}

} // namespace velmora
