/*
 * Turns each back-end operation into a JSON request and its answer into the game's types. Every
 * operation goes through `Call`, which refuses what cannot or must not be sent, adds the session's
 * token, and sorts the outcome into an answer or a `BackendError`. A login has to succeed first,
 * since it stores the token and player id that the other calls use. A 401 ends the session by
 * clearing the token, while the player id stays until the next login replaces it.
 */
#include "services/HttpBackendClient.h"

#include "engine/assets/Json.h"
#include "engine/net/WebRequest.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace velmora {
namespace {

/// The host's answers are small: at most a hundred rows, or one record of 512 KiB.
constexpr std::uint64_t MaxAnswerBytes = std::uint64_t{1} << 20;
constexpr double CallTimeout = 20;
constexpr int Unauthorized = 401;

BackendProfile ReadProfile(const Json& json)
{
    return {json["playerId"].AsString(), json["displayName"].AsString(), json["avatarUrl"].AsString(),
            json["country"].AsString()};
}

// Rows without a text for `playerId` are dropped, so a page may hold fewer entries than the host
// sent. Each position is read from its row and not counted here, so a dropped row does not shift
// the ranks after it.
LeaderboardPage ReadPage(const Json& json)
{
    LeaderboardPage page{json["version"].AsInt64()};
    for (const auto& row : json["entries"].Items()) {
        if (row.IsObject() && row["playerId"].IsString()) {
            page.entries.push_back({ReadProfile(row), row["value"].AsInt64(), row["position"].AsInt64()});
        }
    }
    return page;
}

// Also called for an HTTP success whose body was not a JSON object, hence the `Success` case. A
// refusal with 404 gives code 1039, status 404 and up to 200 bytes of the body; a host that cannot
// be reached gives code 2 and status 0.
BackendError Failure(const HttpResponse& response)
{
    if (response.result == WebResult::ProtocolError) {
        // The host explains a refusal in one short line of plain text.
        return {BackendError::GenericError, response.body.substr(0, 200), response.status};
    }
    if (response.result == WebResult::Success) {
        return {BackendError::GenericError, "The back end's answer cannot be read", response.status};
    }
    return {BackendError::ConnectionError, std::string(ToString(response.result)), 0};
}

} // namespace

// The address is not checked here; an unsuitable one shows when the first call fails.
HttpBackendClient::HttpBackendClient(std::string given) : address(std::move(given)) {}

bool HttpBackendClient::IsSafeForSecrets(std::string_view url)
{
    return IsWebAddress(url) && (url.starts_with("https://") || IsLoopbackAddress(url));
}

// The checks run from the network to the address to the session, and the first that fails runs
// `onFail` before this returns, with nothing sent.
void HttpBackendClient::Call(std::string_view name, const Json& request, Action<const Json&> onAnswer,
                             BackendFailure onFail)
{
    // The login is what obtains the token, so it neither needs one nor sends one.
    const bool isLogin = name == "login";
    // An empty address is reported just like a missing network, so callers need only one way of
    // handling play without a back end.
    if (!Device::Current().IsNetworkReachable() || address.empty()) {
        onFail(BackendError{BackendError::ConnectionError, "No network"});
        return;
    }
    // Comes before the request is built, as the body may hold the custom id and the header holds
    // the token.
    if (!IsSafeForSecrets(address)) {
        Log::Error("The back end must be reached over https, or on this machine");
        onFail(BackendError{BackendError::GenericError, "Unsafe address"});
        return;
    }
    // Carries the same status as the host's own 401, so callers can treat a missing session and an
    // ended one alike.
    if (!isLogin && token.empty()) {
        onFail(BackendError{BackendError::GenericError, "Not logged in", Unauthorized});
        return;
    }
    HttpRequest http{.url = address + "/api/" + std::string(name),
                     .method = HttpRequest::Method::Post,
                     .body = request.Dump(),
                     .headers = {{"Content-Type", "application/json"}},
                     .maxBytes = MaxAnswerBytes,
                     .timeout = CallTimeout};
    if (!isLogin) {
        http.headers.emplace_back("Authorization", "Bearer " + token);
    }
    // `sentWith` remembers the token of this request, because a refusal may arrive after a new
    // login. If a call sent with token A gets its 401 once B is in place, the two differ and B is
    // kept; without the comparison the late answer would end the new session.
    WebRequest::Send(std::move(http), {this, [this, sentWith = token, onAnswer, onFail](HttpResponse& response) {
                                           if (response.status == Unauthorized && token == sentWith) {
                                               // The session has ended: the next login starts another.
                                               token.clear();
                                           }
                                           auto answer =
                                               response.Succeeded() ? Json::Parse(response.body) : std::nullopt;
                                           // An answer that parses but is not an object, such as a
                                           // list, fails too, so the operations' handlers can look
                                           // up members straight away.
                                           if (answer && answer->IsObject()) {
                                               onAnswer(*answer);
                                           } else {
                                               onFail(Failure(response));
                                           }
                                       }});
}

