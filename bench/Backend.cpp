/*
 * Three benchmarks time and stress the service host over loopback HTTP and report their results
 * through `ReportFigure`. The first seeds a leaderboard straight through the store, then times
 * reads and lets many clients write and read at once. The second times ordinary calls while raw
 * sockets drip unfinished requests. The third runs the host as a child process, kills it during
 * writes and compares what was acknowledged with what the store holds. Each works in a temporary
 * folder that must outlive the host or store opened on it.
 */
#include "Figure.h"
#include "host/PlayerStore.h"
#include "host/ServiceHost.h"
#include "platform/Digest.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int Players = 100'000;
constexpr int Samples = 300;
constexpr int Clients = 50;
constexpr int CallsPerClient = 20;
constexpr int SlowCallers = 200;

// Only picks a random name; whoever uses the path creates it. Declare it before a host or store on
// the same path: locals are destroyed in reverse order, so the files are deleted after their user
// is gone.
struct Folder {
    fs::path path = fs::temp_directory_path() / ("velmora-bench-" + Digest::RandomToken(8));
    ~Folder() { fs::remove_all(path); }
};

// Logs in, creating the account if needed, and returns the token for later calls. The result is
// empty when there is no answer or a status other than 200.
std::string Token(httplib::Client& client, const std::string& customId)
{
    const auto answer =
        client.Post("/api/login", Json{{"customId", customId}, {"createAccount", true}}.dump(), "application/json");
    return answer && answer->status == 200 ? Json::parse(answer->body)["token"].get<std::string>() : "";
}

