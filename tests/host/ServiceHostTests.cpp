/*
 * Starts a real ServiceHost on temporary folders and checks its answers over loopback HTTP: files,
 * configuration, accounts, leaderboards, refusals, deadlines and locking. The fixture starts a
 * host before each test; a test that needs other options changes them and calls Restart, since a
 * running host was built from the former ones. Login and Score go through Call, which expects
 * success, while refusals are checked through Post. Tests about timing or split requests use raw
 * sockets from Connect and read them with ListenUntilClosed.
 */
#include "host/PlayerStore.h"
#include "host/ServiceHost.h"
#include "platform/Device.h"
#include "platform/Digest.h"
#include "platform/Files.h"
#include "platform/linux/LockedDataFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>

#include <fstream>
#include <future>
#include <thread>

namespace velmora {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using testing::HasSubstr;

// Returns a blocking socket that the caller must close. A failed connection is recorded as a test
// failure, but the socket is returned all the same.
int Connect(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return socket;
}

struct Heard {
    /// What each connection received before the host closed it.
    std::vector<std::string> bytes;
    std::size_t closed = 0;
    // The two times start at opposite extremes, so the first closing replaces both. They mean
    // nothing while closed is 0.
    SteadyClock::time_point firstClosed = SteadyClock::time_point::max();
    SteadyClock::time_point lastClosed = SteadyClock::time_point::min();
};

/// Reads every connection until the host closes it, or until `until`.
Heard ListenUntilClosed(const std::vector<int>& sockets, SteadyClock::time_point until)
{
    Heard heard{.bytes = std::vector<std::string>(sockets.size())};
    std::vector<pollfd> open;
    for (const int socket : sockets) {
        open.push_back({.fd = socket, .events = POLLIN});
    }
    std::array<char, 4096> chunk{};
    while (heard.closed < sockets.size() && SteadyClock::now() < until) {
        // Waits at most 50 ms, so that the loop looks at the deadline again even when no
        // connection stirs.
        if (poll(open.data(), open.size(), 50) <= 0) {
            continue;
        }
        for (std::size_t i = 0; i < open.size(); ++i) {
            // Only sockets that poll reported are read, so a silent one cannot block the others.
            // The -1 stands for nothing read.
            const auto got = open[i].revents != 0 ? recv(open[i].fd, chunk.data(), chunk.size(), 0) : -1;
            if (got > 0) {
                heard.bytes[i].append(chunk.data(), static_cast<std::size_t>(got));
            } else if (open[i].revents != 0) {
                // An end of stream and a read error both count as closed. poll skips negative
                // descriptors and clears their revents, so the entry is not counted twice and the
                // others keep their index. The socket itself stays open for the caller to close.
                open[i].fd = -1;
                ++heard.closed;
                heard.firstClosed = std::min(heard.firstClosed, SteadyClock::now());
                heard.lastClosed = std::max(heard.lastClosed, SteadyClock::now());
            }
        }
    }
    return heard;
}

class ServiceHostTest : public testing::Test {
protected:
    ServiceHostTest() { Restart(); }

    ~ServiceHostTest() override
    {
        // The host works inside root, so it has to stop before the folder is removed.
        service.reset();
        std::filesystem::remove_all(root);
    }

    void Restart()
    {
        // The old host must be gone first, because a second one on the same data folder is
        // refused.
        service.reset();
        service.emplace(options);
    }

