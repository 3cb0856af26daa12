#pragma once

#include "core/saves/SaveController.h"
#include "engine/scene/Component.h"
#include "services/BackendClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The names that the local store and the back end keep the synced values under.
namespace SyncHelper {
inline constexpr char DataVersion_LocalKey[] = "syncDataVersion";
inline constexpr char PlayerData_ServerKey[] = "playerData";
inline constexpr char PlayerDataServerOverride_LocalKey[] = "playerDataServerOverride";
inline constexpr char IqLeaderboard_ServerKey[] = "lb_iq";
} // namespace SyncHelper

/// A record that the back end keeps a copy of, as one JSON text under its own key.
class BaseData {
public:
    virtual ~BaseData() = default;

    /// This run's record has been reconciled with the back end. Never stored.
    bool IsSyncData = false;
    /// A remote record with a higher counter wins whatever the versions say. Only the back end's operator raises it.
    int ServerOverride = 0;

    virtual std::string ServerSyncKey() const = 0;
    /// From the local stores.
    virtual void InitData() = 0;
    /// Into the local stores.
    virtual void SetLocalData() = 0;
    /// False, with nothing changed, for a text that holds no record.
    virtual bool SetData(std::string_view json, bool isSaveToDisk) = 0;
    /// Sends the record when `isForce` or once it is synced; otherwise sends nothing, and neither action runs.
    virtual void SaveToCloud(Action<> onSuccess, BackendFailure onFail, bool isForce) = 0;
    virtual std::string ToJson() const = 0;
};

/// The player's main progress, as the cloud keeps it.
class PlayerData : public BaseData {
public:
    std::int64_t dataVersion = 0;
    int campaignUnlockLevel = 1;
    int hintCount = 0;
    int coin = 0;
    int iqPoint = 0;
    int iqVersion = -1;
    /// The level-completion document; none is stored as null.
    std::optional<SaveController::SaveData> levelUnlockData;

    std::string ServerSyncKey() const override { return SyncHelper::PlayerData_ServerKey; }
    void InitData() override;
    void SetLocalData() override;
    void SetData(const PlayerData& target, bool isSaveToDisk);
    bool SetData(std::string_view json, bool isSaveToDisk) override;
    void SaveToCloud(Action<> onSuccess, BackendFailure onFail, bool isForce) override;
    std::string ToJson() const override;

    /// Nothing for the text null, or for one that is not a record.
    static std::optional<PlayerData> FromJson(std::string_view json);
};

/// Keeps the player's record in the back end, gives the player an account, a name and an avatar for the leaderboard,
/// and carries the back end's writes that the rest of the game needs. On the application root, for the whole run.
class SyncController : public Component {
public:
    /// The picture of avatar `{}`, from 3 to 9, on the service host.
    static constexpr std::string_view AvatarPath = "/Live/ShareResource/Avatar/{}.png";
    static constexpr int FirstAvatar = 3;
    static constexpr int LastAvatar = 9;

    PlayerData playerData;

    /// Fills the record and starts the login; returns at once.
    void Init();
    /// Starts the login, or joins the one under way. Offline, `onFail` runs at once. Either action may be empty.
    void Login(Action<> onSuccess, Action<> onFail);
    /// Sets the player's name in the back end. Logged out, sends nothing: it logs in, and `onFail` runs either way.
    void SaveName(const std::string& displayName, Action<> onSuccess, Action<> onFail);
    void SaveAvatarUrl(const std::string& avatarUrl, Action<> onSuccess, Action<> onFail);
    /// Offline, `onError` gets the no-network error at once.
    void UpdateLeaderboardPoint(Action<> onComplete, BackendFailure onError,
                                const std::vector<StatisticUpdate>& statisticUpdates);
    /// Writes each record under its own key, private to the player.
    void PushUserDataToTallix(Action<> onSuccess, BackendFailure onError, const std::vector<const BaseData*>& records);
    /// `onSuccess` gets the text under `key`. When the back end has none, the local record is written there instead.
    void GetUserDataFromTallix(Action<const std::string&> onSuccess, BackendFailure onFail, const std::string& key);

    /// "Player#" and the last five characters of the device id, last first, in capitals.
    static std::string GetDefaultDisplayName();
    /// One of the host's avatars, at random.
    static std::string GetRandomAvatarUrl();
    bool IsSyncData() const { return playerData.IsSyncData; }
    static const BackendError& NoNetworkError();

    /// The back end's client; the service host's, unless one was given.
    BackendClient& Client();
    void SetClient(std::unique_ptr<BackendClient> client);

    /// A login is under way.
    bool IsTryingLogin() const { return _isTryLogin; }

private:
    void OnLoggedIn(const BackendLogin& result);
    void OnLoginFailed();
    void CreateAccountSync(const BackendLogin& result);
    void FirstTimeSync(const BackendLogin& result);
    void Reconcile(const std::string& remoteText);
    static void ReloadAfterRemoteWin();

    std::unique_ptr<BackendClient> client;
    bool _isTryLogin = false;
    std::vector<Action<>> _onLoginSuccess;
    std::vector<Action<>> _onLoginFail;
    std::optional<BackendLogin> _loginResultSample;
};

} // namespace velmora