/// Milliseconds that 99 of 100 calls stay within.
double P99(std::vector<double> times)
{
    // `times` is a copy, so the caller's order stays as it was. It must not be empty. With 300
    // samples the index is 297, which leaves two slower calls above it; with 100 it is 99, the
    // slowest call itself.
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

/// A host with 100,000 players on its leaderboard: the top and the rows around a player, and 50 clients at once.
void BackendUnderLoad(benchmark::State& state)
{
    const Folder folder;
    {
        // The inner block closes this store before the host below opens the same folder.
        host::PlayerStore store(folder.path);
        store.Transact([&] {
            for (int i = 0; i < Players; ++i) {
                const auto session =
                    store.Login("bench-player-" + std::to_string(i), true, "US", std::chrono::hours(1));
                store.SetDisplayName(session.profile.playerId, "Player " + std::to_string(i));
                // 7919 shares no factor with 50,000, so each score from 0 to 49,999 goes to
                // exactly two players, `i` and `i + 50,000`. Player 7, for example, gets 55,433 %
                // 50,000 = 5,433. The largest product, about 792 million, still fits an int.
                store.SetScore(session.profile.playerId, host::PlayerStore::PointsStatistic, (i * 7919) % 50'000,
                               std::nullopt);
            }
        });
    }
    const ServiceHost host(HostOptions{.dataFolder = folder.path, .assetFolder = folder.path});
    httplib::Client client(host.Url());
    client.set_keep_alive(true);
    const auto token = Token(client, "bench-player-" + std::to_string(Players / 2));
    client.set_bearer_token_auth(token);

    std::vector<double> top;
    std::vector<double> around;
    for ([[maybe_unused]] auto round : state) {
        for (int i = 0; i < Samples; ++i) {
            // The two calls alternate, so that a slow spell of the machine falls on both figures
            // rather than on one.
            for (auto* times : {&top, &around}) {
                const bool isTop = times == &top;
                const auto start = std::chrono::steady_clock::now();
                const auto answer =
                    isTop ? client.Post("/api/get-leaderboard", R"({"statistic":"lb_iq","start":0,"count":100})",
                                        "application/json")
                          : client.Post("/api/get-leaderboard-around-player", R"({"statistic":"lb_iq","count":5})",
                                        "application/json");
                // Taken before the status is looked at, so the time covers the request and the
                // whole answer but not the checks.
                const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
                if (!answer || answer->status != 200) {
                    state.SkipWithError("a leaderboard call failed");
                    return;
                }
                times->push_back(spent.count());
            }
        }
    }
    ReportFigure(Area::Leaderboard, "The top 100 of 100,000 players, p99", P99(top), 20, "ms");
    ReportFigure(Area::Leaderboard, "The rows around a player of 100,000, p99", P99(around), 20, "ms");

    std::atomic<int> errors = 0;
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c) {
        // `c` is copied because the loop goes on changing it; the host and `errors` are captured
        // by reference and outlive the threads, which are joined below.
        clients.emplace_back([&, c] {
            httplib::Client own(host.Url());
            const auto mine = Token(own, "bench-client-" + std::to_string(c));
            own.set_bearer_token_auth(mine);
            for (int call = 0; call < CallsPerClient; ++call) {
                // The extra braces make the value a list of one object:
                // {"statistics":[{"name":"lb_iq","value":0}]} for the first call.
                const auto body = Json{{"statistics", {{{"name", "lb_iq"}, {"value", call}}}}}.dump();
                const auto write = own.Post("/api/set-statistics", body, "application/json");
                const auto read = own.Post("/api/get-leaderboard-around-player", R"({"statistic":"lb_iq","count":5})",
                                           "application/json");
                // A round counts once even if both its calls fail, and a client without a token
                // fails all of its 20 rounds. The figure therefore runs from 0 to 1,000.
                errors += (mine.empty() || !write || write->status != 200 || !read || read->status != 200) ? 1 : 0;
            }
        });
    }
    for (auto& thread : clients) {
        thread.join();
    }
    ReportFigure(Area::Leaderboard, "Failed calls of 50 clients at once", errors, 0, "calls");
}
BENCHMARK(BackendUnderLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Ordinary calls while 200 callers each send a byte of their request's head every tenth of a second.
void HostBesideSlowCallers(benchmark::State& state)
{
    const Folder folder;
    const ServiceHost host(HostOptions{.dataFolder = folder.path, .assetFolder = folder.path});
    std::vector<int> slow;
    for (int i = 0; i < SlowCallers; ++i) {
        slow.push_back(socket(AF_INET, SOCK_STREAM, 0));
        // The fields are family, port and address, the last two in network byte order.
        const sockaddr_in address{AF_INET, htons(host.Port()), {htonl(INADDR_LOOPBACK)}};
        connect(slow.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    std::atomic<bool> done = false;
    std::thread drip([&] {
        // The blank line that ends a request's head is never sent, so the host never has a whole
        // request. The head is 135 bytes long, which lasts about 13.5 seconds at one byte every
        // 100 ms.
        const std::string head = "GET /api/country HTTP/1.1\r\nX-Slow: " + std::string(100, 'z');
        for (std::size_t at = 0; at < head.size() && !done; ++at) {
            for (const int socket : slow) {
                // MSG_NOSIGNAL keeps a connection that the host has closed from ending the
                // benchmark with SIGPIPE, and MSG_DONTWAIT keeps one full socket from holding up
                // the others.
                send(socket, &head[at], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    std::vector<double> times;
    httplib::Client client(host.Url());
    for ([[maybe_unused]] auto round : state) {
        for (int i = 0; i < Samples / 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const auto answer = client.Get("/api/country");
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            // A failed call counts as 1,000 seconds. As the p99 of 100 calls is the slowest one, a
            // single failure puts the figure over its target.
            times.push_back(answer && answer->status == 200 ? spent.count() : 1e6);
        }
    }
    // Set before the join, which would otherwise wait for the rest of the head. The sockets are
    // closed only after the join, as the thread still writes to them until then.
    done = true;
    drip.join();
    for (const int socket : slow) {
        close(socket);
    }
    ReportFigure(Area::Leaderboard, "A call beside 200 slow callers, p99", P99(times), 100, "ms");
}
BENCHMARK(HostBesideSlowCallers)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Writes to a host in a process of its own until it is killed with SIGKILL, then counts the acknowledged writes
/// that the database does not hold.
void HostKilledMidWrite(benchmark::State& state)
{
    const Folder folder;
    // The child opens its log in this folder before the host program starts, so the folder has to
    // exist by now.
    fs::create_directories(folder.path);
    const auto log = folder.path / "host.log";
    for ([[maybe_unused]] auto round : state) {
        const pid_t process = fork();
        if (process == 0) {
            const std::string program = fs::path(VELMORA_BUILD_DIR) / "velmora-host";
            const std::string data = folder.path.string();
            // The redirected descriptor survives `execl`, so what the host prints lands in the
            // log, where the parent looks for its address.
            freopen(log.c_str(), "w", stdout);
            execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--port", "0", nullptr);
            // Reached only if `execl` fails. `_exit` leaves without running the exit handlers and
            // flushing the buffers copied from the parent.
            _exit(127);
        }
        std::string url;
        // Up to 100 tries of 50 ms, about five seconds. Each try reads the log again from its
        // start.
        for (int tries = 0; tries < 100 && url.empty(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream lines(log);
            for (std::string line; std::getline(lines, line);) {
                if (const auto at = line.find("http://"); at != std::string::npos) {
                    url = line.substr(at);
                }
            }
        }
        if (url.empty()) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
            state.SkipWithError("the host did not start");
            return;
        }
        httplib::Client client(url);
        const auto token = Token(client, "bench-durable-player");
        client.set_bearer_token_auth(token);
        std::atomic<int> acknowledged = 0;
        std::thread writer([&] {
            // Values count up from 1 and each waits for its answer, so the last acknowledged value
            // is also the number of acknowledged writes. The loop ends only when a call fails,
            // which the kill brings about.
            for (int value = 1;; ++value) {
                const auto body = Json{{"data", {{"playerData", std::to_string(value)}}}}.dump();
                const auto answer = client.Post("/api/set-user-data", body, "application/json");
                if (!answer || answer->status != 200) {
                    return;
                }
                acknowledged = value;
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        kill(process, SIGKILL);
        // Joining before the kill would wait on a writer that has no reason to stop. `waitpid`
        // then makes sure that the process is gone before the store opens its folder.
        writer.join();
        waitpid(process, nullptr, 0);

        // What a restarted host would read.
        host::PlayerStore store(folder.path);
        const auto session = store.Login("bench-durable-player", false, "US", std::chrono::hours(1));
        const auto stored = store.ReadData(session.profile.playerId, "playerData").value_or("0");
        // The kill can fall between storing a write and answering it, so the store may be ahead:
        // 42 stored and 41 acknowledged gives -1, which counts as 0. With 39 stored and 41
        // acknowledged, 2 are lost.
        const int lost = std::max(0, acknowledged.load() - std::stoi(stored));
        state.counters["acknowledged"] = acknowledged.load();
        ReportFigure(Area::Leaderboard, "Acknowledged writes lost to kill -9 of the host", lost, 0, "writes");
    }
}
BENCHMARK(HostKilledMidWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
