/*
 * Plays the game at random through Driver commands and reports the first thing that goes wrong.
 * PlayRound starts the application, may give the player a history, and lets a Monkey play, then
 * quit. Act makes a weighted choice among the actions, and WalkHome checks now and then that the
 * home screen can still be reached. Every command passes through Run, which throws MonkeyFailure
 * when one is refused, a fault is counted or the game ends early. Targets holds the latest look at
 * the screen and must be collected again before it is used for a new decision.
 */
#include "monkey/Monkey.h"

#include "app/Application.h"
#include "core/boxes/BoxController.h"
#include "core/profile/UseProfile.h"
#include "drive/Driver.h"
#include "drive/Survey.h"
#include "engine/Faults.h"
#include "engine/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "monkey/Profile.h"
#include "monkey/Targets.h"
#include "story/DataChapterSave.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <stdexcept>

namespace velmora {
namespace {

/// How many commands a failure report shows.
constexpr std::size_t RecentCommands = 40;
/// A walk home gives up after this many presses, each followed by a wait.
constexpr int MostStepsHome = 40;
// In seconds of the driver's `wait`, so a whole walk waits 40 seconds of game time at most.
constexpr double StepHomeWait = 1.0;
/// The share of taps that go to a random place rather than to something that a press reaches.
constexpr double BlindTapShare = 0.15;
/// How near to its edges a tap on a target may land, as a share of its size from the middle.
constexpr float TapSpread = 0.35f;

/// A piece carried out of a picture level's strip rides this far above the finger, in reference pixels.
constexpr float RideAbovePointer = 300;
/// A jigsaw piece pulled from the tray rides this far above the finger, in reference pixels, over the puzzle's side.
constexpr float TrayLift = 4.5f * 192;

/// What a player presses to get out, most certain first.
constexpr std::array WaysOut{
    // Closing.
    "CloseAdvert",
    "closeBtn",
    "closeButton",
    "btnClose",
    "crossBtn",
    "close",
    "Close",
    "closePopupFailConnect",
    // Pressing beside a panel that goes away so.
    "questAway",
    "bgButton",
    // Saying no.
    "cancelButton",
    "noBtn",
    "noThanksBtn",
    "laterBtn",
    "rejectButton",
    "noTrackingBtn",
    "Decline",
    // Going back.
    "homeBtn",
    "home",
    "backButton",
    "backBtn",
    "back",
    "backToHomeBtn",
    "Back",
    // Going on, where nothing else is offered.
    "okButton",
    "yesBtn",
    "continueBtn",
    "Accept",
    "skipTextBtn",
    "skipBtn",
};

// Means that the round failed. PlayRound catches this type alone and turns it into a report; any
// other exception passes on to the caller.
class MonkeyFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Window pixels rounded to whole ones, as the driver's commands take them: "270 480".
std::string Format(Vec2 position)
{
    return fmt::format("{:.0f} {:.0f}", position.x, position.y);
}

// Plays one round. Play comes first, then Quit, then Summary; Report may follow a failure at any
// point.
class Monkey {
public:
    Monkey(Application& app, const MonkeyRound& round) : round(round), driver(app), random(round.seed) {}

    void Play()
    {
        // `done` is a member so that a report can tell how many actions were finished before the
        // failure.
        for (done = 0; done < round.actions; ++done) {
            Act();
            // With a walk every 50 and 120 actions, walks follow the 50th and 100th, and one more
            // ends the round.
            if ((done + 1) % round.walkHomeEvery == 0) {
                WalkHome();
            }
        }
        // Whatever the last actions opened must also have a way out.
        WalkHome();
    }

    void Quit()
    {
        // Read before `quit` is sent, while the game is still running; Summary prints it later.
        // The chapter is stored from 0 and shown from 1.
        progress = fmt::format("picture levels open to {}, chapter {} ({}), {} story pieces, first jigsaw rewarded {}",
                               UseProfile::LevelUnlock(), UseProfile::CurrentChapter() + 1,
                               DataChapterSave::GetSaveChapter(UseProfile::CurrentChapter() + 1),
                               DataChapterSave::TotalJigsaw(), UseProfile::GetJigsawLevelRewarded(1));
        Run("quit");
    }

