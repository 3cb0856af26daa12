/*
 * Times the launch of the real game as a separate process, from before it is started until its log
 * reports the next scene. StartUp writes a large level pack and a config that names it, serves
 * them from a host in this process, and launches the game three times in a row on one data folder.
 * Each of the three starts has its own figure, the worst over the rounds.
 */
#include "Figure.h"
#include "GameProcess.h"
#include "host/ServiceHost.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// The figure names below spell this number out, as does BigPack, so they have to change along with
// it.
constexpr int CatalogueSize = 5000;
/// The loading screen's own pace, which the figure leaves out.
constexpr double LoadingScreenMs = 2000;
// Both the file name of the pack and the value in the remote config; the two must agree for the
// config to lead to the pack.
constexpr char BigPack[] = "bench-pack-5000";

// The comma goes before each entry but the first, so the list stays valid JSON at any length, even
// empty.
std::string PackOf(int levels)
{
    std::string entries;
    for (int i = 1; i <= levels; ++i) {
        // Doubled braces are literal ones to fmt. The number is padded to twelve digits, so each
        // level has an identifier of its own and of equal length; every seventh level gets 1 and 2
        // in "e" and "f" where the others get 0.
        entries += fmt::format(
            R"({}{{"l":"0a1b2c3d-0000-4000-8000-{:012d}","r":"level-{}","a":{{"a":{},"b":"Level {}","c":"p{}","d":"f{}","e":{},"f":{},"g":12}}}})",
            i == 1 ? "" : ",", i, i, i, i, i, i, i % 7 == 0 ? 1 : 0, i % 7 == 0 ? 2 : 0);
    }
    return R"({"e":[)" + entries + R"(],"a":{}})";
}

/// Milliseconds from the launch until the loading screen has opened the next scene.
double TimeToNextScene(const std::filesystem::path& dataDir, const std::string& server)
{
    // Taken before the process is created, so that the cost of launching counts.
    const auto start = Clock::now();
    GameProcess game(dataDir, {"--server", server});
    if (!game.WaitForLine("The scene ", "LoadingScene")) {
        // No real duration is negative, so the caller can tell this from a time.
        return -1;
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Leaves the consent question answered, as the player's time on it is not start-up's.
void AnswerConsent(const std::filesystem::path& dataDir)
{
    auto options = DeviceOptions{.dataDir = dataDir, .headless = true, .virtualClock = true, .audio = false};
    const auto device = Device::Create(options);
    Prefs().SetInt("is_choose_cmp", 1);
    // Written out before the game, another process, opens the same folder.
    Prefs().Flush();
}

/// A first start, a start that takes in a 5,000-level pack, and one that reads it from the cache.
void StartUp(benchmark::State& state)
{
    const auto root = std::filesystem::temp_directory_path() / ("velmora-startup-" + std::to_string(getpid()));
    const auto assets = root / "assets";
    std::filesystem::create_directories(assets / "content");
    std::ignore = Files::Write(assets / "content" / BigPack, PackOf(CatalogueSize));
    std::ignore =
        Files::Write(assets / "remote-config.json", fmt::format(R"({{"new_level_normal_config":"{}"}})", BigPack));
    const ServiceHost host(HostOptions{.dataFolder = root / "host", .assetFolder = assets});

    std::array<double, 3> worst{};
    for ([[maybe_unused]] auto round : state) {
        const auto dataDir = root / "game";
        // Each round begins as a new player. Within the round the folder is left alone, so the
        // second and third starts find what the earlier ones stored.
        std::filesystem::remove_all(dataDir);
        AnswerConsent(dataDir);
        for (std::size_t start = 0; start < worst.size(); ++start) {
            const double ms = TimeToNextScene(dataDir, host.Url());
            if (ms < 0) {
                // The error reaches the reporter as a failed run, and returning here leaves the
                // figures unreported.
                state.SkipWithError("the game ended before the loading screen had opened a scene");
                return;
            }
            // Starts of 2310, 2450 and 2380 ms leave 450 as the worst, within the target of 500.
            worst[start] = std::max(worst[start], ms - LoadingScreenMs);
        }
    }
    std::filesystem::remove_all(root);
    ReportFigure(Area::StartUp, "Start-up beyond the loading screen's 2 s, first start (worst)", worst[0], 500, "ms");
    ReportFigure(Area::StartUp, "The same, while a 5,000-level pack arrives (worst)", worst[1], 500, "ms");
    ReportFigure(Area::StartUp, "The same, with 5,000 levels in the cache (worst)", worst[2], 500, "ms");
}
BENCHMARK(StartUp)->Iterations(3);

} // namespace
} // namespace velmora
