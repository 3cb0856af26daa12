#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "support/JigsawHands.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace velmora {
namespace {

constexpr int Side = 4;
/// A piece pulled from the tray rides this far above the finger: 1.125 world units for 16 pieces, at 96 pixels each.
constexpr float TrayLift = 108;

/// The first puzzle, played through the driver as a player's finger would.
class JigsawPlay : public testing::Test {
protected:
    explicit JigsawPlay(std::vector<std::string> arguments = {"--size", "540x960"}) : player(std::move(arguments)) {}

    /// From the home screen's jigsaw tab.
    void Open(std::string_view cell = "Jigsaw 1") { OpenJigsaw(player, cell); }

    void WaitForBoard()
    {
        player.UntilScene("JigsawGamePlay");
        player.UntilShown("Board");
        player.Wait(0.5);
    }

    /// Every piece to its cell: the loose ones by hand, those in the tray by way of the board.
    void Finish()
    {
        const Vec2 middle = player.Find("Board").rect.Center();
        for (int round = 0; round < 60 && Progress() != "16/16"; ++round) {
            const Rect tray = player.Find("Tray").rect;
            bool moved = false;
            for (const auto& [at, piece] : Pieces()) {
                if (piece.rect.y < tray.y && Distance(piece.Center(), CellCentre(at)) > 3) {
                    Put(at, CellCentre(at));
                    moved = true;
                    break;
                }
            }
            if (moved) {
                continue;
            }
            if (const auto inTray = InTray(); !inTray.empty()) {
                Pull(inTray.front(), middle);
            } else {
                player.Do("wheel 270 " + std::to_string(int(tray.Center().y)) + " -3");
                player.Wait(0.5);
            }
        }
    }

    std::map<Cell, SeenObject> Pieces() { return JigsawPieces(player); }

    /// Those that lie in the tray and are wholly in sight.
    std::vector<Cell> InTray()
    {
        const Rect tray = player.Find("Tray").rect;
        std::vector<std::pair<float, Cell>> found;
        for (const auto& [cell, piece] : Pieces()) {
            if (piece.rect.y > tray.y && piece.rect.x >= 0 && piece.rect.Max().x <= 540) {
                found.emplace_back(piece.rect.x, cell);
            }
        }
        std::ranges::sort(found);
        std::vector<Cell> cells;
        for (const auto& entry : found) {
            cells.push_back(entry.second);
        }
        return cells;
    }

    Vec2 CellCentre(Cell cell) { return velmora::CellCentre(player.Find("Board").rect, Side, cell); }

    void Slide(Vec2 from, Vec2 to) { velmora::Slide(player, from, to); }

    /// From the tray to a point of the board.
    void Pull(Cell cell, Vec2 to) { Slide(Pieces().at(cell).Center(), to + Vec2(0, TrayLift)); }
    void Put(Cell cell, Vec2 to) { Slide(Pieces().at(cell).Center(), to); }

    std::string Progress() { return player.TextOf("puzzleProgressText"); }

    /// How bright the board looks, from 0 to 255.
    double BoardBrightness()
    {
        const auto file = player.DataFolder() / "board.png";
        player.Shot(file);
        const auto shot = DecodeImage(Files::Read(file).value()).value();
        const Rect board = player.Find("Board").rect;
        double sum = 0;
        int count = 0;
        for (int y = int(board.y); y < int(board.Max().y); y += 4) {
            for (int x = int(board.x); x < int(board.Max().x); x += 4) {
                const std::size_t at = (std::size_t(y) * std::size_t(shot.width) + std::size_t(x)) * 4;
                sum += (shot.pixels[at] + shot.pixels[at + 1] + shot.pixels[at + 2]) / 3.0;
                ++count;
            }
        }
        return sum / count;
    }

