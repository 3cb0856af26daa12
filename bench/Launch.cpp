#include "Figure.h"
#include "GameProcess.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Launches = 5;
constexpr auto StillTime = std::chrono::seconds(3);

/// A profile that has answered the consent form and seen the story, so that the game opens on the home screen.
void ReturningPlayer(const std::filesystem::path& dataDir)
{
    const auto device = Device::Create({.dataDir = dataDir, .headless = true, .virtualClock = true, .audio = false});
    Prefs().SetInt("is_choose_cmp", 1);
    Prefs().SetInt("First_story", 1);
    Prefs().Flush();
}

void Launch(benchmark::State& state)
{
    const auto dataDir = std::filesystem::temp_directory_path() / ("velmora-launch-" + std::to_string(getpid()));
    std::vector<double> launches;
    for ([[maybe_unused]] auto round : state) {
        std::filesystem::remove_all(dataDir);
        const auto start = Clock::now();
        GameProcess game(dataDir);
        if (!game.WaitForLine("first picture")) {
            state.SkipWithError("the game ended before it showed anything");
            break;
        }
        launches.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (launches.empty()) {
        return;
    }
    std::ranges::sort(launches);
    ReportFigure("From launch to the first picture (median)", launches[launches.size() / 2], 200, "ms");

    // The home screen without adverts, left alone once it has settled.
    std::filesystem::remove_all(dataDir);
    ReturningPlayer(dataDir);
    const auto settings = dataDir / "no-adverts.toml";
    std::ignore = Files::Write(settings, "[adverts]\nnetwork = \"none\"\n");
    GameProcess game(dataDir, {"--settings", settings.string()});
    if (!game.WaitForLine("The scene HomeScene is open")) {
        state.SkipWithError("the game did not reach the home screen");
        return;
    }
    std::this_thread::sleep_for(StillTime);
    const double before = game.CpuSeconds();
    std::this_thread::sleep_for(StillTime);
    const double share = (game.CpuSeconds() - before) / std::chrono::duration<double>(StillTime).count();
    std::filesystem::remove_all(dataDir);
    ReportFigure("The home screen left alone, share of one core", share * 100, 3, "%");
}
BENCHMARK(Launch)->Iterations(Launches);

} // namespace
} // namespace velmora
