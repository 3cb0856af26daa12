#include "engine/assets/Json.h"
#include "support/JigsawHands.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

// The game is killed at random moments of play and started again, round after round, on one data folder. The test
// keeps its own record of what the player saw the game do, and when; after each start, whatever the player saw more
// than a second before the kill must be there, once, and nothing that the player did not do.
//
// VELMORA_KILL_ROUNDS sets the number of rounds (a few by default; 200 for the long run) and VELMORA_KILL_SEED the
// random choices, so that a failing run can be played again.

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

/// Only what the player did in the last second before a kill may be lost.
constexpr auto Grace = std::chrono::seconds(1);
constexpr int DefaultRounds = 4;
constexpr int ShippedLevels = 15;
/// The jigsaws of the tab's first rows at 540x960 that no advert locks.
constexpr std::array FreeJigsaws{1, 2, 4};
/// What the first win of a picture level or a jigsaw hands over to the story.
constexpr int PiecesForAWin = 3;
constexpr int PiecesOfANewPlayer = 3;
/// Turns of the wheel that take a picture level's strip from one end to the other.
constexpr int StripTurns = 24;
/// The story is played up to this step of its first chapter, which would end the chapter.
constexpr int LastStep = 5;
/// A piece pulled from the tray rides this far above the finger at 540x960, divided by the number of columns.
constexpr float TrayLiftTimesSide = 432;

int EnvironmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    int value = fallback;
    if (text && *text) {
        std::from_chars(text, text + std::strlen(text), value);
    }
    return value;
}

std::string Show(int value)
{
    return std::to_string(value);
}

std::string Show(const std::set<int>& values)
{
    return fmt::format("{{{}}}", fmt::join(values, ","));
}

std::string Show(const std::set<Cell>& cells)
{
    std::vector<std::string> names;
    for (const auto& cell : cells) {
        names.push_back(fmt::format("{}:{}", cell.column, cell.row));
    }
    return fmt::format("{{{}}}", fmt::join(names, " "));
}

/// A jigsaw's pieces out of the tray: those in their cells, and those lying loose on the board.
struct BoardState {
    std::set<Cell> placed;
    std::set<Cell> loose;

    bool operator==(const BoardState&) const = default;
};

std::string Show(const BoardState& board)
{
    return fmt::format("{} in place and {} loose", Show(board.placed), Show(board.loose));
}

/// One thing that the game stores, as the player saw it change: after a kill, the values that the disk may hold.
template <class T>
class Timeline {
public:
    explicit Timeline(T first = {}) : possible{std::move(first)} {}

    /// What the player has just seen it become.
    void Saw(T value)
    {
        recent.push_back({Clock::now(), std::move(value)});
        trying.reset();
    }
    /// What it becomes if the player's move under way works; a kill before the player sees it may keep that too.
    void Trying(T value) { trying = std::move(value); }

    /// Only meaningful once the game has shown what it kept.
    const T& Now() const { return recent.empty() ? possible.front() : recent.back().value; }

    void KilledAt(Clock::time_point at)
    {
        if (trying) {
            recent.push_back({at, *std::exchange(trying, std::nullopt)});
        }
        if (recent.empty()) {
            return;
        }
        // The newest value seen more than a second before the kill must have been kept, or any seen after it.
        auto from = recent.begin();
        bool settled = false;
        for (auto entry = recent.begin(); entry != recent.end(); ++entry) {
            if (entry->at + Grace <= at) {
                from = entry;
                settled = true;
            }
        }
        if (settled) {
            possible.clear();
        }
        for (; from != recent.end(); ++from) {
            possible.push_back(from->value);
        }
        recent.clear();
    }

    /// Fails the test unless `found` is one of the values that may have been kept; from now on, it is the value.
    void Kept(const T& found, std::string_view what)
    {
        std::vector<std::string> allowed;
        std::ranges::transform(possible, std::back_inserter(allowed), [](const T& value) { return Show(value); });
        EXPECT_TRUE(std::ranges::find(possible, found) != possible.end())
            << what << " is " << Show(found) << " after the kill, where the player saw "
            << fmt::format("{}", fmt::join(allowed, " or "));
        possible = {found};
        recent.clear();
        trying.reset();
    }

private:
    struct Entry {
        Clock::time_point at;
        T value;
    };

