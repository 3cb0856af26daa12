/*
 * Keeps one record of the player's progress in step between the local stores and the back end, and
 * sets up the account's name, avatar and country on login. A login leads either to a first push
 * for a new account or to a fetch and comparison for an existing one; the winner is then written
 * to the other side. The record object is a snapshot: it is filled from the local stores, compared
 * or turned into JSON, and written back only when the remote copy wins. Until a comparison or push
 * has marked it as synced, unforced saves are dropped, so unreconciled progress does not overwrite
 * the cloud copy.
 */
#include "online/SyncController.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/Random.h"
#include "engine/assets/Json.h"
#include "foundations/constants/SceneName.h"
#include "online/AccountLogin.h"
#include "online/CountryCodes.h"
#include "online/LeaderboardController.h"
#include "online/SyncUtilities.h"
#include "online/UidUtilities.h"
#include "platform/Device.h"
#include "platform/Digest.h"
#include "platform/Log.h"
#include "services/HttpBackendClient.h"
#include "services/ServiceAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

constexpr std::size_t NameSuffixLength = 5;

// Null while there is no application root or it holds no save controller, so each caller has to
// test the result.
SaveController* Store()
{
    const auto& root = GameController::Instance;
    return root && root->saveController ? root->saveController.Get() : nullptr;
}

// The type of `fallback` picks the reader: an `std::int64_t` goes through `AsInt64`, anything else
// through `AsInt`. That is why the data version passes `std::int64_t{0}` and not a plain 0.
template <class T>
T Member(const Json& record, std::string_view name, T fallback)
{
    const auto& value = record[name];
    if constexpr (std::is_same_v<T, std::int64_t>) {
        return value.AsInt64(fallback);
    } else {
        return value.AsInt(fallback);
    }
}

} // namespace

// Leaves `IsSyncData` as it is, so refilling a record that is already synced keeps it synced.
// Without a save controller the level document becomes empty rather than keeping its earlier
// value.
void PlayerData::InitData()
{
    ServerOverride = UseProfile::PlayerDataServerOverride();
    dataVersion = UseProfile::DataVersion();
    campaignUnlockLevel = UseProfile::LevelUnlock();
    hintCount = UseProfile::Hint();
    coin = UseProfile::Coin();
    iqPoint = UseProfile::IqPoint();
    iqVersion = UseProfile::IqLeaderboardVersion();
    const auto* store = Store();
    levelUnlockData = store ? std::optional(store->CurrentData()) : std::nullopt;
}

void PlayerData::SetLocalData()
{
    // The setters of the unlocked level, the hints and the coins each raise the local version once more.
    UseProfile::SetDataVersion(dataVersion);
    // The version has to be stored before these setters, since writing it afterwards would wipe
    // out the raises they make. The stored version can therefore end above the `dataVersion` held
    // here until `InitData` reads it again.
    UseProfile::SetLevelUnlock(campaignUnlockLevel);
    UseProfile::SetHint(hintCount);
    UseProfile::SetCoin(coin);
    UseProfile::SetIqPoint(iqPoint);
    UseProfile::SetIqLeaderboardVersion(iqVersion);
    if (auto* store = Store()) {
        store->SetCurrentData(levelUnlockData);
    }
    UseProfile::SetPlayerDataServerOverride(ServerOverride);
}

// Copies field by field and leaves `IsSyncData` out, so the caller decides when the record counts
// as synced. A new synced field has to be added here and also in `InitData`, `SetLocalData`,
// `ToJson` and `FromJson`.
void PlayerData::SetData(const PlayerData& target, bool isSaveToDisk)
{
    ServerOverride = target.ServerOverride;
    dataVersion = target.dataVersion;
    campaignUnlockLevel = target.campaignUnlockLevel;
    hintCount = target.hintCount;
    coin = target.coin;
    iqPoint = target.iqPoint;
    iqVersion = target.iqVersion;
    levelUnlockData = target.levelUnlockData;
    if (isSaveToDisk) {
        SetLocalData();
    }
}

bool PlayerData::SetData(std::string_view json, bool isSaveToDisk)
{
    // The whole text is parsed into a separate record first, so a text that fails halfway leaves
    // this one untouched.
    const auto record = FromJson(json);
    if (record) {
        SetData(*record, isSaveToDisk);
    }
    return record.has_value();
}

