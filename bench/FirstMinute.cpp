#include "Figure.h"
#include "GameProcess.h"
#include "app/Application.h"
#include "drive/Driver.h"
#include "picture/DataLevelSave.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr double StillScreen = 1;
constexpr double Ambient = 60;
constexpr double Carousel = 5;
/// A small thing that moves on its own, such as a hint hand, costs no more than the home screen with its carousel.
constexpr double SmallMotion = Carousel;
constexpr double Dragging = 10;
constexpr double LeftAlone = 5;
/// Real time that each wait for something to come is given on top, as the real game loads on a real clock.
constexpr double Slack = 0.5;
constexpr double MovesPerSecond = 60;
constexpr double CircleRadius = 60;
/// How a piece is carried from the picture level's strip, in window pixels: lifted straight up out of it in short
/// moves, which the strip does not take for a scroll, then carried so that it rides over its post, this far above the
/// finger, and rests there before letting go.
constexpr double StripLift = 30;
constexpr int LiftMoves = 2;
constexpr double PieceRidesAbove = 150;
constexpr int CarryMoves = 12;
constexpr double CarryRest = 0.4;
constexpr double AfterEachPiece = 0.6;
constexpr int MostPieces = 60;
constexpr float WindowWidth = 540;
/// The first picture's last post, the butterfly's; the others are filled before the route starts.
constexpr int FirstPictureMissing = 7;

/// One step of a route. `tap NAME` is looked up in the rehearsal, and `tap at X Y` presses there; `dialogue` taps
/// through what is said; `advert` closes an interstitial if one came; `measure` and `drag` give a row; anything else is
/// a driver command.
struct Step {
    std::string what;
    std::string row = {};
    double target = 0;
};

/// What the rehearsal found, played again on the real window. A sync waits for a line of the game's log, so that
/// what a scene does on its own clock, such as the home screen's carousel, starts from the same moment in both runs.
/// A carry takes a piece from `at` to where it rides over `to`.
struct Action {
    enum class Kind { Rest, Sync, Click, Measure, Drag, Carry } kind;
    double seconds = 0;
    Vec2 at{};
    std::string row = {};
    double target = 0;
    Vec2 to{};
};

/// A new player's first minute, with adverts as shipped.
const std::vector<Step> FirstStart{
    {"until shown Accept"},
    {"wait 1"},
    {"measure", "The consent form", StillScreen},
    {"tap Accept"},
    {"until shown CloseAdvert"},
    {"wait 1"},
    {"measure", "The app-open advert", Ambient},
    {"tap CloseAdvert"},
    {"until shown skipTextBtn"},
    {"measure", "The story's opening", Ambient},
    {"dialogue"},
    {"wait 1"},
    {"measure", "The first step, its hand pointing", Ambient},
    {"tap \"Step 0\""},
    {"wait 2.4"},
    {"tap \"Step 1\""},
    {"until shown \"GoalsPost 0\""},
    {"wait 1"},
    {"measure", "A story mini level, its hint hand moving", SmallMotion},
    // The hand runs until the player first touches the screen, here in the sky, away from every post, and then
    // finishes its way and fades.
    {"tap at 270 200"},
    {"wait 3"},
    {"measure", "A story mini level, its hint hand gone", StillScreen},
};

/// A returning player on the home screen, whose carousel brings the Christmas entry round. It has a route of its own,
/// as a tap that the carousel's turns carry elsewhere would spoil every row after it.
const std::vector<Step> ChristmasNote{
    {"until shown CloseAdvert"},
    {"tap CloseAdvert"},
    {"until scene HomeScene"},
    {"wait 2"},
    {"measure", "Home, the pictures tab with its carousel", Carousel},
    // In the middle of its page, a second after it has come to rest.
    {"until shown noelLockedBtn 15"},
    {"wait 1"},
    {"tap noelLockedBtn"},
    {"until shown NotOpenNoelPopup"},
    {"wait 1"},
    {"measure", "The locked Christmas note", Carousel},
};

