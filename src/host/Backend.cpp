/*
 * Answers named calls with JSON: Answer finds the handler, parses the body, and runs the handler
 * in one store transaction under the mutex. Handlers read the request through the Member helpers,
 * which throw a Refusal for anything missing, mistyped or out of range, so a handler can check as
 * it goes and leave the undoing to the transaction. Except for login, the player is the one whom
 * the token names, never one that the request picks.
 */
#include "host/Backend.h"

#include "host/Refusal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <regex>

namespace velmora::host {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MaxIdBytes = 128;
constexpr std::size_t MaxNameBytes = 100;
constexpr std::size_t MaxUrlBytes = 512;
constexpr std::size_t MaxRecordBytes = 512 << 10;
constexpr std::size_t MaxListSize = 16;
constexpr int MaxRows = 100;
constexpr int MaxNesting = 8;
constexpr int MaxInteger = std::numeric_limits<int>::max();

// Lives for one call and only borrows the store, options, request and token. playerId stays empty
// for login, which has no player yet.
struct Call {
    PlayerStore& store;
    const HostOptions& options;
    const Json& request;
    std::string_view token;
    std::string playerId;
};

void Require(bool holds, std::string_view what)
{
    if (!holds) {
        throw Refusal(Status::BadRequest, "Bad " + std::string(what));
    }
}

Json ParseRequest(std::string_view body)
{
    // Runs during parsing, so a deeply nested body is refused before the rest of it is built.
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= MaxNesting, "nesting");
        return true;
    };
    // With exceptions off, a syntax error yields a discarded value, which is no object and fails
    // the next check. The refusal thrown by the callback still gets out.
    auto request = Json::parse(body, limitNesting, false);
    Require(request.is_object(), "JSON");
    return request;
}

const Json& Member(const Json& object, const char* name)
{
    // Has to come before the lookup, as the const operator[] must not be given a missing key.
    // contains is false for a value that is no object, so list items are covered too.
    Require(object.contains(name), name);
    return object[name];
}

/// One line of text, not empty.
std::string Line(const Json& value, std::size_t maxBytes, std::string_view what)
{
    Require(value.is_string(), what);
    auto text = value.get<std::string>();
    // Unsigned, or the bytes of non-ASCII letters could be negative and count as control
    // characters.
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    Require(!text.empty() && text.size() <= maxBytes && std::ranges::none_of(text, isControl), what);
    return text;
}

std::string LineMember(const Json& object, const char* name, std::size_t maxBytes = MaxIdBytes)
{
    return Line(Member(object, name), maxBytes, name);
}

std::int64_t IntegerMember(const Json& object, const char* name, int least, int most = MaxInteger)
{
    const auto& value = Member(object, name);
    // Compared as a double, because an unsigned number past the 64-bit signed range would wrap
    // first: 18446744073709551615 would turn into -1. 1.0 is refused, being no integer to the
    // parser.
    Require(value.is_number_integer() && value.get<double>() >= least && value.get<double>() <= most, name);
    return value.get<std::int64_t>();
}

const Json& ListMember(const Json& object, const char* name)
{
    const auto& list = Member(object, name);
    Require(list.is_array() && list.size() <= MaxListSize, name);
    return list;
}

/// The host's own avatars are kept by path alone, as its port may differ at the next start.
std::string StoredAvatarUrl(const std::string& url)
{
    static const std::regex own(R"(http://(?:127\.0\.0\.1|localhost|\[::1\])(?::\d+)?()" + std::string(AvatarPath) +
                                R"(\d+\.png))");
    std::smatch match;
    return std::regex_match(url, match, own) ? match.str(1) : url;
}

Json ToJson(const Profile& profile, const HostOptions& options)
{
    // A stored path starts with a slash, and gets the present publicUrl back in front.
    return {
        {"playerId", profile.playerId},
        {"displayName", profile.displayName},
        {"avatarUrl", profile.avatarUrl.starts_with('/') ? options.publicUrl + profile.avatarUrl : profile.avatarUrl},
        {"country", profile.country}};
}

Json ToJson(const Standings& standings, const HostOptions& options)
{
    auto entries = Json::array();
    for (const auto& entry : standings.entries) {
        auto& row = entries.emplace_back(ToJson(entry.profile, options));
        row["value"] = entry.value;
        row["position"] = entry.position;
    }
    return {{"version", standings.version}, {"entries", std::move(entries)}};
}

Json Login(const Call& call)
{
    const auto& create = Member(call.request, "createAccount");
    Require(create.is_boolean(), "createAccount");
    const auto session = call.store.Login(LineMember(call.request, "customId"), create.get<bool>(),
                                          call.options.country, call.options.sessionLifetime);
    return {{"token", session.token},
            {"expiresIn", call.options.sessionLifetime.count()},
            {"newlyCreated", session.newlyCreated},
            {"profile", ToJson(session.profile, call.options)}};
}