// Sends the fields as they stand in this object and does not read the local stores again, so call
// `InitData` first when play may have changed them. Without a root or sync controller it does
// nothing, even when forced.
void PlayerData::SaveToCloud(Action<> onSuccess, BackendFailure onFail, bool isForce)
{
    const auto& root = GameController::Instance;
    if ((isForce || IsSyncData) && root && root->syncController) {
        root->syncController->PushUserDataToTallix(std::move(onSuccess), std::move(onFail), {this});
    }
}

std::string PlayerData::ToJson() const
{
    return Json(Json::Object{
                    {"ServerOverride", ServerOverride},
                    {"dataVersion", dataVersion},
                    {"campaignUnlockLevel", campaignUnlockLevel},
                    {"hintCount", hintCount},
                    {"coin", coin},
                    {"iqPoint", iqPoint},
                    {"iqVersion", iqVersion},
                    {"levelUnlockData", levelUnlockData ? *Json::Parse(levelUnlockData->ToText()) : Json()},
                })
        .Dump();
}

std::optional<PlayerData> PlayerData::FromJson(std::string_view json)
{
    const auto parsed = Json::Parse(json);
    if (!parsed || !parsed->IsObject()) {
        return std::nullopt;
    }
    const auto& record = *parsed;
    PlayerData data;
    // These fallbacks match the field initialisers in the class, so keep the two in step: level 1,
    // leaderboard version -1 and zero for the rest.
    data.ServerOverride = Member(record, "ServerOverride", 0);
    data.dataVersion = Member(record, "dataVersion", std::int64_t{0});
    data.campaignUnlockLevel = Member(record, "campaignUnlockLevel", 1);
    data.hintCount = Member(record, "hintCount", 0);
    data.coin = Member(record, "coin", 0);
    data.iqPoint = Member(record, "iqPoint", 0);
    data.iqVersion = Member(record, "iqVersion", -1);
    if (const auto& document = record["levelUnlockData"]; !document.IsNull()) {
        data.levelUnlockData = SaveController::SaveData::FromJson(document);
        // A null document means there is none and is accepted, but one that is present and
        // unreadable rejects the whole record. Otherwise a remote win would replace the local
        // level data with nothing.
        if (!data.levelUnlockData) {
            return std::nullopt;
        }
    }
    return data;
}

const BackendError& SyncController::NoNetworkError()
{
    static const BackendError error{BackendError::ConnectionError, "No network"};
    return error;
}

BackendClient& SyncController::Client()
{
    if (!client) {
        client = std::make_unique<HttpBackendClient>(ServiceAddress());
    }
    return *client;
}

// Destroys the client in use, so a reference obtained from `Client()` must not be kept across this
// call. After a null pointer, the next `Client()` call builds the default one.
void SyncController::SetClient(std::unique_ptr<BackendClient> given)
{
    client = std::move(given);
}

void SyncController::Init()
{
    // The host inside the game listens on another port at every start; its avatars are where it is now.
    if (const auto stored = UseProfile::AvatarUrl(), current = SyncUtilities::CurrentAvatarUrl(stored);
        current != stored) {
        UseProfile::SetAvatarUrl(current);
    }
    // The reset clears `IsSyncData`, which `InitData` alone would leave set.
    playerData = {};
    playerData.InitData();
    _isTryLogin = false;
    Login(nullptr, nullptr);
}

void SyncController::Login(Action<> onSuccess, Action<> onFail)
{
    if (!Device::Current().IsNetworkReachable()) {
        onFail();
        return;
    }
    // Queued before the flag is tested, so a second call during a login adds its actions and
    // shares the one answer instead of starting another run.
    _onLoginSuccess.push_back(std::move(onSuccess));
    _onLoginFail.push_back(std::move(onFail));
    if (_isTryLogin) {
        return;
    }
    // Set before the run starts; if the answer came within the call, setting it afterwards would
    // leave the flag stuck at true.
    _isTryLogin = true;
    AccountLogin::Run(*this, Client(), {this, &SyncController::OnLoggedIn},
                      {this, [this](const BackendError& error) {
                           Log::Warning("The back-end login failed: {}", error.message);
                           OnLoginFailed();
                       }});
}