    Player player;
};

TEST_F(JigsawPlay, AClusterMovesAsOneSurvivesAKillAndThePuzzleIsRewardedOnce)
{
    player.UntilHome(0);
    const int piecesBefore = std::stoi(player.TextOf("txtJigsaw"));
    Open();
    // Pull pieces out to the upper half of the board, each to a place of its own, until two are neighbours.
    const Rect board = player.Find("Board").rect;
    const Vec2 middle = board.Center();
    const float cell = board.width / Side;
    std::vector<Cell> loose;
    std::optional<std::pair<Cell, Cell>> pair;
    for (int pulls = 0; pulls < 6 && !pair; ++pulls) {
        const Cell next = InTray().front();
        Pull(next, {board.x + board.width * (float(pulls % 3) + 0.5f) / 3, board.y + cell * (0.6f + float(pulls / 3))});
        loose.push_back(next);
        for (const Cell other : loose) {
            if (std::abs(other.column - next.column) + std::abs(other.row - next.row) == 1) {
                pair = std::pair{other, next};
            }
        }
    }
    ASSERT_TRUE(pair) << "no two neighbours came out of the tray";
    const auto [first, second] = *pair;
    const Vec2 step{float(second.column - first.column) * cell, float(first.row - second.row) * cell};

    // Away from their cells, in the lower half: the second goes beside the first, and they join.
    Put(first, {middle.x - step.x / 2, board.Max().y - cell * 1.2f - step.y / 2});
    const Vec2 firstAt = Pieces().at(first).Center();
    Put(second, firstAt + step * 1.05f + Vec2(4, 4));
    auto pieces = Pieces();
    EXPECT_NEAR(Distance(pieces.at(second).Center() - pieces.at(first).Center(), step), 0, 1);
    const Cell left = first;
    const Cell right = second;
    const Vec2 leftAt = firstAt;

    // Dragging one drags both.
    Put(left, leftAt + Vec2(20, 30));
    pieces = Pieces();
    EXPECT_NEAR(pieces.at(left).Center().y, leftAt.y + 30, 2);
    EXPECT_NEAR(Distance(pieces.at(right).Center() - pieces.at(left).Center(), step), 0, 1);
    const Rect leftBefore = pieces.at(left).rect;
    const Rect rightBefore = pieces.at(right).rect;
    const std::string progressBefore = Progress();

    player.Do("flush");
    player.Kill();
    player.Restart();
    Open();

    pieces = Pieces();
    EXPECT_NEAR(Distance(pieces.at(left).rect.Min(), leftBefore.Min()), 0, 1);
    EXPECT_NEAR(Distance(pieces.at(right).rect.Min(), rightBefore.Min()), 0, 1);
    EXPECT_EQ(Progress(), progressBefore);
    // Still one cluster: moving one brings the other.
    Put(right, pieces.at(right).Center() + Vec2(-30, -20));
    pieces = Pieces();
    EXPECT_NEAR(Distance(pieces.at(right).Center() - pieces.at(left).Center(), step), 0, 1);

    Finish();
    EXPECT_EQ(Progress(), "16/16");
    player.UntilShown("nextButton", 10);
    EXPECT_EQ(player.Pref("JIGSAW_LEVEL_REWARDED1"), Json(1));

    // Home on the jigsaw tab, where the three story pieces are handed over.
    player.Tap("nextButton");
    player.UntilHome(4);
    EXPECT_EQ(std::stoi(player.TextOf("txtJigsaw")), piecesBefore + 3);
    player.Find("doneTickNode");

    // Played again from the start, the puzzle gives nothing more.
    player.Tap("Jigsaw 1");
    player.UntilShown("replayBtn");
    player.Wait(0.6);
    player.Tap("replayBtn");
    WaitForBoard();
    EXPECT_EQ(Progress(), "0/16");
    Finish();
    EXPECT_EQ(Progress(), "16/16");
    player.UntilShown("nextButton", 10);
    player.Tap("nextButton");
    player.UntilHome(4);
    EXPECT_EQ(std::stoi(player.TextOf("txtJigsaw")), piecesBefore + 3);
}

TEST_F(JigsawPlay, TheWheelScrollsTheListAndTheTrayAndTwoFingersCarryAPieceEach)
{
    player.UntilHome(0.6);
    player.Tap("Tab 3");
    player.Wait(0.5);
    const float listTop = player.Find("Jigsaw 1").rect.y;
    player.Do("wheel 270 500 -2");
    player.Wait(0.5);
    EXPECT_LT(player.Find("Jigsaw 3").rect.y, listTop + 200);
    player.Do("wheel 270 500 2");
    player.Wait(0.5);
    player.Tap("Jigsaw 1");
    WaitForBoard();

    const Cell first = InTray().front();
    const float trayY = player.Find("Tray").Center().y;
    player.Do("wheel 270 " + std::to_string(int(trayY)) + " -2");
    player.Wait(0.5);
    EXPECT_NE(InTray().front(), first);
    player.Do("wheel 270 " + std::to_string(int(trayY)) + " 2");
    player.Wait(0.5);

    const auto tray = InTray();
    ASSERT_GE(tray.size(), 2u);
    const Vec2 a = Pieces().at(tray[0]).Center();
    const Vec2 b = Pieces().at(tray[1]).Center();
    player.Down(a, 1);
    player.Down(b, 2);
    for (int step = 1; step <= 8; ++step) {
        player.Move(a - Vec2(0, 40 * float(step)), 1);
        player.Move(b - Vec2(0, 40 * float(step)), 2);
    }
    player.Up(1);
    player.Up(2);
    player.Wait(0.5);
    const float trayTop = player.Find("Tray").rect.y;
    EXPECT_LT(Pieces().at(tray[0]).rect.Max().y, trayTop);
    EXPECT_LT(Pieces().at(tray[1]).rect.Max().y, trayTop);
}

/// With a stock of boosters, and an advert network that always has a rewarded advert.
class JigsawBoosters : public JigsawPlay {
protected:
    JigsawBoosters() : JigsawPlay(Arguments()) {}

