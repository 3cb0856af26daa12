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
/// Long enough for the home screen's opening animations to end.
constexpr auto SettleTime = std::chrono::seconds(3);

/// A profile that has answered the consent form and seen the story, so that the game opens on the home screen.
void ReturningPlayer(const std::filesystem::path& dataDir)
{
    const auto device = Device::Create({.dataDir = dataDir, .headless = true, .virtualClock = true, .audio = false});
    Prefs().SetInt("is_choose_cmp", 1);
    Prefs().SetInt("First_story", 1);
    Prefs().Flush();
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A first launch, to its first picture; then a returning player's launch to the home screen, which is weighed and
/// then closed.
void Launch(benchmark::State& state)
{
    const auto dataDir = std::filesystem::temp_directory_path() / ("velmora-launch-" + std::to_string(getpid()));
    const auto settings =
        std::filesystem::temp_directory_path() / ("velmora-launch-" + std::to_string(getpid()) + ".toml");
    std::ignore = Files::Write(settings, "[adverts]\nnetwork = \"none\"\n");
    std::vector<double> launches;
    std::vector<double> memory;
    std::vector<double> quits;
    for ([[maybe_unused]] auto round : state) {
        std::filesystem::remove_all(dataDir);
        const auto start = Clock::now();
        {
            GameProcess game(dataDir);
            if (!game.WaitForLine("first picture")) {
                state.SkipWithError("the game ended before it showed anything");
                break;
            }
            launches.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }

        std::filesystem::remove_all(dataDir);
        ReturningPlayer(dataDir);
        GameProcess game(dataDir, {"--settings", settings.string()});
        if (!game.WaitForLine("The scene HomeScene is open")) {
            state.SkipWithError("the game did not reach the home screen");
            break;
        }
        std::this_thread::sleep_for(SettleTime);
        memory.push_back(game.ResidentMiB());
        quits.push_back(game.Quit());
    }
    std::filesystem::remove_all(dataDir);
    std::filesystem::remove(settings);
    if (launches.empty() || quits.empty()) {
        return;
    }
    ReportFigure(Area::Engine, "From launch to the first picture (median)", Median(launches), 200, "ms");
    ReportFigure(Area::WholeGame, "The process on the home screen (most)", std::ranges::max(memory), 170, "MiB");
    ReportFigure(Area::WholeGame, "From closing the home screen to the process's end (median)", Median(quits), 300,
                 "ms");
}
BENCHMARK(Launch)->Iterations(Launches);

} // namespace
} // namespace velmora