    std::string Report(const std::string& why)
    {
        std::string report = fmt::format("Stopped after {} of {} actions: {}\nThe scene: {}\n", done, round.actions,
                                         why, Scenes::ActiveName());
        // The screen is looked at afresh, so the report shows it as it is after the failure. Once
        // the driver is done there is no screen worth asking about, and the commands have to do.
        if (!driver.IsDone()) {
            targets.Collect();
            report += "What a press reaches, front first:\n" + targets.Describe();
            report += "The texts on screen:\n" + targets.Texts();
        }
        report += "The latest commands, the last one last:\n";
        for (const auto& command : recent) {
            report += "    " + command + "\n";
        }
        return report;
    }

    std::string Summary() const
    {
        std::string scenes;
        for (const auto& [name, count] : scenesMet) {
            scenes += fmt::format(" {} {},", name, count);
        }
        // Drops the comma after the last scene, so at least one action must have been started.
        scenes.pop_back();
        return fmt::format("{} actions, {} walks home; actions per scene:{}\nProgress at the end: {}", done, walksHome,
                           scenes, progress);
    }

private:
    using Action = void (Monkey::*)();

    // Looks at the screen once and then carries out one action, which chooses from that look even
    // while its own commands change the screen.
    void Act()
    {
        struct Choice {
            int weight;
            Action action;
        };
        // Weights, not percentages: they add up to 110, so a tap comes in 42 of 110 actions. A new
        // entry needs no other change, since the total is worked out from the table.
        static constexpr std::array Choices{
            Choice{42, &Monkey::TapSomething},
            Choice{10, &Monkey::Drag},
            Choice{6, &Monkey::Flick},
            Choice{14, &Monkey::PlacePiece},
            Choice{2, &Monkey::DragWithTwoFingers},
            Choice{4, &Monkey::Wheel},
            Choice{5, &Monkey::PressKey},
            Choice{14, &Monkey::Wait},
            Choice{3, &Monkey::BlinkFocus},
            Choice{3, &Monkey::Background},
            Choice{3, &Monkey::ToggleNetwork},
            Choice{3, &Monkey::MoveClock},
            Choice{1, &Monkey::TypeSomething},
        };
        static constexpr int Total = [] {
            int sum = 0;
            for (const Choice& choice : Choices) {
                sum += choice.weight;
            }
            return sum;
        }();
        // Counts the scene in which the action starts, even if the action leads out of it.
        ++scenesMet[Scenes::ActiveName().empty() ? "(none yet)" : Scenes::ActiveName()];
        targets.Collect();
        // A roll of 50 falls to 8 after the first weight and to -2 after the second, which picks
        // Drag. Since the roll is below the total, some choice is always reached.
        int roll = Between(0, Total - 1);
        for (const Choice& choice : Choices) {
            if ((roll -= choice.weight) < 0) {
                (this->*choice.action)();
                return;
            }
        }
    }

    // The actions. Each sends one or a few commands.

    /// Mostly a plain tap; sometimes the same place twice at once, as an impatient player does, or a long press.
    void TapSomething()
    {
        // With no targets every tap is a blind one, and no chance is drawn for it.
        const Vec2 at = targets.All().empty() || Chance(BlindTapShare) ? Anywhere() : OnTarget(Pick(targets.All()));
        // One tap in ten is doubled, one in twenty is held for 0.3 to 2 seconds, and the rest are
        // plain.
        if (const double kind = Uniform(0, 1); kind < 0.1) {
            Run("tap " + Format(at));
            Run("tap " + Format(at));
        } else if (kind < 0.15) {
            Run("down " + Format(at));
            Run(fmt::format("wait {:.2f}", Uniform(0.3, 2)));
            Run("up");
        } else {
            Run("tap " + Format(at));
        }
    }