Json SetCustomId(const Call& call)
{
    call.store.SetCustomId(call.playerId, LineMember(call.request, "customId"), call.token);
    return Json::object();
}

Json SetDisplayName(const Call& call)
{
    call.store.SetDisplayName(call.playerId, LineMember(call.request, "displayName", MaxNameBytes));
    return Json::object();
}

Json SetAvatarUrl(const Call& call)
{
    const auto url = LineMember(call.request, "avatarUrl", MaxUrlBytes);
    // Checked on the raw text, before a host avatar is cut down to a bare path, which would fail
    // here.
    Require(url.starts_with("http://") || url.starts_with("https://"), "avatarUrl");
    call.store.SetAvatarUrl(call.playerId, StoredAvatarUrl(url));
    return Json::object();
}

Json GetUserData(const Call& call)
{
    auto data = Json::object();
    for (const auto& item : ListMember(call.request, "keys")) {
        const auto key = Line(item, MaxIdBytes, "key");
        // A key without a record is left out of the answer.
        if (auto value = call.store.ReadData(call.playerId, key)) {
            data[key] = std::move(*value);
        }
    }
    return {{"data", std::move(data)}};
}

Json SetUserData(const Call& call)
{
    const auto& data = Member(call.request, "data");
    Require(data.is_object(), "data");
    for (const auto& [key, value] : data.items()) {
        Require(value.is_string(), "record");
        const auto& record = value.get_ref<const std::string&>();
        if (record.size() > MaxRecordBytes) {
            throw Refusal(Status::TooLarge, "The record is too large");
        }
        // Earlier records of the request are written by now; if a later one is refused, the
        // transaction takes them back.
        call.store.WriteData(call.playerId, Line(key, MaxIdBytes, "key"), record);
    }
    return Json::object();
}

Json SetStatistics(const Call& call)
{
    for (const auto& update : ListMember(call.request, "statistics")) {
        std::optional<std::int64_t> version;
        if (update.contains("version")) {
            version = IntegerMember(update, "version", 0);
        }
        call.store.SetScore(call.playerId, LineMember(update, "name"), IntegerMember(update, "value", 0), version);
    }
    return Json::object();
}

Json GetLeaderboard(const Call& call)
{
    return ToJson(call.store.Page(LineMember(call.request, "statistic"), IntegerMember(call.request, "start", 0),
                                  IntegerMember(call.request, "count", 1, MaxRows)),
                  call.options);
}

Json GetLeaderboardAroundPlayer(const Call& call)
{
    return ToJson(call.store.Around(call.playerId, LineMember(call.request, "statistic"),
                                    IntegerMember(call.request, "count", 1, MaxRows)),
                  call.options);
}

using Handler = Json (*)(const Call&);

Handler FindHandler(std::string_view call)
{
    // Built once, by whichever thread comes first, and only read afterwards, so the lookup needs
    // no lock. The keys point at literals, which last for the run.
    static const std::map<std::string_view, Handler> handlers = {
        {"login", Login},
        {"set-custom-id", SetCustomId},
        {"set-display-name", SetDisplayName},
        {"set-avatar-url", SetAvatarUrl},
        {"get-user-data", GetUserData},
        {"set-user-data", SetUserData},
        {"set-statistics", SetStatistics},
        {"get-leaderboard", GetLeaderboard},
        {"get-leaderboard-around-player", GetLeaderboardAroundPlayer},
    };
    const auto found = handlers.find(call);
    if (found == handlers.end()) {
        throw Refusal(Status::NotFound, "No such call");
    }
    return found->second;
}

} // namespace

// The parameter has been moved from when the store is made, hence this->options, which is declared
// before the store and so is ready.
Backend::Backend(HostOptions options) : options(std::move(options)), store(this->options.dataFolder) {}

std::string Backend::Answer(std::string_view name, std::string_view token, std::string_view body)
{
    const auto handler = FindHandler(name);
    // Done ahead of the lock, so a bad body does not hold up other calls.
    const auto request = ParseRequest(body);

    std::string answer;
    const std::scoped_lock lock(mutex);
    store.Transact([&] {
        Call call{store, options, request, token};
        if (handler != Login) {
            call.playerId = store.Authenticate(token);
            // The request may leave its playerId out, but one that is there has to match the
            // token's.
            if (request.contains("playerId") && LineMember(request, "playerId") != call.playerId) {
                throw Refusal(Status::Forbidden, "That is another player");
            }
        }
        // dump throws on text that is not valid UTF-8; inside the transaction, that undoes the
        // call as well.
        answer = handler(call).dump();
    });
    return answer;
}

} // namespace velmora::host