/// A returning player on the home screen's tabs and popups, and a jigsaw.
const std::vector<Step> Returning{
    {"until shown CloseAdvert"},
    {"tap CloseAdvert"},
    {"until scene HomeScene"},
    {"wait 1"},
    {"tap \"Tab 0\""},
    {"wait 1"},
    {"measure", "Home, the story tab", Carousel},
    {"tap \"Tab 2\""},
    {"wait 2"},
    {"measure", "Home, the leaderboard tab", Carousel},
    {"tap renameBtn"},
    {"until shown PopupRename"},
    {"wait 1"},
    {"measure", "The rename popup", Carousel},
    {"tap closeBtn"},
    {"wait 1"},
    {"tap \"Tab 3\""},
    {"wait 1"},
    {"measure", "Home, the jigsaw tab", Carousel},
    {"tap \"Tab 1\""},
    {"wait 1"},
    {"tap settingBtn"},
    {"until shown SettingsBox"},
    {"wait 1"},
    {"measure", "The settings popup", Carousel},
    {"tap homeBtn"},
    {"wait 1"},
    {"tap dailyGiftButton"},
    {"until shown PopupDailyReward"},
    {"wait 1"},
    {"measure", "The daily-gift popup, its glow turning", Ambient},
    {"tap close"},
    {"wait 1"},
    {"tap questButton"},
    {"until shown DailyQuestPanel"},
    {"wait 1"},
    {"measure", "The daily-quest panel, its gift glowing", Ambient},
    {"tap questAway"},
    {"wait 1"},
    {"tap \"Tab 3\""},
    {"wait 1"},
    {"tap \"Jigsaw 1\""},
    {"advert"},
    {"until scene JigsawGamePlay"},
    {"wait 2"},
    {"measure", "A jigsaw left alone", StillScreen},
    {"drag", "A jigsaw piece dragged", Dragging},
};

/// A new player who has no piece left for the story's first step.
const std::vector<Step> NoPieces{
    {"until shown Accept"},
    {"tap Accept"},
    {"until shown CloseAdvert"},
    {"tap CloseAdvert"},
    {"until shown skipTextBtn"},
    {"dialogue"},
    {"wait 1"},
    {"tap \"Step 0\""},
    {"until shown NotEnoughPiecesPopup"},
    {"wait 1"},
    {"measure", "The \"more pieces needed\" popup, the story raining behind", Ambient},
};

/// A returning player puts the last piece of the first picture level in its place, and stays on its win screen. One
/// piece is left, as the strip's order is drawn at random and differs between the rehearsal and the real run.
const std::vector<Step> PictureWin{
    {"until shown CloseAdvert"},
    {"tap CloseAdvert"},
    {"until scene HomeScene"},
    {"wait 1"},
    {"tap \"Level 1\""},
    {"advert"},
    {"until scene GamePlay"},
    {"until shown \"GoalsPost 0\""},
    {"wait 1"},
    {"finish the picture"},
    {"until shown nextLv"},
    {"wait 2"},
    {"measure", "A picture level's win screen, its swing, kite and butterfly moving", Ambient},
    {"measure", "The same once the picture's zoom has settled", Ambient},
};

/// Where the finger goes, move by move, to carry a piece from the strip over its post.
std::vector<Vec2> CarryPath(Vec2 from, Vec2 post)
{
    std::vector<Vec2> path;
    for (int move = 1; move <= LiftMoves; ++move) {
        path.push_back(from - Vec2{0, StripLift * move / LiftMoves});
    }
    const Vec2 lifted = path.back();
    const Vec2 over = post + Vec2{0, PieceRidesAbove};
    for (int move = 1; move <= CarryMoves; ++move) {
        path.push_back(lifted + (over - lifted) * (float(move) / CarryMoves));
    }
    return path;
}

/// Plays a route through the driver on its virtual clock, noting where each tap lands and how long each wait took.
class Rehearsal {
public:
    Rehearsal(Application& app, benchmark::State& state) : driver(app), state(state) {}

    std::optional<std::vector<Action>> Play(const std::vector<Step>& route)
    {
        for (const auto& step : route) {
            if (!Take(step)) {
                return std::nullopt;
            }
        }
        return std::move(actions);
    }

private:
    bool Take(const Step& step)
    {
        if (step.what == "measure" || step.what == "drag") {
            const bool drag = step.what == "drag";
            std::optional<Vec2> piece;
            if (drag && !(piece = FirstTrayPiece())) {
                return Fail("no piece of the tray is in sight");
            }
            actions.push_back({drag ? Action::Kind::Drag : Action::Kind::Measure, LeftAlone, piece.value_or(Vec2{}),
                               step.row, step.target});
            // Played as the row itself, so not as a rest.
            const bool ran = Run(fmt::format("wait {}", LeftAlone));
            actions.pop_back();
            return ran;
        }
        if (step.what == "dialogue") {
            for (int tap = 0; tap < 20 && Find("skipTextBtn"); ++tap) {
                if (!Tap("skipTextBtn") || !Run("wait 0.4")) {
                    return false;
                }
            }
            return true;
        }
        if (step.what == "finish the picture") {
            return FinishThePicture();
        }
        if (step.what == "advert") {
            return Run("wait 0.5") && (!Find("HouseInterstitial") || Tap("CloseAdvert"));
        }
        if (constexpr std::string_view at = "tap at "; step.what.starts_with(at)) {
            return TapAt(step.what.substr(at.size()));
        }
        if (step.what.starts_with("tap ")) {
            return Tap(step.what.substr(4));
        }
        return Run(step.what);
    }