    /// A second finger comes down on something else while the first drags, and both let go.
    void DragWithTwoFingers()
    {
        const Vec2 first = DragStart();
        const Vec2 second = targets.All().empty() ? Anywhere() : OnTarget(Pick(targets.All()));
        const Vec2 way{Uniform(-200, 200), Uniform(-200, 200)};
        Run("down " + Format(first));
        // The trailing 1 is the pointer's number; commands without one move pointer 0.
        Run("down " + Format(second) + " 1");
        for (int step = 1; step <= 6; ++step) {
            const float share = float(step) / 6;
            // The fingers go opposite ways by the same amount, a sixth further at each step, and
            // stop at the window's edges.
            Run("move " + Format(Clamped(first + way * share)));
            Run("move " + Format(Clamped(second - way * share)) + " 1");
        }
        Run(Chance(0.5) ? "up 1" : "up");
        Run(Chance(0.5) ? "up" : "up 1");
    }

    // Half of the drags end anywhere and three in ten on a target. The rest, and those three when
    // there are no targets, end within 150 pixels of the start on each axis.
    void Drag()
    {
        const Vec2 from = DragStart();
        Vec2 to;
        if (const double kind = Uniform(0, 1); kind < 0.5) {
            to = Anywhere();
        } else if (kind < 0.8 && !targets.All().empty()) {
            to = Pick(targets.All()).spot;
        } else {
            to = Clamped(from + Vec2{Uniform(-150, 150), Uniform(-150, 150)});
        }
        Run(fmt::format("drag {} {} {:.2f}", Format(from), Format(to), Uniform(0.1, 1.0)));
    }

    /// Carries a piece of a picture level to its post, or a jigsaw piece to its cell, as a player who knows the
    /// answer would. Random drags alone would seldom win anything.
    void PlacePiece()
    {
        // Each piece that has a known place, with the point where the finger must let go of it.
        std::vector<std::pair<const Seen*, Vec2>> moves;
        for (const Seen& seen : targets.Shown()) {
            const std::string& name = seen.object->Name();
            if (name.starts_with("Piece ")) {
                // "Piece 12" belongs to "GoalsPost 12". A piece whose post is not shown is passed
                // over.
                if (const Seen* post = targets.ShownNamed("GoalsPost " + name.substr(6))) {
                    // The finger must stop below the post, as the piece rides above it; window y
                    // grows downwards.
                    moves.emplace_back(&seen, post->rect.Center() + Vec2{0, RideAbovePointer * Screen::PixelScale()});
                }
            }
        }
        const Seen* board = targets.ShownNamed("Board");
        const Seen* tray = targets.ShownNamed("Tray");
        const int side = JigsawSide();
        for (const Seen& seen : targets.Shown()) {
            Vec2i cell{0, 0};
            // A side of 0 means that no jigsaw was recognised, and would divide by zero below.
            if (board && tray && side > 0 && ReadCell(seen.object->Name(), cell)) {
                const float size = board->rect.width / float(side);
                // Columns count from the left and rows from the bottom. On a board 400 wide at
                // (100, 200) with side 4, a cell is 100 wide and cell 1:0 has its middle at (250,
                // 550).
                Vec2 centre{board->rect.x + size * (float(cell.x) + 0.5f),
                            board->rect.Max().y - size * (float(cell.y) + 0.5f)};
                // Only a piece still in the tray rides above the finger; one already on the board
                // is held where it is pressed. With side 4 the lift is 864 / 4 = 216 reference
                // pixels.
                if (tray->rect.Contains(seen.rect.Center())) {
                    centre.y += TrayLift / float(side) * Screen::PixelScale();
                }
                moves.emplace_back(&seen, centre);
            }
        }
        // A strip or tray can hold pieces that are scrolled out of the window, and no press could
        // reach their middle.
        std::erase_if(moves, [this](const auto& move) {
            return !Rect{{}, {}, WindowSize().x, WindowSize().y}.Contains(move.first->rect.Center());
        });
        // Where there are no pieces this action's weight goes to plain drags.
        if (moves.empty()) {
            Drag();
            return;
        }
        const auto& [piece, to] = Pick(moves);
        const Vec2 from = piece->rect.Center();
        // Straight up first, which lifts a piece out of a strip or tray where a sideways drag scrolls it.
        Run("down " + Format(from));
        for (int step = 1; step <= 3; ++step) {
            Run("move " + Format(Clamped(from - Vec2{0, 20.0f * float(step)})));
        }
        // The same point as the third step above, so the carry goes on from where the finger is
        // without a jump.
        const Vec2 lifted = Clamped(from - Vec2{0, 60});
        for (int step = 1; step <= 8; ++step) {
            Run("move " + Format(Clamped(Lerp(lifted, to, float(step) / 8))));
        }
        Run("wait 0.4");
        Run("up");
    }