void SyncController::OnLoggedIn(const BackendLogin& result)
{
    _loginResultSample = result;
    UseProfile::SetTallixId(result.profile.playerId);
    _isTryLogin = false;
    _onLoginFail.clear();
    // The list is swapped out before any action runs, so an action that calls `Login` again adds
    // to a fresh list and not to the one being walked. These actions run before the sync below, so
    // they cannot count on a reconciled record.
    for (const auto waiting = std::exchange(_onLoginSuccess, {}); const auto& action : waiting) {
        action();
    }
    if (result.newlyCreated) {
        CreateAccountSync(result);
    } else {
        FirstTimeSync(result);
    }
}

void SyncController::OnLoginFailed()
{
    _isTryLogin = false;
    _onLoginSuccess.clear();
    for (const auto waiting = std::exchange(_onLoginFail, {}); const auto& action : waiting) {
        action();
    }
}

void SyncController::CreateAccountSync(const BackendLogin& result)
{
    UseProfile::SetTallixId(result.profile.playerId);
    const auto name = GetDefaultDisplayName();
    // Stored locally before it is sent, so the player has a name even if the back end's write
    // fails.
    UseProfile::SetDisplayName(name);
    SaveName(name, nullptr, nullptr);
    const auto avatar = GetRandomAvatarUrl();
    UseProfile::SetAvatarUrl(avatar);
    SaveAvatarUrl(avatar, nullptr, nullptr);
    // A login later in the run would otherwise push the record as it was at start-up.
    playerData.InitData();
    UseProfile::SetIqPoint(IqLeaderboard::CalculateAllLevelPoint());
    UseProfile::SetIqLeaderboardVersion(BaseLeaderboard::NeverPushed);
    // Forced, because the record need not be marked as synced at this point.
    playerData.SaveToCloud(nullptr, nullptr, true);
}

void SyncController::FirstTimeSync(const BackendLogin& result)
{
    // The record is taken now, not at start-up, so that what was played meanwhile takes part in the comparison.
    playerData.InitData();
    GetUserDataFromTallix({this, &SyncController::Reconcile}, nullptr, SyncHelper::PlayerData_ServerKey);
    const auto& profile = result.profile;
    // A local name wins, then the account's, then a generated one, and only the generated one is
    // sent back. The avatar below follows the same order.
    if (UseProfile::DisplayName().empty()) {
        if (!profile.displayName.empty()) {
            UseProfile::SetDisplayName(profile.displayName);
        } else {
            const auto name = GetDefaultDisplayName();
            UseProfile::SetDisplayName(name);
            SaveName(name, nullptr, nullptr);
        }
    }
    if (UseProfile::AvatarUrl().empty()) {
        if (!profile.avatarUrl.empty()) {
            UseProfile::SetAvatarUrl(profile.avatarUrl);
        } else {
            const auto avatar = GetRandomAvatarUrl();
            UseProfile::SetAvatarUrl(avatar);
            SaveAvatarUrl(avatar, nullptr, nullptr);
        }
    }
    UseProfile::SetCountryCode(CountryCodes::NumberOf(profile.country));
}

void SyncController::Reconcile(const std::string& remoteText)
{
    const auto remote = PlayerData::FromJson(remoteText);
    if (!remote) {
        // Neither side is touched: the local progress stays, and so does what the back end holds.
        Log::Warning("The cloud record cannot be read, so nothing is synced this time");
        return;
    }
    // With equal overrides, remote version 15 beats local 12, while 12 against 12 keeps the local
    // record and pushes it. A remote override of 1 over a local 0 wins even with version 3.
    if (remote->ServerOverride > playerData.ServerOverride || remote->dataVersion > playerData.dataVersion) {
        Log::Info("The cloud record is newer: version {} over {}", remote->dataVersion, playerData.dataVersion);
        playerData.SetData(*remote, true);
        playerData.IsSyncData = true;
        ReloadAfterRemoteWin();
    } else {
        // Marked as synced only when the push succeeds; after a failure, unforced saves stay held
        // back.
        playerData.SaveToCloud({this, [this] { playerData.IsSyncData = true; }}, nullptr, true);
    }
}