    bool Tap(const std::string& name)
    {
        const auto found = Find(name);
        if (!found) {
            return Fail("nothing to tap at " + name);
        }
        actions.push_back({Action::Kind::Click, 0, *found});
        return Run(fmt::format("tap {} {}", found->x, found->y));
    }

    /// At "X Y", in window pixels.
    bool TapAt(const std::string& place)
    {
        Vec2 at{};
        if (std::sscanf(place.c_str(), "%f %f", &at.x, &at.y) != 2) {
            return Fail("no place to tap at in " + place);
        }
        actions.push_back({Action::Kind::Click, 0, at});
        return Run("tap " + place);
    }

    /// The middle of the frontmost reachable object of that name.
    std::optional<Vec2> Find(std::string name)
    {
        if (name.size() > 1 && name.front() == '"') {
            name = name.substr(1, name.size() - 2);
        }
        std::optional<Vec2> found;
        const Json tree = driver.Execute("tree");
        for (const auto& object : tree["objects"].Items()) {
            const auto& path = object["path"].AsString();
            if (object["reachable"].AsBool() && (path == name || path.ends_with("/" + name))) {
                const auto& rect = object["rect"].Items();
                found = Vec2(rect[0].AsFloat() + rect[2].AsFloat() / 2, rect[1].AsFloat() + rect[3].AsFloat() / 2);
            }
        }
        return found;
    }

    /// Carries pieces of the strip in sight onto their posts until none is left.
    bool FinishThePicture()
    {
        for (int piece = 0; piece < MostPieces; ++piece) {
            const auto next = PieceWithAPost();
            if (!next) {
                return !Find("contentInScrollView/Piece") || Fail("no piece of the strip in sight has its post shown");
            }
            actions.push_back({.kind = Action::Kind::Carry, .at = next->first, .to = next->second});
            std::vector<std::string> commands{fmt::format("down {} {}", next->first.x, next->first.y)};
            for (const Vec2 at : CarryPath(next->first, next->second)) {
                commands.push_back(fmt::format("move {} {}", at.x, at.y));
            }
            commands.push_back(fmt::format("wait {}", CarryRest));
            commands.emplace_back("up");
            for (const auto& command : commands) {
                if (const Json answer = driver.Execute(command); !answer["ok"].AsBool()) {
                    return Fail(command + ": " + answer["error"].AsString());
                }
            }
            if (!Run(fmt::format("wait {}", AfterEachPiece))) {
                return false;
            }
        }
        return Fail("the strip never emptied");
    }

    /// A piece of the strip wholly in sight, and the middle of its post, if the post is shown.
    std::optional<std::pair<Vec2, Vec2>> PieceWithAPost()
    {
        constexpr std::string_view Piece = "Piece ";
        const Json tree = driver.Execute("tree");
        const auto middle = [](const Json& object) {
            const auto& rect = object["rect"].Items();
            return Vec2(rect[0].AsFloat() + rect[2].AsFloat() / 2, rect[1].AsFloat() + rect[3].AsFloat() / 2);
        };
        for (const auto& object : tree["objects"].Items()) {
            const auto& name = object["name"].AsString();
            const auto& rect = object["rect"].Items();
            if (!name.starts_with(Piece) || !object["reachable"].AsBool() || rect[0].AsFloat() < 0 ||
                rect[0].AsFloat() + rect[2].AsFloat() > WindowWidth) {
                continue;
            }
            const std::string post = "GoalsPost " + name.substr(Piece.size());
            for (const auto& other : tree["objects"].Items()) {
                if (other["name"].AsString() == post) {
                    return std::pair(middle(object), middle(other));
                }
            }
        }
        return std::nullopt;
    }

    std::optional<Vec2> FirstTrayPiece()
    {
        std::optional<Vec2> first;
        const Json tray = driver.Execute("tree Tray");
        for (const auto& object : tray["objects"].Items()) {
            const auto& rect = object["rect"].Items();
            if (object["name"].AsString().starts_with("PuzzlePiece: ") && rect[0].AsFloat() >= 0 &&
                (!first || rect[0].AsFloat() < first->x)) {
                first = Vec2(rect[0].AsFloat() + rect[2].AsFloat() / 2, rect[1].AsFloat() + rect[3].AsFloat() / 2);
            }
        }
        return first;
    }