    /// Of the jigsaw being played, from its progress; 0 when there is none.
    int JigsawSide()
    {
        // The text reads like "3/36": the number after the slash is the count of pieces, and its
        // root, 6, is the side. With no slash or no number there the total stays 0, and so does
        // the side.
        const Seen* progress = targets.ShownNamed("puzzleProgressText");
        const auto* text = progress ? progress->object->TryGet<Text>() : nullptr;
        if (!text) {
            return 0;
        }
        const std::string plain = text->PlainText();
        int total = 0;
        if (const auto slash = plain.find('/'); slash != std::string::npos) {
            std::from_chars(plain.data() + slash + 1, plain.data() + plain.size(), total);
        }
        return int(std::lround(std::sqrt(double(total))));
    }

    // Reads "PuzzlePiece: 2:5" as column 2, row 5. When it returns false, `cell` may already hold
    // a new x, so the caller gives it a fresh one for each piece.
    static bool ReadCell(const std::string& name, Vec2i& cell)
    {
        constexpr std::string_view Prefix = "PuzzlePiece: ";
        if (!name.starts_with(Prefix)) {
            return false;
        }
        const char* end = name.data() + name.size();
        const auto [colon, error] = std::from_chars(name.data() + Prefix.size(), end, cell.x);
        return error == std::errc() && colon != end && *colon == ':' &&
               std::from_chars(colon + 1, end, cell.y).ec == std::errc();
    }

    // Goes 100 to 800 pixels in any direction within 0.2 seconds. Near an edge the clamp makes it
    // shorter and may bend its direction.
    void Flick()
    {
        const Vec2 from = DragStart();
        const double angle = Uniform(0, 2 * 3.14159265);
        const double length = Uniform(100, 800);
        const Vec2 to = Clamped(from + Vec2{std::cos(angle), std::sin(angle)} * float(length));
        Run(fmt::format("flick {} {} {:.2f}", Format(from), Format(to), Uniform(0.05, 0.2)));
    }

    void Wheel()
    {
        std::vector<Target> scrolling;
        std::ranges::copy_if(targets.All(), std::back_inserter(scrolling), &Target::scrolls);
        // Mostly over something that scrolls; one time in five, or when nothing does, anywhere.
        const Vec2 at = scrolling.empty() || Chance(0.2) ? Anywhere() : OnTarget(Pick(scrolling));
        // One to five notches either way, so never zero.
        const int notches = Between(1, 5) * (Chance(0.5) ? 1 : -1);
        Run(fmt::format("wheel {} {}", Format(at), notches));
    }

    void PressKey()
    {
        static constexpr std::array Others{"enter", "space", "backspace", "tab", "left", "right", "up", "down"};
        // Escape is four in five of the presses, since it is also what WalkHome falls back on.
        Run(std::string("key ") + (Chance(0.8) ? "escape" : Pick(Others)));
    }

    void TypeSomething()
    {
        // Letters outside ASCII, blanks and format characters. Commands reach fmt only as
        // arguments, so the last of these is never read as a format.
        static constexpr std::array Words{"fox", "Ünïcödé ☃", "1234567890", "a b c", "%s%n{}"};
        Run(std::string("text ") + Pick(Words));
    }

    void Wait()
    {
        const double kind = Uniform(0, 1);
        // Six in ten waits last up to half a second and most others up to three. One in twenty
        // lasts 5 to 30.
        const double seconds = kind < 0.6 ? Uniform(0.05, 0.5) : kind < 0.95 ? Uniform(0.5, 3) : Uniform(5, 30);
        Run(fmt::format("wait {:.2f}", seconds));
    }

