#include "Figure.h"
#include "app/Application.h"
#include "drive/Driver.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {
namespace {

/// What one frame may take at 60 a second.
constexpr double FrameBudgetMs = 1000.0 / 60;

struct Screen {
    std::string name;
    /// Driver commands that bring it on and play it, each frame drawn and timed.
    std::vector<std::string> measured;
    /// Commands that leave it again, untimed.
    std::vector<std::string> after;
};

/// From the home screen through its tabs and popups into the three modes, as a player goes. Each screen is timed from
/// the tap that opens it, so that its opening animations count.
const std::vector<Screen> Screens{
    {"The home screen, its carousel turning", {"wait 6"}, {}},
    {"The story tab", {"tap \"Tab 0\"", "wait 2"}, {}},
    {"The pictures tab, flung",
     {"tap \"Tab 1\"", "flick 270 700 270 300", "wait 2"},
     {"flick 270 300 270 900", "wait 2"}},
    {"The leaderboard tab", {"tap \"Tab 2\"", "wait 3"}, {}},
    {"The jigsaw tab, flung", {"tap \"Tab 3\"", "flick 270 700 270 300", "wait 2"}, {"tap \"Tab 1\"", "wait 1"}},
    {"The settings popup", {"tap settingBtn", "until shown SettingsBox", "wait 1"}, {"tap homeBtn", "wait 1"}},
    {"The daily gift popup",
     {"tap dailyGiftButton", "until shown PopupDailyReward", "wait 1"},
     {"tap close", "wait 1"}},
    {"The daily quests popup",
     {"tap questButton", "until shown DailyQuestPanel", "wait 1"},
     {"tap questAway", "wait 1"}},
    {"A picture level",
     {"tap \"Level 1\"", "until scene GamePlay", "wait 3"},
     {"tap homeBtn", "until scene HomeScene"}},
    {"A jigsaw",
     {"tap \"Tab 3\"", "wait 1", "tap \"Jigsaw 1\"", "until scene JigsawGamePlay", "wait 3"},
     {"tap backButton", "until scene HomeScene", "wait 1"}},
    {"The story", {"tap helpStory", "until scene StoryGamePlay", "wait 3"}, {}},
};

/// Every screen of the game through the driver in this process, drawn in software at 540x960.
void EveryScreen(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("velmora-screens-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto settings = folder / "no-adverts.toml";
    std::ignore = Files::Write(settings, "[adverts]\nnetwork = \"none\"\n");
    const std::vector<std::string> words{"velmora-drive",   "--data-dir", (folder / "data").string(),
                                         "--size",          "540x960",    "--settings",
                                         settings.string(), "--seed",     "1"};
    std::vector<const char*> argv;
    for (const auto& word : words) {
        argv.push_back(word.c_str());
    }
    const auto commandLine = ReadCommandLine(Program::Driver, int(argv.size()), argv.data());
    if (!commandLine.options) {
        state.SkipWithError(commandLine.message.c_str());
        return;
    }
    for ([[maybe_unused]] auto round : state) {
        Application app(*commandLine.options);
        Driver driver(app);
        const auto run = [&](const std::string& command) {
            const Json answer = driver.Execute(command);
            if (!answer["ok"].AsBool()) {
                state.SkipWithError((command + ": " + answer["error"].AsString()).c_str());
                return false;
            }
            return true;
        };
        for (const char* command : {"set is_choose_cmp 1", "set First_story 1", "until scene HomeScene", "wait 1"}) {
            if (!run(command)) {
                return;
            }
        }
        for (const auto& screen : Screens) {
            driver.Execute("measure on");
            for (const auto& command : screen.measured) {
                if (!run(command)) {
                    return;
                }
            }
            const Json frames = driver.Execute("measure off");
            ReportFigure(Area::WholeGame, screen.name + ", whole frame at 540x960 (p99)",
                         frames["total_ms"]["p99"].AsDouble(), FrameBudgetMs, "ms");
            for (const auto& command : screen.after) {
                if (!run(command)) {
                    return;
                }
            }
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(EveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