    /// Runs a command, noting the virtual time it took as a rest, or the scene it waited for as a sync.
    bool Run(const std::string& command)
    {
        const double before = Device::Current().GetClock().Seconds();
        if (const Json answer = driver.Execute(command); !answer["ok"].AsBool()) {
            return Fail(command + ": " + answer["error"].AsString());
        }
        if (constexpr std::string_view scene = "until scene "; command.starts_with(scene)) {
            actions.push_back(
                {.kind = Action::Kind::Sync, .row = fmt::format("The scene {} is open", command.substr(scene.size()))});
            return true;
        }
        const double slack = command.starts_with("until") ? Slack : 0;
        actions.push_back({Action::Kind::Rest, Device::Current().GetClock().Seconds() - before + slack});
        return true;
    }

    bool Fail(const std::string& why)
    {
        state.SkipWithError(why.c_str());
        return false;
    }

    Driver driver;
    benchmark::State& state;
    std::vector<Action> actions;
};

/// Finds the game's window, so that positions that follow count from its corner.
constexpr char OnTheWindow[] = "search --sync --name \"Velmora: Jigsaw Story\"";

void Xdotool(const std::string& commands)
{
    std::ignore = std::system(("xdotool " + commands + " >/dev/null 2>&1").c_str());
}

/// A finger on the piece, lifted onto the board and carried round a circle there, at 60 moves a second.
std::string CircleOfMoves(Vec2 from, double seconds)
{
    std::string moves = fmt::format("{} mousemove --window %1 {} {} mousedown 1", OnTheWindow, from.x, from.y);
    const Vec2 middle = from - Vec2{0, 4 * CircleRadius};
    for (int move = 0; move < int(seconds * MovesPerSecond); ++move) {
        const double turn = move / MovesPerSecond;
        moves += fmt::format(" sleep {:.4f} mousemove --window %1 {:.0f} {:.0f}", 1 / MovesPerSecond,
                             middle.x + CircleRadius * std::cos(turn), middle.y + CircleRadius * std::sin(turn));
    }
    return moves;
}

/// A piece lifted out of the strip and carried over its post as the rehearsal carried it, a move a frame.
std::string CarryOnTheWindow(Vec2 from, Vec2 post)
{
    std::string moves = fmt::format("{} mousemove --window %1 {} {} mousedown 1", OnTheWindow, from.x, from.y);
    for (const Vec2 at : CarryPath(from, post)) {
        moves += fmt::format(" sleep {:.4f} mousemove --window %1 {:.0f} {:.0f}", 1 / MovesPerSecond, at.x, at.y);
    }
    return moves + fmt::format(" sleep {} mouseup 1", CarryRest);
}

