#pragma once

#include "services/BackendClient.h"

namespace velmora {

class Json;

/// The back end of the service host, over HTTP: each call is a POST of a JSON object to `/api/NAME`, and all but the
/// login carry the session's token. The token lives in memory only and is never logged. As the custom id and the
/// token are secrets, nothing is sent over plain HTTP except to this machine.
class HttpBackendClient : public BackendClient, public Owner {
public:
    /// The host's address, without a slash at its end. Empty fails every call.
    explicit HttpBackendClient(std::string address);

    bool IsLoggedIn() const override { return !token.empty(); }
    const std::string& PlayerId() const override { return playerId; }

    void LoginWithCustomId(const std::string& customId, bool createAccount, Action<const BackendLogin&> onDone,
                           BackendFailure onFail) override;
    void ChangeCustomId(const std::string& customId, Action<> onDone, BackendFailure onFail) override;
    void UpdateDisplayName(const std::string& name, Action<> onDone, BackendFailure onFail) override;
    void UpdateAvatarUrl(const std::string& url, Action<> onDone, BackendFailure onFail) override;
    void GetUserData(const std::vector<std::string>& keys, Action<const std::map<std::string, std::string>&> onDone,
                     BackendFailure onFail) override;
    void UpdateUserData(const std::map<std::string, std::string>& data, Action<> onDone,
                        BackendFailure onFail) override;
    void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Action<> onDone,
                                BackendFailure onFail) override;
    void GetLeaderboard(const std::string& statistic, int start, int count, Action<const LeaderboardPage&> onDone,
                        BackendFailure onFail) override;
    void GetLeaderboardAroundPlayer(const std::string& statistic, int count, Action<const LeaderboardPage&> onDone,
                                    BackendFailure onFail) override;

    /// Whether secrets may go to `address`: https anywhere, plain http only to this machine.
    static bool IsSafeForSecrets(std::string_view address);

private:
    /// `onAnswer` gets the parsed answer, an object; every other outcome goes to `onFail`.
    void Call(std::string_view name, const Json& request, Action<const Json&> onAnswer, BackendFailure onFail);

    std::string address;
    std::string token;
    std::string playerId;
};

} // namespace velmora