void HttpBackendClient::LoginWithCustomId(const std::string& customId, bool createAccount,
                                          Action<const BackendLogin&> onDone, BackendFailure onFail)
{
    const Json request(Json::Object{{"customId", customId}, {"createAccount", createAccount}});
    Call("login", request,
         {this,
          [this, onDone, onFail](const Json& answer) {
              auto login = BackendLogin{answer["newlyCreated"].AsBool(), ReadProfile(answer["profile"])};
              // Checked before anything is stored: a login whose answer lacks the token or the
              // player id fails and leaves the earlier token and id as they were.
              if (!answer["token"].IsString() || login.profile.playerId.empty()) {
                  onFail(BackendError{BackendError::GenericError, "The login's answer cannot be read"});
                  return;
              }
              // Both are set before `onDone`, so that its action can make further calls at once.
              token = answer["token"].AsString();
              playerId = login.profile.playerId;
              onDone(login);
          }},
         onFail);
}

// Nothing is read from the answer, but it must still be a JSON object: any other body goes to
// `onFail`, even with an HTTP success. The same holds for the other calls that only change
// something. The token is kept, so the session goes on under the new id.
void HttpBackendClient::ChangeCustomId(const std::string& customId, Action<> onDone, BackendFailure onFail)
{
    Call("set-custom-id", Json(Json::Object{{"customId", customId}}), {this, [onDone](const Json&) { onDone(); }},
         onFail);
}

void HttpBackendClient::UpdateDisplayName(const std::string& name, Action<> onDone, BackendFailure onFail)
{
    Call("set-display-name", Json(Json::Object{{"displayName", name}}), {this, [onDone](const Json&) { onDone(); }},
         onFail);
}

void HttpBackendClient::UpdateAvatarUrl(const std::string& url, Action<> onDone, BackendFailure onFail)
{
    Call("set-avatar-url", Json(Json::Object{{"avatarUrl", url}}), {this, [onDone](const Json&) { onDone(); }}, onFail);
}

void HttpBackendClient::GetUserData(const std::vector<std::string>& keys,
                                    Action<const std::map<std::string, std::string>&> onDone, BackendFailure onFail)
{
    Call("get-user-data", Json(Json::Object{{"keys", Json::ArrayOf(keys)}}),
         {this,
          [onDone](const Json& answer) {
              std::map<std::string, std::string> data;
              // Values that are not texts are left out, and so are keys that the host did not
              // return; callers must expect gaps. The map is local, so the reference passed to
              // `onDone` ends with that call.
              for (const auto& [key, value] : answer["data"].Members()) {
                  if (value.IsString()) {
                      data.emplace(key, value.AsString());
                  }
              }
              onDone(data);
          }},
         onFail);
}

void HttpBackendClient::UpdateUserData(const std::map<std::string, std::string>& data, Action<> onDone,
                                       BackendFailure onFail)
{
    Json::Object members;
    for (const auto& [key, value] : data) {
        members.emplace_back(key, value);
    }
    Call("set-user-data", Json(Json::Object{{"data", Json(std::move(members))}}),
         {this, [onDone](const Json&) { onDone(); }}, onFail);
}

void HttpBackendClient::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Action<> onDone,
                                               BackendFailure onFail)
{
    Json::Array list;
    for (const auto& update : updates) {
        Json item(Json::Object{{"name", update.name}, {"value", update.value}});
        // Without a version the member is left out altogether, not sent as null or 0, so the host
        // can tell "current" from a version that was named.
        if (update.version) {
            item.Set("version", *update.version);
        }
        list.push_back(std::move(item));
    }
    Call("set-statistics", Json(Json::Object{{"statistics", Json(std::move(list))}}),
         {this, [onDone](const Json&) { onDone(); }}, onFail);
}

void HttpBackendClient::GetLeaderboard(const std::string& statistic, int start, int count,
                                       Action<const LeaderboardPage&> onDone, BackendFailure onFail)
{
    Call("get-leaderboard", Json(Json::Object{{"statistic", statistic}, {"start", start}, {"count", count}}),
         {this, [onDone](const Json& answer) { onDone(ReadPage(answer)); }}, onFail);
}

void HttpBackendClient::GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                   Action<const LeaderboardPage&> onDone, BackendFailure onFail)
{
    // `playerId` comes from the last successful login. Before any login it is empty, but `Call`
    // then stops at the missing token and the request is not sent.
    Call("get-leaderboard-around-player",
         Json(Json::Object{{"statistic", statistic}, {"count", count}, {"playerId", playerId}}),
         {this, [onDone](const Json& answer) { onDone(ReadPage(answer)); }}, onFail);
}

} // namespace velmora