    // Focus is given back at the end, so the next action does not start without it.
    void BlinkFocus()
    {
        Run("focus off");
        Run(fmt::format("wait {:.2f}", Uniform(0, 2)));
        Run("focus on");
    }

    /// Away for a moment, or for hours, as a phone's player would be.
    void Background()
    {
        Run("background on");
        Run(fmt::format("wait {:.2f}", Uniform(0, 1)));
        // Half of the time the clock jumps up to six hours while the game is in the background, so
        // the return comes much later than the frames alone would make it.
        if (Chance(0.5)) {
            Run(fmt::format("clock {:.0f}", Uniform(1, 6 * 3600)));
        }
        Run("background off");
    }

    void ToggleNetwork()
    {
        // Stays as it is until this action is chosen again, so walks home and many other actions
        // may run offline.
        offline = !offline;
        Run(offline ? "network off" : "network on");
    }

    void MoveClock()
    {
        constexpr double Minute = 60;
        constexpr double Hour = 3600;
        constexpr double Day = 24 * Hour;
        // One move in five sets the clock back, by a minute to two days.
        if (Chance(0.2)) {
            Run(fmt::format("clock -{:.0f}", Uniform(Minute, 2 * Day)));
            return;
        }
        const double kind = Uniform(0, 1);
        // Spread over scales of time, as an even draw would nearly always give weeks: four in ten
        // stay under a minute, and one in ten goes from 3 to 40 days.
        const double seconds = kind < 0.4   ? Uniform(1, Minute)
                               : kind < 0.7 ? Uniform(Minute, 3 * Hour)
                               : kind < 0.9 ? Uniform(3 * Hour, 3 * Day)
                                            : Uniform(3 * Day, 40 * Day);
        Run(fmt::format("clock {:.0f}", seconds));
    }

    // The way home.

    bool AtHome()
    {
        // Collected here for the caller as well: WalkHome looks for a way out in this same look at
        // the screen.
        targets.Collect();
        // The scene alone is not enough. No box may be open, and the tab and the settings button
        // must be among the targets.
        const auto& boxes = BoxController::Instance;
        return IsSceneReady("HomeScene") && boxes && boxes->Stack().empty() && targets.Named("Tab 1") &&
               targets.Named("settingBtn");
    }

    // Presses its way out one step at a time, looking again before each step, and fails the round
    // if home is not reached.
    void WalkHome()
    {
        ++walksHome;
        for (int step = 0; step < MostStepsHome; ++step) {
            if (AtHome()) {
                return;
            }
            // The order of WaysOut decides, not the order on screen: a close button is taken
            // before a "yes" wherever both are found.
            const auto way = std::ranges::find_if(WaysOut, [this](const char* name) { return targets.Named(name); });
            if (way != WaysOut.end()) {
                Run("tap " + Format(targets.Named(*way)->spot));
            } else if (step % 2 == 0) {
                // With nothing known to press, escape goes out on even steps only; odd ones just
                // wait, which gives a fade or a load time to end.
                Run("key escape");
            }
            Run(fmt::format("wait {}", StepHomeWait));
        }
        throw MonkeyFailure(fmt::format("the home screen was not reached in {} steps", MostStepsHome));
    }

    // Sending commands.

    void Run(const std::string& command)
    {
        if (round.trace) {
            fmt::print("{}\n", command);
        }
        // Noted before it is carried out, so a command that fails is the last one in the report.
        recent.push_back(command);
        if (recent.size() > RecentCommands) {
            recent.pop_front();
        }
        const Json answer = driver.Execute(command);
        // Execute does not throw for a bad command; a refusal shows only in the answer.
        if (!answer["ok"].AsBool()) {
            throw MonkeyFailure(fmt::format("\"{}\" was refused: {}", command, answer["error"].AsString()));
        }
        // Checked after every command, so the report ends with the one during which the fault came
        // up.
        if (Faults::Count() > 0) {
            throw MonkeyFailure("a fault was counted; the log says where");
        }
        // Only `quit` may end the game; any other command that does has found a failure.
        if (driver.IsDone() && command != "quit") {
            throw MonkeyFailure("the game asked to end");
        }
    }