/// With VELMORA_BENCH_SHOTS naming a folder, the screen as each row begins, to see that the route found its way.
void TakeAShot(const std::string& row)
{
    if (const char* folder = std::getenv("VELMORA_BENCH_SHOTS")) {
        std::string file = row;
        std::ranges::replace_if(file, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
        std::ignore = std::system(fmt::format("import -window root '{}/{}.png'", folder, file).c_str());
    }
}

/// Plays the rehearsed actions on the game's real window with a real mouse, and reports each row's share of a core.
/// False when the game never came to a scene that the rehearsal came to.
bool PlayOnTheWindow(GameProcess& game, const std::vector<Action>& actions)
{
    constexpr auto SceneLoads = std::chrono::seconds(30);
    for (const auto& action : actions) {
        switch (action.kind) {
        case Action::Kind::Rest:
            std::this_thread::sleep_for(std::chrono::duration<double>(action.seconds));
            break;
        case Action::Kind::Sync:
            if (!game.WaitForLine(action.row, {}, SceneLoads)) {
                return false;
            }
            break;
        case Action::Kind::Click:
            Xdotool(fmt::format("{} mousemove --window %1 {} {} click 1", OnTheWindow, action.at.x, action.at.y));
            break;
        case Action::Kind::Carry:
            Xdotool(CarryOnTheWindow(action.at, action.to));
            break;
        case Action::Kind::Measure:
        case Action::Kind::Drag: {
            TakeAShot(action.row);
            const double before = game.CpuSeconds();
            const auto start = std::chrono::steady_clock::now();
            if (action.kind == Action::Kind::Drag) {
                Xdotool(CircleOfMoves(action.at, action.seconds));
            } else {
                std::this_thread::sleep_for(std::chrono::duration<double>(action.seconds));
            }
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ReportFigure(Area::WholeGame, action.row + ", share of one core at 540x960",
                         (game.CpuSeconds() - before) / spent * 100, action.target, "%");
            if (action.kind == Action::Kind::Drag) {
                Xdotool("mouseup 1");
            }
            break;
        }
        }
    }
    return true;
}

/// Rehearses `route` through the driver, then plays it on the game in a real window, both on a profile that
/// `prepare` fills and with adverts as shipped.
void Measure(benchmark::State& state, const std::string& name, const std::vector<Step>& route,
             void (*prepare)(const std::filesystem::path&))
{
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("velmora-{}-{}", name, getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Nothing in it, so that neither run reads the desktop's own settings.
    const auto settings = folder / "shipped.toml";
    std::ignore = Files::Write(settings, "");
    std::optional<std::vector<Action>> actions;
    {
        prepare(folder / "rehearsal");
        const std::vector<std::string> words{"velmora-drive",  "--data-dir", (folder / "rehearsal").string(),
                                             "--size",         "540x960",    "--settings",
                                             settings.string()};
        std::vector<const char*> argv;
        for (const auto& word : words) {
            argv.push_back(word.c_str());
        }
        const auto commandLine = ReadCommandLine(Program::Driver, int(argv.size()), argv.data());
        Application app(*commandLine.options);
        actions = Rehearsal(app, state).Play(route);
    }
    for ([[maybe_unused]] auto round : state) {
        if (!actions) {
            break;
        }
        prepare(folder / "game");
        GameProcess game(folder / "game", {"--settings", settings.string()});
        if (!game.WaitForLine("first picture")) {
            state.SkipWithError("the game ended before it showed anything");
            break;
        }
        if (!PlayOnTheWindow(game, *actions)) {
            state.SkipWithError("the game in its window never came to a scene that the rehearsal came to");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

void NewPlayer(const std::filesystem::path& dataDir)
{
    std::filesystem::remove_all(dataDir);
}

void ReturningPlayer(const std::filesystem::path& dataDir)
{
    std::filesystem::remove_all(dataDir);
    const auto device = Device::Create({.dataDir = dataDir, .headless = true, .virtualClock = true, .audio = false});
    Prefs().SetInt("is_choose_cmp", 1);
    Prefs().SetInt("consent_records", 1);
    Prefs().SetInt("First_story", 1);
    Prefs().Flush();
}

void ReturningPlayerOnePieceShort(const std::filesystem::path& dataDir)
{
    ReturningPlayer(dataDir);
    const auto device = Device::Create({.dataDir = dataDir, .headless = true, .virtualClock = true, .audio = false});
    for (int post = 0; post < FirstPictureMissing; ++post) {
        DataLevelSave::AddPlacement(1, post);
    }
    Prefs().Flush();
}

void NewPlayerWithNoPieces(const std::filesystem::path& dataDir)
{
    std::filesystem::remove_all(dataDir);
    const auto device = Device::Create({.dataDir = dataDir, .headless = true, .virtualClock = true, .audio = false});
    Prefs().SetInt("Total_jigsaw", 0);
    Prefs().Flush();
}

/// Without a display there is no window to click on: bench/run opens one under Xvfb.
bool HasAWindow(benchmark::State& state)
{
    if (std::getenv("DISPLAY") == nullptr || std::system("command -v xdotool >/dev/null") != 0) {
        state.SkipWithError("needs a display and xdotool; bench/run gives it one under xvfb-run");
        return false;
    }
    return true;
}

void FirstMinute(benchmark::State& state)
{
    if (HasAWindow(state)) {
        Measure(state, "first-minute", FirstStart, NewPlayer);
    }
}
BENCHMARK(FirstMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

void ChristmasEntry(benchmark::State& state)
{
    if (HasAWindow(state)) {
        Measure(state, "christmas", ChristmasNote, ReturningPlayer);
    }
}
BENCHMARK(ChristmasEntry)->Iterations(1)->Unit(benchmark::kMillisecond);

void PictureLevelWin(benchmark::State& state)
{
    if (HasAWindow(state)) {
        Measure(state, "picture-win", PictureWin, ReturningPlayerOnePieceShort);
    }
}
BENCHMARK(PictureLevelWin)->Iterations(1)->Unit(benchmark::kMillisecond);

void HomeAndPopups(benchmark::State& state)
{
    if (HasAWindow(state)) {
        Measure(state, "home-popups", Returning, ReturningPlayer);
    }
}
BENCHMARK(HomeAndPopups)->Iterations(1)->Unit(benchmark::kMillisecond);

void MorePiecesNeeded(benchmark::State& state)
{
    if (HasAWindow(state)) {
        Measure(state, "no-pieces", NoPieces, NewPlayerWithNoPieces);
    }
}
BENCHMARK(MorePiecesNeeded)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