    std::vector<T> possible;
    std::vector<Entry> recent;
    std::optional<T> trying;
};

/// What the player has seen of their progress.
struct Record {
    Timeline<int> music{1};
    /// The story pieces paid for steps of the story.
    Timeline<int> spentPieces{0};
    /// The steps of the first chapter paid for.
    Timeline<std::set<int>> paidSteps;
    Timeline<std::set<int>> wonLevels;
    Timeline<std::set<int>> wonJigsaws;
    std::map<int, Timeline<std::set<int>>> placedPictures;
    std::map<int, Timeline<BoardState>> placedJigsaws;
    /// What each won level added to the points, as its win screen showed.
    std::map<int, int> pointsOfLevel;
    int points = 0;

    void KilledAt(Clock::time_point at)
    {
        music.KilledAt(at);
        spentPieces.KilledAt(at);
        paidSteps.KilledAt(at);
        wonLevels.KilledAt(at);
        wonJigsaws.KilledAt(at);
        for (auto& [level, placed] : placedPictures) {
            placed.KilledAt(at);
        }
        for (auto& [jigsaw, placed] : placedJigsaws) {
            placed.KilledAt(at);
        }
    }
};

std::set<int> NumbersIn(const std::string& list)
{
    std::set<int> numbers;
    for (std::size_t at = 0; at < list.size();) {
        const auto comma = std::min(list.find(',', at), list.size());
        int number = 0;
        if (std::from_chars(list.data() + at, list.data() + comma, number).ec == std::errc()) {
            numbers.insert(number);
        }
        at = comma + 1;
    }
    return numbers;
}

/// Both numbers of a count such as "5/16".
std::pair<int, int> Fraction(const std::string& text)
{
    const auto slash = text.find('/');
    return {std::stoi(text.substr(0, slash)), std::stoi(text.substr(slash + 1))};
}

class SuddenKills : public testing::Test {
protected:
    enum class Play { Pictures, Jigsaws, Story, Settings, Leaderboard };

    std::mt19937 random{static_cast<unsigned>(EnvironmentNumber("VELMORA_KILL_SEED", 1))};
    std::unique_ptr<Player> player;
    Record record;
    /// What the rounds got up to, for the summary.
    struct {
        int kills = 0;
        int killsBeforeHome = 0;
        int moves = 0;
        int wins = 0;
        int steps = 0;
        int profiles = 0;
    } tally;

    void StartAfresh()
    {
        player = std::make_unique<Player>();
        // The story's welcome would stand in the way of every start; it has tests of its own.
        player->Set("First_story", Json(1));
        record = Record();
        ++tally.profiles;
    }

    int IntPref(std::string_view key, int absent)
    {
        const Json value = player->Pref(key);
        return value.IsNull() ? absent : value.AsInt();
    }

    /// The picture levels won, the story's among them.
    std::set<int> CompletedLevels()
    {
        std::set<int> levels;
        if (const auto saved = Json::Parse(player->Pref("saveData").AsString())) {
            for (const auto& level : (*saved)["completedLevel"].Items()) {
                levels.insert(level.AsInt());
            }
        }
        return levels;
    }