    void Put(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories((root / name).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the next request.
        std::ofstream(root / name) << bytes;
    }

    httplib::Response Get(const std::string& path) { return Received(httplib::Client(service->Url()).Get(path)); }

    httplib::Response Post(const std::string& call, const std::string& token, const std::string& body)
    {
        // A client of its own for each call keeps connections apart, which lets Score run on
        // several threads at once.
        httplib::Client client(service->Url());
        client.set_bearer_token_auth(token);
        return Received(client.Post("/api/" + call, body, "application/json"));
    }

    // For calls that must succeed. A body that is not JSON makes the parser throw, which ends the
    // test.
    Json Call(const std::string& call, const std::string& token, const Json& request)
    {
        const auto response = Post(call, token, request.dump());
        EXPECT_EQ(response.status, 200) << call << ": " << response.body;
        return Json::parse(response.body);
    }

    Json Login(const std::string& id) { return Call("login", "", {{"customId", id}, {"createAccount", true}}); }

    // Uses the id as display name too, so that boards can be read by name. A second call with the
    // same id logs in to the same account, opens a further session and sends the new points.
    std::string Score(const std::string& id, int points)
    {
        const std::string token = Login(id)["token"];
        Call("set-display-name", token, {{"displayName", id}});
        Call("set-statistics", token, {{"statistics", {{{"name", "lb_iq"}, {"value", points}}}}});
        return token;
    }

    Json Top(const std::string& token)
    {
        return Call("get-leaderboard", token, {{"statistic", "lb_iq"}, {"start", 0}, {"count", 100}});
    }

    Json Around(const std::string& token)
    {
        return Call("get-leaderboard-around-player", token, {{"statistic", "lb_iq"}, {"count", 3}});
    }

    Json Record(const std::string& token) { return Call("get-user-data", token, {{"keys", {"playerData"}}})["data"]; }

    // Flattens a board to text such as "0ann 1bo ", so one comparison covers the places, the names
    // and the number of rows.
    static std::string Order(const Json& board)
    {
        std::string order;
        for (const auto& row : board["entries"]) {
            order += row["position"].dump() + row["displayName"].get<std::string>() + " ";
        }
        return order;
    }

    // A request without an answer becomes a default response, so it fails the caller's status
    // check and no empty result is dereferenced.
    static httplib::Response Received(const httplib::Result& result) { return result ? *result : httplib::Response(); }

    // Stands before options, whose initialiser uses it, since members are initialised in order of
    // declaration.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("velmora-" + Digest::RandomToken(8));
    HostOptions options{
        .dataFolder = root / "data", .assetFolder = root / "assets", .flagFolder = root / "flags", .country = "SE"};
    // Optional, so that a test can stop the host at a chosen moment.
    std::optional<ServiceHost> service;
};

TEST_F(ServiceHostTest, ServesItsFoldersAndNothingOutsideThem)
{
    Put("assets/content/abc-1", "level");
    Put("assets/avatars/3.png", "fox");
    Put("flags/se.png", "cross");
    // Lies beside the content folder, one step above what "/abc-1" is served from.
    Put("assets/secret", "secret");

    EXPECT_EQ(Get("/abc-1").body, "level");
    EXPECT_EQ(Get("/Live/ShareResource/Avatar/3.png").body, "fox");
    EXPECT_EQ(Get("/flags/se.png").body, "cross");
    EXPECT_EQ(Get("/api/country").body, R"({"country":"SE"})");
    for (const char* path : {"/", "/missing", "/../secret", "/..%2Fsecret", "/abc-1%00", "/flags/../assets/secret"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
    // After the first slash an absolute path remains. Joining that to a folder with
    // std::filesystem would discard the folder.
    EXPECT_EQ(Get("/" + (root / "assets/secret").string()).status, 404);
}

TEST_F(ServiceHostTest, OperatorsConfigurationOverridesTheShippedOneAtOnce)
{
    Put("assets/remote-config.json", R"({"a":1,"b":2})");
    EXPECT_EQ(Get("/api/remote-config").body, R"({"a":1,"b":2})");
    // The files merge key by key: b is replaced while a keeps its shipped value. No restart comes
    // between, so the host must notice the new file itself.
    Put("data/remote-config.json", R"({"b":3})");
    EXPECT_EQ(Get("/api/remote-config").body, R"({"a":1,"b":3})");
    // A broken override is an error, not a silent return to the shipped values.
    Put("data/remote-config.json", R"({"b":)");
    EXPECT_EQ(Get("/api/remote-config").status, 500);
}

TEST_F(ServiceHostTest, AccountSurvivesAMoveToAnotherPortAndKeepsNoSecretInTheClear)
{
    const std::string avatar = "/Live/ShareResource/Avatar/4.png";
    const auto first = Login("my-device-id");
    const std::string token = first["token"];
    EXPECT_EQ(first["newlyCreated"], true);
    // The quote would end an SQL string if the name were pasted into a statement.
    Call("set-display-name", token, {{"displayName", "O'Hara'); --"}});
    Call("set-avatar-url", token, {{"avatarUrl", service->Url() + avatar}});
    Call("set-user-data", token, {{"data", {{"playerData", "levels"}}}});

    const int formerPort = service->Port();
    // A restart may land on the same port again. Only a different one shows that the avatar
    // address, stored with the old port, comes back with the new one.
    while (service->Port() == formerPort) {
        Restart();
    }

    const auto second = Login("my-device-id");
    EXPECT_EQ(second["newlyCreated"], false);
    EXPECT_EQ(second["profile"], Json({{"playerId", first["profile"]["playerId"]},
                                       {"displayName", "O'Hara'); --"},
                                       {"avatarUrl", service->Url() + avatar},
                                       {"country", "SE"}}));
    EXPECT_EQ(Record(second["token"])["playerData"], "levels");
    EXPECT_TRUE(Record(Login("stranger")["token"]).empty());
    // Looks through the stored bytes themselves, as both the custom id and the session token would
    // let their holder in.
    for (const auto& file : Files::List(options.dataFolder)) {
        const auto bytes = Files::Read(file).value();
        EXPECT_EQ(bytes.find("my-device-id"), std::string::npos);
        EXPECT_EQ(bytes.find(token), std::string::npos);
    }
}

TEST_F(ServiceHostTest, AnAccountMovedToANewCustomIdNoLongerAnswersToTheOldOne)
{
    const auto old = Login("old-device-id");
    const std::string token = old["token"];
    // A second session on the same account, which must end when the first one changes the id.
    const std::string otherSession = Login("old-device-id")["token"];
    Call("set-user-data", token, {{"data", {{"playerData", "levels"}}}});
    Login("someone-else");
    EXPECT_EQ(Post("set-custom-id", token, R"({"customId":"someone-else"})").status, 409);

    Call("set-custom-id", token, {{"customId", "new-secret"}});
    EXPECT_EQ(Record(token)["playerData"], "levels") << "the session that moved it goes on";
    EXPECT_EQ(Post("get-user-data", otherSession, R"({"keys":["playerData"]})").status, 401);
    // Without createAccount an unknown id gives 404; with it, the login would make a new account
    // and hide the result.
    EXPECT_EQ(Post("login", "", R"({"customId":"old-device-id","createAccount":false})").status, 404);
    const auto moved = Login("new-secret");
    EXPECT_EQ(moved["newlyCreated"], false);
    EXPECT_EQ(moved["profile"]["playerId"], old["profile"]["playerId"]);
    EXPECT_EQ(Record(moved["token"])["playerData"], "levels");
}

TEST_F(ServiceHostTest, RanksPlayersUntilANewSeasonBegins)
{
    const auto ann = Score("ann", 10);
    Score("bo", 30);
    const auto cy = Score("cy", 30);
    const auto di = Score("di", 20);
    Score("ann", 50);
    EXPECT_EQ(Order(Top(ann)), "0ann 1bo 2cy 3di ");
    // A window of three starts one place above the player, but not above place 0. Ann at 0 gets 0
    // to 2, cy at 2 gets 1 to 3, and di at 3 gets only 2 and 3, because the board ends there.
    EXPECT_EQ(Order(Around(ann)), "0ann 1bo 2cy ");
    EXPECT_EQ(Order(Around(cy)), "1bo 2cy 3di ");
    EXPECT_EQ(Order(Around(di)), "2cy 3di ");

    // Places follow the changes made after the first look, and a refused change moves nobody.
    Score("di", 40);
    const auto ed = Score("ed", 30);
    EXPECT_EQ(Order(Around(di)), "0ann 1di 2bo ");
    EXPECT_EQ(Order(Around(ed)), "3cy 4ed ");
    // The first entry is valid and the second names a wrong version. The call must be refused as a
    // whole, so ed keeps 30 and does not rise to 99.
    EXPECT_EQ(Post("set-statistics", ed,
                   R"({"statistics":[{"name":"lb_iq","value":99},{"name":"lb_iq","value":1,"version":7}]})")
                  .status,
              409);
    EXPECT_EQ(Order(Around(ed)), "3cy 4ed ");
    EXPECT_EQ(Order(Top(ann)), "0ann 1di 2bo 3cy 4ed ");

    // Opens the same store beside the running host, which must see the new season without a
    // restart. The version goes from 0 to 1, so a score sent for version 0 is refused.
    host::PlayerStore(options.dataFolder).StartSeason("lb_iq");
    EXPECT_EQ(Post("set-statistics", ann, R"({"statistics":[{"name":"lb_iq","value":60,"version":0}]})").status, 409);
    // Di's 5 counts although it is below the former 40, and it is the only row until others score
    // again.
    Score("di", 5);
    EXPECT_EQ(Top(ann)["version"], 1);
    EXPECT_EQ(Order(Top(ann)), "0di ");
    EXPECT_EQ(Order(Around(ann)), "");
}

TEST_F(ServiceHostTest, RefusedCallsChangeNothing)
{
    const auto token = Score("ann", 10);
    const auto other = Login("bo")["profile"]["playerId"];
    const auto before = Top(token);
    // The tiny playerData travels with the oversized z, so a refusal that still stored the first
    // key would show in the last check.
    const auto record = [](std::size_t size) {
        return Json{{"data", {{"playerData", "x"}, {"z", std::string(size, 'x')}}}}.dump();
    };

    EXPECT_EQ(Post("set-display-name", "", R"({"displayName":"eve"})").status, 401);
    EXPECT_EQ(Post("set-display-name", "guess", R"({"displayName":"eve"})").status, 401);
    // These go out with ann's valid token, so the status comes from the call and its body. Some
    // sit just past a limit, such as a count of 101, where Top asks for 100 and gets it. The
    // statistics list with a good entry before the 7 must not store the 99.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"login", R"({"customId":"new","createAccount":false})", 404},
        {"get-user-data", Json{{"playerId", other}, {"keys", {"playerData"}}}.dump(), 403},
        {"set-display-name", Json{{"playerId", other}, {"displayName", "eve"}}.dump(), 403},
        {"set-display-name", "{", 400},
        {"set-display-name", std::string(100'000, '['), 400},
        {"set-display-name", R"({"displayName":"a\nb"})", 400},
        {"set-display-name", Json{{"displayName", std::string(101, 'x')}}.dump(), 400},
        {"set-avatar-url", R"({"avatarUrl":"file:///etc/passwd"})", 400},
        {"set-statistics", R"({"statistics":[{"name":"lb_iq","value":99},7]})", 400},
        {"set-statistics", R"({"statistics":[{"name":"lb_iq","value":4294967296}]})", 400},
        {"set-statistics", R"({"statistics":[{"name":"other","value":1}]})", 404},
        {"get-leaderboard", R"({"statistic":"lb_iq","start":0,"count":101})", 400},
        {"set-user-data", record(600'000), 413},
        {"set-user-data", record(2'000'000), 413},
    };
    // The message shows 80 characters at most, since some bodies run to two million.
    for (const auto& [call, body, status] : cases) {
        EXPECT_EQ(Post(call, token, body).status, status) << call << " " << body.substr(0, 80);
    }
    EXPECT_EQ(
        Received(
            httplib::Client(service->Url()).Post("/api/login", {{"Content-Encoding", "gzip"}}, "", "application/json"))
            .status,
        411);

    EXPECT_EQ(Top(token), before);
    EXPECT_TRUE(Record(token).empty());
}

TEST_F(ServiceHostTest, SessionExpires)
{
    // With no lifetime, the token from the login has already run out when the next call brings it.
    options.sessionLifetime = 0s;
    Restart();
    EXPECT_EQ(Post("get-user-data", Login("ann")["token"], R"({"keys":[]})").status, 401);
}

TEST_F(ServiceHostTest, ServesManyClientsAtOnce)
{
    std::vector<std::future<std::string>> clients;
    for (int i = 0; i < 50; ++i) {
        clients.push_back(std::async(std::launch::async, [this, i] { return Score(std::to_string(i), i); }));
    }
    // Waits for the whole group first; otherwise the board could be read while later players are
    // still scoring. The 50 rows fit within the 100 that Top asks for.
    for (auto& client : clients) {
        client.wait();
    }
    EXPECT_EQ(Top(clients.front().get())["entries"].size(), clients.size());
}

TEST_F(ServiceHostTest, HoldsItsPortAloneAndStopsWithoutWaitingForASilentClient)
{
    options.port = service->Port();
    // A different data folder leaves the port as the reason for the refusal, not the lock on the
    // folder.
    options.dataFolder = root / "other";
    EXPECT_THROW(ServiceHost{options}, std::runtime_error);

    // Connects and sends nothing, so the host has a request that does not begin when it is told to
    // stop.
    const int silent = Connect(options.port);
    EXPECT_EQ(Get("/api/country").status, 200);

    const auto start = std::chrono::steady_clock::now();
    service.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "It waited for the read timeout";
    close(silent);
}

TEST_F(ServiceHostTest, SlowCallersDelayNobodyAndAreCutAtTheirDeadline)
{
    constexpr int Drippers = 200;
    constexpr auto Deadline = 2s;
    options.requestDeadline = Deadline;
    Restart();
    // The server starts each caller's clock when it takes the connection, somewhere between these two times.
    const auto connecting = SteadyClock::now();
    std::vector<int> drippers;
    for (int i = 0; i < Drippers; ++i) {
        drippers.push_back(Connect(service->Port()));
    }
    const auto opened = SteadyClock::now();
    // Atomic, because the sending thread reads it while this one sets it.
    std::atomic<bool> done = false;
    std::thread drip([&] {
        // No blank line ends the headers, so the request stays unfinished. Its 135 bytes at 50 ms
        // each take at least 6.75 s, well beyond the deadline of 2 s.
        const std::string head = "GET /api/country HTTP/1.1\r\nX-Slow: " + std::string(100, 'z');
        for (std::size_t at = 0; at < head.size() && !done; ++at) {
            for (const int socket : drippers) {
                // The host closes these connections while the loop still runs. The flags keep a
                // closed one from raising SIGPIPE and a full one from blocking the rest, and the
                // result is dropped because failures are expected.
                std::ignore = send(socket, &head[at], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            std::this_thread::sleep_for(50ms);
        }
    });

    httplib::Client client(service->Url());
    client.set_read_timeout(1s);
    for (int i = 0; i < 10; ++i) {
        const auto start = SteadyClock::now();
        EXPECT_EQ(Received(client.Get("/api/country")).status, 200) << "beside " << Drippers << " slow callers";
        EXPECT_LT(SteadyClock::now() - start, 500ms);
        std::this_thread::sleep_for(50ms);
    }

    const auto heard = ListenUntilClosed(drippers, opened + Deadline + 3s);
    EXPECT_EQ(heard.closed, drippers.size()) << "Slow callers kept their connections";
    for (const auto& bytes : heard.bytes) {
        EXPECT_THAT(bytes, HasSubstr("408 Request Timeout"));
    }
    // Measured from the earliest possible start, no caller may be cut before 1.9 s. Measured from
    // the latest, the last must be gone within 4 s.
    EXPECT_GT(heard.firstClosed - connecting, Deadline - 100ms);
    EXPECT_LT(heard.lastClosed - opened, Deadline + 2s);
    // The thread must end before the sockets close, or it could send to a descriptor number that
    // has been given out again. A thread still joinable at its destruction would also end the
    // program.
    done = true;
    drip.join();
    for (const int socket : drippers) {
        close(socket);
    }
}

TEST_F(ServiceHostTest, ARequestThatComesInPiecesIsAnsweredWhole)
{
    const std::string body = R"({"customId":"ann","createAccount":true})";
    for (const bool asksToContinue : {false, true}) {
        const int socket = Connect(service->Port());
        // The cuts fall inside the name Content-Length and inside the JSON body, so the host has
        // to join both headers and body.
        const std::vector<std::string> pieces = {
            "POST /api/login HTTP/1.1\r\nHost: here\r\nContent-",
            fmt::format("Length: {}\r\n{}\r\n", body.size(), asksToContinue ? "Expect: 100-continue\r\n" : ""),
            body.substr(0, 10), body.substr(10)};
        for (const auto& piece : pieces) {
            // The pause makes it likely that the pieces arrive one by one and not as a single
            // read.
            std::this_thread::sleep_for(20ms);
            // The third piece is the first of the body, which a client that sent Expect holds back
            // until the interim answer comes.
            if (asksToContinue && &piece == &pieces[2]) {
                std::array<char, 64> interim{};
                const auto got = recv(socket, interim.data(), interim.size(), 0);
                // A failed recv gives -1, which as a length would be huge; the maximum turns it
                // into an empty text.
                EXPECT_EQ(std::string_view(interim.data(), std::max<ssize_t>(got, 0)), "HTTP/1.1 100 Continue\r\n\r\n");
            }
            ASSERT_EQ(send(socket, piece.data(), piece.size(), MSG_NOSIGNAL), static_cast<ssize_t>(piece.size()));
        }
        const auto answer = ListenUntilClosed({socket}, SteadyClock::now() + 2s).bytes.front();
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
        EXPECT_THAT(answer, HasSubstr(R"("token":)"));
        close(socket);
    }
}

TEST_F(ServiceHostTest, ASecondHostOnItsFolderIsRefusedUntilTheFirstStops)
{
    auto second = options;
    // Caught by hand, because EXPECT_THROW would not let the message be examined.
    try {
        const ServiceHost refused(second);
        ADD_FAILURE() << "Two hosts serve one database";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("Another service host"), HasSubstr(options.dataFolder.string())));
    }
    service.reset();
    // The temporary host is destroyed at the end of the statement, so the folder is free again.
    EXPECT_NO_THROW(ServiceHost{second});

    // The game holds its own folder apart from the host's, whether the host keeps to host/ in it or not.
    const LockedDataFolder game(DeviceOptions{.dataDir = root / "game"});
    for (const auto& folder : {root / "game", root / "game" / "host"}) {
        second.dataFolder = folder;
        EXPECT_NO_THROW(ServiceHost{second}) << folder;
    }
}

} // namespace
} // namespace velmora
