#pragma once

#include "engine/events/Action.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Why a call of the back end failed.
struct BackendError {
    /// No network, or the host did not answer.
    static constexpr int ConnectionError = 2;
    /// Anything else that went wrong.
    static constexpr int GenericError = 1039;
    /// The HTTP status of a refusal for want of what was asked for, such as an account.
    static constexpr int NotFound = 404;

    int code = GenericError;
    std::string message;
    /// The HTTP status of a refusal, else 0.
    int status = 0;
};

struct BackendProfile {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;
    /// Two capital letters, such as "US"; empty when the back end knows none.
    std::string country;
};

struct BackendLogin {
    bool newlyCreated = false;
    BackendProfile profile;
};

struct StatisticUpdate {
    std::string name;
    std::int64_t value = 0;
    /// Left out, the value goes to the statistic's current version.
    std::optional<std::int64_t> version;
};

struct LeaderboardEntry {
    BackendProfile profile;
    std::int64_t value = 0;
    /// From 0.
    std::int64_t position = 0;
};

struct LeaderboardPage {
    std::int64_t version = 0;
    std::vector<LeaderboardEntry> entries;
};

using BackendFailure = Action<const BackendError&>;

/// The game's back end: accounts by custom id, the player's profile, per-user data and the statistics with their
/// leaderboards. Every call answers through exactly one of its two actions, on the main thread, in a later frame;
/// without a network it fails at once. Main thread only.
class BackendClient {
public:
    virtual ~BackendClient() = default;

    /// Until a call is refused for want of a live session.
    virtual bool IsLoggedIn() const = 0;
    /// The player's id once logged in.
    virtual const std::string& PlayerId() const = 0;

    /// The custom id is the account's password.
    virtual void LoginWithCustomId(const std::string& customId, bool createAccount, Action<const BackendLogin&> onDone,
                                   BackendFailure onFail) = 0;
    /// The logged-in account answers to `customId` from now on, and no longer to the id it was logged in with.
    virtual void ChangeCustomId(const std::string& customId, Action<> onDone, BackendFailure onFail) = 0;
    virtual void UpdateDisplayName(const std::string& name, Action<> onDone, BackendFailure onFail) = 0;
    virtual void UpdateAvatarUrl(const std::string& url, Action<> onDone, BackendFailure onFail) = 0;
    /// The texts of those keys that the player has.
    virtual void GetUserData(const std::vector<std::string>& keys,
                             Action<const std::map<std::string, std::string>&> onDone, BackendFailure onFail) = 0;
    /// Private to the player.
    virtual void UpdateUserData(const std::map<std::string, std::string>& data, Action<> onDone,
                                BackendFailure onFail) = 0;
    virtual void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Action<> onDone,
                                        BackendFailure onFail) = 0;
    virtual void GetLeaderboard(const std::string& statistic, int start, int count,
                                Action<const LeaderboardPage&> onDone, BackendFailure onFail) = 0;
    /// The rows around the logged-in player; none when the player has no score this season.
    virtual void GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                            Action<const LeaderboardPage&> onDone, BackendFailure onFail) = 0;
};

} // namespace velmora