    /// Checks, after a start, everything the record can check from the home screen.
    void CheckHome()
    {
        player->UntilScene("HomeScene");
        // Pieces won just before the kill are handed over here first.
        for (int tries = 0; tries < 20 && IntPref("pending_story_pieces", 0) > 0; ++tries) {
            player->Wait(0.5);
        }
        player->Wait(3);
        record.music.Kept(IntPref("ONOFF_MUSIC", 1), "the music switch");
        // The story's own pictures are there too, under numbers of their own; the chapter's steps tell of those.
        const auto completed = CompletedLevels();
        std::set<int> won;
        std::ranges::copy_if(completed, std::inserter(won, won.end()),
                             [](int level) { return level <= ShippedLevels; });
        record.wonLevels.Kept(won, "the won picture levels");
        std::set<int> jigsaws;
        for (const int jigsaw : FreeJigsaws) {
            if (IntPref(fmt::format("JIGSAW_LEVEL_REWARDED{}", jigsaw), 0) == 1) {
                jigsaws.insert(jigsaw);
            }
        }
        record.wonJigsaws.Kept(jigsaws, "the rewarded jigsaws");

        // Each first win hands over its pieces once, each step is paid for once, and each win counts its points once.
        const auto wins = record.wonLevels.Now().size() + record.wonJigsaws.Now().size();
        const int pieces = std::stoi(player->TextOf("txtJigsaw"));
        record.spentPieces.Kept(PiecesOfANewPlayer + PiecesForAWin * int(wins) - pieces,
                                fmt::format("what {} story pieces after {} wins tell was spent", pieces, wins));
        std::set<int> paid;
        for (const auto& step : NumbersIn(player->Pref("Datas/ChapterDataSave1").AsString())) {
            paid.insert(step);
        }
        record.paidSteps.Kept(paid, "the paid steps of the first chapter");
        int points = 0;
        bool allKnown = true;
        for (const int level : completed) {
            const auto known = record.pointsOfLevel.find(level);
            allKnown = allKnown && known != record.pointsOfLevel.end();
            points += known == record.pointsOfLevel.end() ? 0 : known->second;
        }
        record.points = IntPref("iq_point", 0);
        if (allKnown) {
            EXPECT_EQ(record.points, points) << "the points after winning " << Show(completed);
        } else {
            EXPECT_GE(record.points, points) << "the points after winning " << Show(completed);
        }
        for (auto& [level, placed] : record.placedPictures) {
            placed.Kept(NumbersIn(player->Pref(fmt::format("Datas/DataLevelSave{}", level)).AsString()),
                        fmt::format("the stored pieces of level {}", level));
        }
        EXPECT_EQ(player->Do("stats")["faults"].AsInt(), 0);
        // A kill must never leave a file that the next start cannot read.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(player->DataFolder())) {
            EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
        }
        EXPECT_EQ(player->LogText().find("cannot be read"), std::string::npos) << "a start found a damaged file";
    }

    int NextLevel() const
    {
        const auto& won = record.wonLevels.Now();
        int level = 1;
        while (won.contains(level)) {
            ++level;
        }
        return level;
    }

    /// Nothing once all are won.
    std::optional<int> NextJigsaw() const
    {
        const auto& won = record.wonJigsaws.Now();
        for (const int jigsaw : FreeJigsaws) {
            if (!won.contains(jigsaw)) {
                return jigsaw;
            }
        }
        return std::nullopt;
    }

    /// Taps, closing first whatever popup stands in the way: a rating box, a gift, an advert.
    void Tap(std::string_view name)
    {
        for (int popups = 0; popups < 4; ++popups) {
            const Json answer = player->Try(fmt::format("tap \"{}\"", name));
            if (answer["ok"].AsBool()) {
                return;
            }
            if (answer["error"].AsString().find("would hit") == std::string::npos || !ClosePopup()) {
                throw std::runtime_error(fmt::format("tap {}: {}", name, answer["error"].AsString()));
            }
        }
        player->Tap(name);
    }

    bool ClosePopup()
    {
        std::optional<SeenObject> close;
        for (auto& object : player->Tree()) {
            if (object.reachable && (object.name == "btnClose" || object.name == "closeBtn" ||
                                     object.name == "CloseAdvert" || object.name == "okButton")) {
                close = std::move(object);
            }
        }
        if (close) {
            player->Tap(close->Center());
            player->Wait(0.6);
        }
        return close.has_value();
    }

    void WaitUntilKilled()
    {
        for (;;) {
            player->Wait(0.2);
        }
    }

    void PlayPictures()
    {
        for (int level = NextLevel(); level <= ShippedLevels; level = NextLevel()) {
            PlayPicture(level);
        }
        WaitUntilKilled();
    }

    std::set<int> PlacedOnPicture()
    {
        std::set<int> placed;
        // An empty post is drawn as the grass where its piece belongs.
        for (const auto& object : player->Tree()) {
            if (object.name.starts_with("Post ") && object.path.find("/Grass ") == std::string::npos) {
                placed.insert(std::stoi(object.name.substr(5)));
            }
        }
        return placed;
    }

    void ScrollUntilReachable(std::string_view name, std::string_view list)
    {
        for (int turn = 0; turn < 20; ++turn) {
            if (const auto cell = player->TryFind(name); cell && cell->reachable && cell->rect.y > 0) {
                return;
            }
            const Vec2 middle = player->Find(list).Center();
            player->Do(fmt::format("wheel {} {} -2", middle.x, middle.y));
            player->Wait(0.5);
        }
    }

    /// Puts every piece of the strip on its post, telling `trying` the piece and whether it is the last before each
    /// carry, and `carried` after it.
    void PlaceEveryPiece(const std::string& what, const std::function<void(int, bool)>& trying,
                         const std::function<void()>& carried)
    {
        // When no piece in sight has an open post, the wheel turns the strip to one end and then all the way to the
        // other: a strip of thirty pieces takes some twenty turns.
        int notches = -3;
        for (int turns = 0; turns <= 3 * StripTurns;) {
            const auto strip = StripPieces(*player);
            if (strip.empty()) {
                return;
            }
            const auto next = ReachableWithOpenPost(*player, strip);
            if (!next) {
                if (++turns == StripTurns) {
                    notches = -notches;
                }
                player->Do(fmt::format("wheel 540 {} {}", int(strip.front().Center().y), notches));
                player->Wait(0.3);
                continue;
            }
            turns = 0;
            trying(std::stoi(next->first.name.substr(6)), strip.size() == 1);
            CarryFromStrip(*player, next->first, next->second);
            ++tally.moves;
            carried();
        }
        throw std::runtime_error(fmt::format("no piece of {} can be put on an open post:{}", what,
                                             DescribeStrip(*player, StripPieces(*player))));
    }

    void PlayPicture(int level)
    {
        Tap("Tab 1");
        player->Wait(0.5);
        ScrollUntilReachable(fmt::format("Level {}", level), "scrollController");
        Tap(fmt::format("Level {}", level));
        player->UntilScene("GamePlay");
        player->UntilShown("GoalsPost 0");
        player->Wait(0.5);

        auto& placed = record.placedPictures[level];
        const auto shown = PlacedOnPicture();
        EXPECT_EQ(shown, placed.Now()) << "level " << level << " shows other pieces than it stored";
        for (const auto& piece : StripPieces(*player)) {
            EXPECT_FALSE(shown.contains(std::stoi(piece.name.substr(6))))
                << piece.name << " of level " << level << " is both on the picture and in the strip";
        }
        PlaceEveryPiece(
            fmt::format("level {}", level),
            [&](int number, bool last) {
                auto hoped = placed.Now();
                hoped.insert(number);
                placed.Trying(hoped);
                if (last) {
                    auto won = record.wonLevels.Now();
                    won.insert(level);
                    record.wonLevels.Trying(won);
                }
            },
            [&] {
                if (auto now = PlacedOnPicture(); now != placed.Now()) {
                    placed.Saw(std::move(now));
                }
            });
        player->UntilShown("nextLv", 10);
        // The points count up on the win screen.
        player->Wait(3);
        auto won = record.wonLevels.Now();
        won.insert(level);
        record.wonLevels.Saw(won);
        ++tally.wins;
        const int points = std::stoi(player->TextOf("txtTotalPoint"));
        record.pointsOfLevel[level] = points - std::exchange(record.points, points);
        Tap("nextLv");
        player->UntilScene("HomeScene");
        player->Wait(4);
    }

    void PlayJigsaws()
    {
        while (const auto jigsaw = NextJigsaw()) {
            PlayJigsaw(*jigsaw);
        }
        WaitUntilKilled();
    }

    BoardState BoardOf(int side)
    {
        const Rect board = player->Find("Board").rect;
        const Rect tray = player->Find("Tray").rect;
        BoardState state;
        for (const auto& [cell, piece] : JigsawPieces(*player)) {
            if (piece.rect.y < tray.y) {
                (Distance(piece.Center(), CellCentre(board, side, cell)) <= 3 ? state.placed : state.loose)
                    .insert(cell);
            }
        }
        return state;
    }

    void PlayJigsaw(int jigsaw)
    {
        Tap("Tab 3");
        player->Wait(0.5);
        Tap(fmt::format("Jigsaw {}", jigsaw));
        player->UntilScene("JigsawGamePlay");
        player->UntilShown("Board");
        player->Wait(0.5);

        auto& placed = record.placedJigsaws[jigsaw];
        const auto [done, count] = Fraction(player->TextOf("puzzleProgressText"));
        const int side = int(std::lround(std::sqrt(count)));
        const auto shown = BoardOf(side);
        placed.Kept(shown, fmt::format("the board of jigsaw {}", jigsaw));
        EXPECT_EQ(done, int(shown.placed.size())) << "jigsaw " << jigsaw << " counts other pieces than it shows";

        const Rect board = player->Find("Board").rect;
        for (int move = 0; move < 100 && Fraction(player->TextOf("puzzleProgressText")).first < count; ++move) {
            const Rect tray = player->Find("Tray").rect;
            const auto pieces = JigsawPieces(*player);
            std::optional<std::pair<Cell, Vec2>> loose;
            std::optional<std::pair<float, Cell>> inTray;
            for (const auto& [cell, piece] : pieces) {
                const Vec2 home = CellCentre(board, side, cell);
                if (piece.rect.y < tray.y && Distance(piece.Center(), home) > 3) {
                    loose = {cell, piece.Center()};
                } else if (piece.rect.y > tray.y && piece.rect.x >= 0 && piece.rect.Max().x <= 540 &&
                           (!inTray || piece.rect.x < inTray->first)) {
                    inTray = {piece.rect.x, cell};
                }
            }
            if (loose) {
                auto hoped = placed.Now();
                hoped.placed.insert(loose->first);
                hoped.loose.erase(loose->first);
                placed.Trying(hoped);
                if (int(hoped.placed.size()) == count) {
                    auto won = record.wonJigsaws.Now();
                    won.insert(jigsaw);
                    record.wonJigsaws.Trying(won);
                }
                Slide(*player, loose->second, CellCentre(board, side, loose->first));
                ++tally.moves;
            } else if (inTray) {
                auto hoped = placed.Now();
                hoped.loose.insert(inTray->second);
                placed.Trying(hoped);
                Slide(*player, pieces.at(inTray->second).Center(),
                      board.Center() + Vec2(0, TrayLiftTimesSide / float(side)));
            } else {
                player->Do(fmt::format("wheel 270 {} -3", int(tray.Center().y)));
                player->Wait(0.5);
                continue;
            }
            if (auto now = BoardOf(side); now != placed.Now()) {
                placed.Saw(std::move(now));
            }
        }
        player->UntilShown("nextButton", 10);
        auto won = record.wonJigsaws.Now();
        won.insert(jigsaw);
        record.wonJigsaws.Saw(won);
        ++tally.wins;
        Tap("nextButton");
        player->UntilScene("HomeScene");
        player->Wait(4);
    }

    void ReadDialogue()
    {
        for (int tap = 0; tap < 20 && player->Sees("skipTextBtn"); ++tap) {
            Tap("skipTextBtn");
            player->Wait(0.3);
        }
    }

    /// The first step of the chapter that can be paid for, or whose picture waits.
    std::optional<int> NextStep()
    {
        for (int step = 0; step < LastStep; ++step) {
            if (const auto button = player->TryFind(fmt::format("Step {}", step)); button && button->reachable) {
                return step;
            }
        }
        return std::nullopt;
    }

    void PlayStory()
    {
        Tap("helpStory");
        player->UntilScene("StoryGamePlay");
        player->Wait(1);
        for (;;) {
            ReadDialogue();
            player->Wait(0.8);
            if (player->Sees("GoalsPost 0")) {
                PlaceEveryPiece("the story's picture", [](int, bool) {}, [] {});
                player->Wait(3);
                // What the story's picture added to the points, learnt as the level list learns it from its win screen.
                const int points = IntPref("iq_point", 0);
                for (const int level : CompletedLevels()) {
                    if (level > ShippedLevels && !record.pointsOfLevel.contains(level)) {
                        record.pointsOfLevel[level] = points - std::exchange(record.points, points);
                    }
                }
                continue;
            }
            const auto step = NextStep();
            const int before = std::stoi(player->TextOf("txtJigsaw"));
            // A step paid for already shows no price, and opens its picture again for nothing.
            const auto price = step ? player->TryFind(fmt::format("Step {}/Face/jigsawGroup", *step)) : std::nullopt;
            const int cost = price ? std::stoi(player->TextOf(price->path)) : 0;
            if (!step || cost > before) {
                break;
            }
            auto paid = record.paidSteps.Now();
            paid.insert(*step);
            record.paidSteps.Trying(paid);
            record.spentPieces.Trying(record.spentPieces.Now() + cost);
            Tap(fmt::format("Step {}", *step));
            player->Wait(2.4);
            const int after = std::stoi(player->TextOf("txtJigsaw"));
            record.paidSteps.Saw(paid);
            record.spentPieces.Saw(record.spentPieces.Now() + before - after);
            ++tally.steps;
        }
        WaitUntilKilled();
    }

    void PlaySettings()
    {
        Tap("settingBtn");
        player->UntilShown("SettingsBox");
        player->Wait(0.5);
        for (;;) {
            record.music.Trying(1 - record.music.Now());
            Tap("musicBtn");
            record.music.Saw(1 - record.music.Now());
            player->Wait(0.4);
        }
    }

    /// Going to the leaderboard sends the points to the service host, which stores them.
    void PlayLeaderboard()
    {
        for (;;) {
            Tap("Tab 2");
            player->Wait(1);
            Tap("Tab 1");
            player->Wait(0.5);
        }
    }

    Play Choose()
    {
        std::vector<Play> open{Play::Settings, Play::Leaderboard};
        if (NextLevel() <= ShippedLevels) {
            open.insert(open.end(), 3, Play::Pictures);
        }
        if (NextJigsaw()) {
            open.insert(open.end(), 2, Play::Jigsaws);
        }
        if (record.paidSteps.Now().size() < LastStep) {
            open.insert(open.end(), 2, Play::Story);
        }
        return open.at(std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(random));
    }

    /// Starts the game, checks it against the record, and plays until a kill at a random moment.
    void PlayOneRound(int round)
    {
        const Play play = Choose();
        // Some kills fall in the start-up, which takes a fraction of a second; the rest anywhere in the play, which the
        // driver runs many times faster than a player would.
        const bool early = std::uniform_int_distribution(0, 5)(random) == 0;
        const auto delay = std::chrono::milliseconds(early ? std::uniform_int_distribution(0, 400)(random)
                                                           : std::uniform_int_distribution(0, 3000)(random));
        if (round > 0) {
            player->Restart(play == Play::Jigsaws ? std::vector<std::string>{"--size", "540x960"}
                                                  : std::vector<std::string>{});
        }
        std::unique_ptr<ScheduledKill> kill;
        if (early) {
            kill = player->KillAfter(delay);
        }
        bool home = false;
        try {
            CheckHome();
            home = true;
            if (!kill) {
                kill = player->KillAfter(delay);
            }
            switch (play) {
            case Play::Pictures:
                PlayPictures();
                break;
            case Play::Jigsaws:
                PlayJigsaws();
                break;
            case Play::Story:
                PlayStory();
                break;
            case Play::Settings:
                PlaySettings();
                break;
            case Play::Leaderboard:
                PlayLeaderboard();
                break;
            }
        } catch (const std::exception& error) {
            const auto killedAt = kill ? kill->CallOff() : std::nullopt;
            if (!killedAt) {
                throw;
            }
            record.KilledAt(*killedAt);
            ++tally.kills;
            tally.killsBeforeHome += home ? 0 : 1;
        }
        player->Killed();
    }
};

TEST_F(SuddenKills, NothingSeenMoreThanASecondBeforeAKillIsLostOrDoubled)
{
    const int rounds = EnvironmentNumber("VELMORA_KILL_ROUNDS", DefaultRounds);
    StartAfresh();
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        if (NextLevel() > ShippedLevels && !NextJigsaw()) {
            StartAfresh();
        }
        PlayOneRound(round);
    }
    player->Restart();
    CheckHome();
    fmt::print("{} kills, {} of them before the home screen had been checked; {} moves, {} wins, {} story steps, {} "
               "profiles\n",
               tally.kills, tally.killsBeforeHome, tally.moves, tally.wins, tally.steps, tally.profiles);
}

} // namespace
} // namespace velmora