    // Choosing.

    double Uniform(double lowest, double highest) { return std::uniform_real_distribution(lowest, highest)(random); }
    // Both ends are included.
    int Between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random); }
    bool Chance(double share) { return Uniform(0, 1) < share; }

    // The range must not be empty. A vector gives back a reference to its element, so the range
    // must also outlive the result.
    template <class Range>
    auto Pick(const Range& range) -> decltype(range[0])
    {
        return range[Between(0, int(std::size(range)) - 1)];
    }

    Vec2 WindowSize() const { return Vec2(Screen::WindowSize()); }

    // The braces fix the order of the two draws, x before y, so that a seed repeats the same
    // places. The last pixel of a window 540 wide is 539.
    Vec2 Anywhere() { return {Uniform(0, WindowSize().x - 1), Uniform(0, WindowSize().y - 1)}; }

    Vec2 Clamped(Vec2 position) const
    {
        return {std::clamp(position.x, 0.0f, WindowSize().x - 1), std::clamp(position.y, 0.0f, WindowSize().y - 1)};
    }

    /// Near the middle of what is seen of it, where a press still reaches it most of the time.
    Vec2 OnTarget(const Target& target)
    {
        // With 200 by 100 pixels seen, a tap lands within 70 and 35 pixels of the spot.
        const Vec2 half = target.seen.Size() * TapSpread;
        return Clamped(target.spot + Vec2{Uniform(-half.x, half.x), Uniform(-half.y, half.y)});
    }

    /// Mostly something that drags or scrolls.
    Vec2 DragStart()
    {
        std::vector<Target> moving;
        std::ranges::copy_if(targets.All(), std::back_inserter(moving),
                             [](const Target& target) { return target.drags || target.scrolls; });
        // When something drags or scrolls, 80 starts in 100 fall on such a target, 14 on any
        // target and 6 anywhere.
        if (!moving.empty() && Chance(0.8)) {
            return OnTarget(Pick(moving));
        }
        return targets.All().empty() || Chance(0.3) ? Anywhere() : OnTarget(Pick(targets.All()));
    }

    MonkeyRound round;
    Driver driver;
    // The one source of chance for this Monkey. An added or removed draw changes everything that
    // the same seed does afterwards.
    std::mt19937 random;
    // Shared by all actions and replaced by each Collect.
    Targets targets;
    std::deque<std::string> recent;
    std::map<std::string, int> scenesMet;
    int done = 0;
    int walksHome = 0;
    std::string progress;
    bool offline = false;
};

// A test device of the round's size. The seed goes to the game as well as to the Monkey.
Options OptionsOf(const MonkeyRound& round)
{
    Options options{.device = DeviceOptions::ForTests(), .seed = round.seed};
    options.device.size = round.size;
    options.settings.advertNetwork = round.adverts ? "house" : "none";
    return options;
}

} // namespace

bool PlayRound(const MonkeyRound& round)
{
    fmt::print("Monkey round: seed {}, {} actions, {} profile, {}\n", round.seed, round.actions,
               round.advanced ? "advanced" : "fresh", round.adverts ? "house adverts" : "no adverts");
    // Puts the seed out at once, so it is known even if the process dies during the round.
    std::fflush(stdout);
    Application app(OptionsOf(round));
    // A generator of its own, so writing a history does not shift the numbers that the Monkey
    // draws from the same seed.
    std::mt19937 history(round.seed);
    if (round.advanced) {
        // Needs the running application, and must be done before the first command is sent.
        WriteAdvancedProfile(history);
    }
    Monkey monkey(app, round);
    // Quit is inside the block too, so a fault during the shutdown command fails the round.
    try {
        monkey.Play();
        monkey.Quit();
    } catch (const MonkeyFailure& failure) {
        fmt::print("{}", monkey.Report(failure.what()));
        return false;
    }
    fmt::print("Passed: {}\n", monkey.Summary());
    return true;
}

} // namespace velmora