    static std::vector<std::string> Arguments()
    {
        const auto settings = std::filesystem::temp_directory_path() / "velmora-jigsaw-adverts.toml";
        std::ofstream(settings) << "adverts.scripted = true\n";
        return {"--settings", settings.string(), "--size", "540x960"};
    }
};

TEST_F(JigsawPlay, HintsShuffleAndTheReferencePictureHelp)
{
    player.Set("item_jigsaw_hint", Json(2));
    Open();
    EXPECT_EQ(player.TextOf("hintText"), "2");
    EXPECT_EQ(player.TextOf("shuffleText"), "2");

    // A shuffle spends one and gives the tray a new order; the board is untouched.
    const auto before = InTray();
    player.Tap("shuffleButton");
    player.Wait(0.3);
    EXPECT_NE(InTray(), before);
    EXPECT_EQ(player.TextOf("shuffleText"), "1");

    // A hint puts a piece from the tray on its cell.
    player.Tap("hintButton");
    player.Wait(1);
    EXPECT_EQ(Progress(), "1/16");
    EXPECT_EQ(player.TextOf("hintText"), "1");
    player.Tap("hintButton");
    player.Wait(1);
    EXPECT_EQ(Progress(), "2/16");
    // Out of hints, the button offers an advert, which this network cannot show.
    EXPECT_TRUE(player.Sees("hintAds"));
    player.Tap("hintButton");
    player.Wait(1);
    EXPECT_EQ(Progress(), "2/16");

    // The reference picture is shown in full, and then again only faintly.
    const double faint = BoardBrightness();
    player.Tap("puzzleImageToggle");
    player.Wait(0.5);
    EXPECT_GT(BoardBrightness(), faint + 40);
    player.Tap("puzzleImageToggle");
    player.Wait(0.5);
    EXPECT_NEAR(BoardBrightness(), faint, 3);
}

TEST_F(JigsawBoosters, AnAdvertEarnsAHintAndSavesTheFinishedPicture)
{
    Open();
    player.Tap("hintButton");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("hintText"), "1");
    EXPECT_EQ(Progress(), "0/16");

    player.Set("item_jigsaw_hint", Json(16));
    player.Tap("shuffleButton");
    player.Wait(0.3);
    for (int hint = 0; hint < 16 && Progress() != "16/16"; ++hint) {
        player.Tap("hintButton");
        player.Wait(0.4);
    }
    EXPECT_EQ(Progress(), "16/16");
    player.UntilShown("saveButton", 10);
    player.Tap("saveButton");
    player.UntilShown("youSaveSuccessfullyTextObj", 10);
    EXPECT_FALSE(player.Sees("saveButton"));
    const auto pictures = player.DataFolder() / "Pictures";
    ASSERT_TRUE(std::filesystem::exists(pictures));
    EXPECT_FALSE(std::filesystem::is_empty(pictures));
}

TEST_F(JigsawPlay, AnAdvertLockedPuzzleStaysShutWithoutAnAdvert)
{
    player.UntilHome(0.6);
    player.Tap("Tab 3");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("Jigsaw 3/Card/selectLevelButton/Face/adsIcon"));
    player.Tap("Jigsaw 3");
    player.Wait(1);
    EXPECT_EQ(player.Scene(), "HomeScene");
}

TEST_F(JigsawBoosters, AnAdvertUnlocksAPuzzleForGood)
{
    Open("Jigsaw 3");
    EXPECT_EQ(Progress(), "0/64");
    player.Tap("backButton");
    player.UntilHome();
    EXPECT_FALSE(player.Sees("Jigsaw 3/Card/selectLevelButton/Face/adsIcon"));
    EXPECT_TRUE(player.Sees("Jigsaw 3/Card/selectLevelButton/Face/processNode"));
}

} // namespace
} // namespace velmora