void SyncController::ReloadAfterRemoteWin()
{
    const auto& root = GameController::Instance;
    if (!root) {
        return;
    }
    // Runs after the remote values are stored, so `LevelUnlock` is already the new one. A player
    // on level 5 with 9 now unlocked is sent home, while one on level 9 plays on.
    if (root->currentScene == SceneType::MainHome ||
        (root->currentScene == SceneType::GamePlay && UseProfile::CurrentLevel() < UseProfile::LevelUnlock())) {
        GameController::LoadScene(SceneName::HOME_SCENE);
    }
}

void SyncController::SaveName(const std::string& displayName, Action<> onSuccess, Action<> onFail)
{
    if (!Client().IsLoggedIn()) {
        // Both outcomes report failure because the name is not kept for after the login; the
        // caller has to ask again.
        Login(onFail, onFail);
        return;
    }
    Client().UpdateDisplayName(displayName,
                               {this,
                                [displayName, onSuccess] {
                                    // The local name changes only once the back end has accepted
                                    // it. The lambda holds copies, as the answer may come after
                                    // the caller's arguments are gone.
                                    UseProfile::SetDisplayName(displayName);
                                    const auto& root = GameController::Instance;
                                    if (root && root->currentScene != SceneType::StartLoading &&
                                        root->leaderboardController) {
                                        root->leaderboardController->OnUserRename();
                                    }
                                    onSuccess();
                                }},
                               {this, [onFail](const BackendError&) { onFail(); }});
}

void SyncController::SaveAvatarUrl(const std::string& avatarUrl, Action<> onSuccess, Action<> onFail)
{
    Client().UpdateAvatarUrl(avatarUrl,
                             {this,
                              [avatarUrl, onSuccess] {
                                  UseProfile::SetAvatarUrl(avatarUrl);
                                  onSuccess();
                              }},
                             {this, [onFail](const BackendError&) { onFail(); }});
}

void SyncController::UpdateLeaderboardPoint(Action<> onComplete, BackendFailure onError,
                                            const std::vector<StatisticUpdate>& statisticUpdates)
{
    if (!Device::Current().IsNetworkReachable()) {
        onError(NoNetworkError());
        return;
    }
    Client().UpdatePlayerStatistics(statisticUpdates, std::move(onComplete), std::move(onError));
}

void SyncController::PushUserDataToTallix(Action<> onSuccess, BackendFailure onError,
                                          const std::vector<const BaseData*>& records)
{
    // Every record is turned into text before the client is called, so the pointers need to stay
    // valid only until this returns. Of two records with the same key, the later one is sent.
    std::map<std::string, std::string> data;
    for (const auto* record : records) {
        data[record->ServerSyncKey()] = record->ToJson();
    }
    Client().UpdateUserData(data, std::move(onSuccess), std::move(onError));
}

void SyncController::GetUserDataFromTallix(Action<const std::string&> onSuccess, BackendFailure onFail,
                                           const std::string& key)
{
    Client().GetUserData({key},
                         {this,
                          [this, key, onSuccess, onFail](const std::map<std::string, std::string>& data) {
                              if (const auto found = data.find(key); found != data.end()) {
                                  onSuccess(found->second);
                                  return;
                              }
                              // On this path `onSuccess` does not run, and `onFail` serves the
                              // push as well as the read.
                              PushUserDataToTallix({this, [this] { playerData.IsSyncData = true; }}, onFail,
                                                   {&playerData});
                          }},
                         onFail);
}

std::string SyncController::GetDefaultDisplayName()
{
    const auto id = UidUtilities::GetDeviceId();
    std::string suffix;
    // An id ending in "d34ef" gives "FE43D", and the id "a7" gives "7A000".
    for (std::size_t i = 0; i < NameSuffixLength; ++i) {
        // An id shorter than five characters is padded with noughts.
        const char c = i < id.size() ? id[id.size() - 1 - i] : '0';
        suffix += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return "Player#" + suffix;
}

std::string SyncController::GetRandomAvatarUrl()
{
    // Not from the shared generator: the login answers at no fixed frame, and would shift what the game draws next.
    static Random random(std::stoull(Digest::RandomToken(8), nullptr, 16));
    // The upper bound is one past `LastAvatar` so that avatar 9 can be drawn too.
    return ServiceAddress() + fmt::format(fmt::runtime(AvatarPath), random.Range(FirstAvatar, LastAvatar + 1));
}

} // namespace velmora
