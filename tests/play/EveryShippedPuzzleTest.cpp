#include "support/JigsawHands.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Every picture level, jigsaw and story chapter the game ships, played to its win through the driver as a player's
// finger would, so that a piece that cannot reach its place or a win that is never stored names the item it is in.

namespace velmora {
namespace {

/// Jigsaws are played at this width, where a tray piece rides 4.5 world units over the side, 96 pixels each.
constexpr float JigsawWidth = 540;
constexpr float JigsawTrayLift = 4.5f * 96;

/// A settings file whose advert network grants every reward, one for each process, as tests run side by side.
std::filesystem::path ScriptedAdverts()
{
    const auto file =
        std::filesystem::temp_directory_path() / ("velmora-every-puzzle-adverts-" + std::to_string(getpid()) + ".toml");
    std::ofstream(file) << "[adverts]\nscripted = true\n";
    return file;
}

/// A player who has seen the story's opening and answered the consent form, so that the home screen comes first.
class Played {
protected:
    explicit Played(std::vector<std::string> arguments) : player(std::move(arguments))
    {
        player.Set("First_story", Json(1));
        player.Set("is_choose_cmp", Json(1));
    }

    void Home()
    {
        player.UntilScene("HomeScene");
        player.Wait(1);
        CloseAdvert();
    }

    void CloseAdvert()
    {
        if (player.Sees("CloseAdvert")) {
            player.Tap("CloseAdvert");
            player.Wait(0.5);
        }
    }

    /// Every piece of the strip on its post, until none is left; true when the strip is empty.
    bool FinishPicture()
    {
        player.UntilShown("GoalsPost 0");
        player.Wait(0.5);
        // When no piece in sight has an open post, the wheel turns the strip one way and then the other.
        int notches = -3;
        int turns = 0;
        for (int round = 0; round < 200; ++round) {
            const auto strip = StripPieces(player);
            if (strip.empty()) {
                return true;
            }
            if (const auto next = ReachableWithOpenPost(player, strip)) {
                CarryFromStrip(player, next->first, next->second);
                turns = 0;
                continue;
            }
            if (++turns > 16) {
                ADD_FAILURE() << "no piece of the strip can be put on an open post:" << DescribeStrip(player, strip);
                return false;
            }
            if (turns == 8) {
                notches = -notches;
            }
            player.Do("wheel 540 " + std::to_string(int(strip.front().Center().y)) + " " + std::to_string(notches));
            player.Wait(0.3);
        }
        return false;
    }

    Player player;
};

// Picture levels, opened from the home screen's list as the newest one unlocked.

struct PictureCase {
    int level;
    const char* name;
};

void PrintTo(const PictureCase& item, std::ostream* out)
{
    *out << item.level << " " << item.name;
}

class EveryPictureLevel : public Played, public testing::TestWithParam<PictureCase> {
protected:
    EveryPictureLevel() : Played({"--settings", ScriptedAdverts().string()}) {}
};

TEST_P(EveryPictureLevel, IsWonByPuttingEachPieceOnItsPost)
{
    const int level = GetParam().level;
    player.Set("CURRENT_LEVEL_PLAY_1", Json(level));
    Home();
    const std::string cell = "Level " + std::to_string(level);
    ASSERT_TRUE(player.TryFind(cell)) << cell << " is not in sight on the home screen";
    // A level that is not on the device yet downloads at the first tap and opens at the next.
    for (int tap = 0; tap < 8 && player.Scene() == "HomeScene"; ++tap) {
        player.Tap(cell);
        player.Wait(1);
    }
    player.UntilScene("GamePlay");
    ASSERT_TRUE(FinishPicture());
    player.UntilShown("nextLv", 20);
    EXPECT_EQ(player.Pref("Level_" + std::to_string(level)), Json(1));
    EXPECT_EQ(player.Pref("CURRENT_LEVEL_PLAY_1"), Json(level + 1));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryPictureLevel,
                         testing::Values(PictureCase{1, "picnic"}, PictureCase{2, "bakery"}, PictureCase{3, "seaside"},
                                         PictureCase{4, "greenhouse"}, PictureCase{5, "bath-time"},
                                         PictureCase{6, "autumn-porch"}, PictureCase{7, "painters-attic"},
                                         PictureCase{8, "moonrise-tea-room"}, PictureCase{9, "music-room"},
                                         PictureCase{10, "farmyard"}, PictureCase{11, "coral-reef"},
                                         PictureCase{12, "winter-cabin"}, PictureCase{13, "night-market"},
                                         PictureCase{14, "stargazers-tower"}, PictureCase{15, "toy-workshop"}),
                         [](const auto& info) {
                             std::string name = std::to_string(info.param.level) + "_" + info.param.name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// Jigsaws, from the home screen's jigsaw tab; the advert-locked ones open for an advert.

struct JigsawCase {
    int number;
    const char* picture;
    int side;
};

void PrintTo(const JigsawCase& item, std::ostream* out)
{
    *out << item.number << " " << item.picture;
}

class EveryJigsaw : public Played, public testing::TestWithParam<JigsawCase> {
protected:
    EveryJigsaw() : Played({"--settings", ScriptedAdverts().string(), "--size", "540x960"}) {}

    std::map<Cell, SeenObject> Pieces() { return JigsawPieces(player); }

    Vec2 CellCentre(const Rect& board, Cell cell) const { return velmora::CellCentre(board, GetParam().side, cell); }

    void Slide(Vec2 from, Vec2 to, bool press = true) { velmora::Slide(player, from, to, 6, 0.3, press); }

    /// Every piece to its cell: those in the tray straight there, any left loose on the board by hand.
    void Finish(const std::string& done)
    {
        const float lift = JigsawTrayLift / float(GetParam().side);
        for (int round = 0; round < 6 * GetParam().side * GetParam().side && Progress() != done; ++round) {
            const Rect board = player.Find("Board").rect;
            const Rect tray = player.Find("Tray").rect;
            const auto pieces = Pieces();
            std::optional<std::pair<Cell, SeenObject>> loose;
            std::optional<std::pair<Cell, SeenObject>> inTray;
            for (const auto& [at, piece] : pieces) {
                if (piece.rect.y < tray.y) {
                    if (!loose && Distance(piece.Center(), CellCentre(board, at)) > 3) {
                        loose = {at, piece};
                    }
                } else if (piece.rect.x >= 0 && piece.rect.Max().x <= JigsawWidth &&
                           (!inTray || piece.rect.x < inTray->second.rect.x)) {
                    inTray = {at, piece};
                }
            }
            if (loose) {
                Slide(loose->second.Center(), CellCentre(board, loose->first));
            } else if (inTray) {
                // Straight up first, which lifts a piece out of the tray where a sideways drag scrolls it.
                const Vec2 from = inTray->second.Center();
                player.Down(from);
                for (int step = 1; step <= 3; ++step) {
                    player.Move(from - Vec2(0, 20.0f * float(step)));
                }
                Slide(from - Vec2(0, 60), CellCentre(board, inTray->first) + Vec2(0, lift), false);
            } else {
                player.Do("wheel 270 " + std::to_string(int(tray.Center().y)) + " -3");
                player.Wait(0.4);
            }
        }
    }

    std::string Progress() { return player.TextOf("puzzleProgressText"); }
};

TEST_P(EveryJigsaw, IsCompletedByPuttingEachPieceInItsCell)
{
    const auto& jigsaw = GetParam();
    Home();
    player.Tap("Tab 3");
    player.Wait(0.5);
    const std::string cell = "Jigsaw " + std::to_string(jigsaw.number);
    for (int turn = 0; turn < 20; ++turn) {
        const auto seen = player.TryFind(cell);
        if (seen && seen->rect.Max().y < 860) {
            break;
        }
        player.Do("wheel 270 500 -1");
        player.Wait(0.4);
    }
    player.Tap(cell);
    player.UntilScene("JigsawGamePlay");
    player.UntilShown("Board");
    player.Wait(0.5);
    const std::string done =
        std::to_string(jigsaw.side * jigsaw.side) + "/" + std::to_string(jigsaw.side * jigsaw.side);
    ASSERT_EQ(Progress(), "0/" + std::to_string(jigsaw.side * jigsaw.side));

    Finish(done);
    ASSERT_EQ(Progress(), done);
    player.UntilShown("nextButton", 10);
    EXPECT_EQ(player.Pref("JIGSAW_LEVEL_REWARDED" + std::to_string(jigsaw.number)), Json(1));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryJigsaw,
                         testing::Values(JigsawCase{1, "fox-den", 4}, JigsawCase{2, "koi-pond", 6},
                                         JigsawCase{3, "owl-library", 8}, JigsawCase{4, "hedgehog-tea", 5},
                                         JigsawCase{5, "parrot-jungle", 6}, JigsawCase{6, "harbour", 7},
                                         JigsawCase{7, "balloon-valley", 7}, JigsawCase{8, "sweet-shop", 8},
                                         JigsawCase{9, "canal-town", 9}, JigsawCase{10, "treehouse-village", 10}),
                         [](const auto& info) {
                             std::string name = std::to_string(info.param.number) + "_" + info.param.picture;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// Story chapters, opened from the home screen with the chapters before them won and pieces enough to pay for all.

struct ChapterCase {
    int chapter;
    int steps;
    const char* name;
};

void PrintTo(const ChapterCase& item, std::ostream* out)
{
    *out << item.chapter << " " << item.name;
}

class EveryChapter : public Played, public testing::TestWithParam<ChapterCase> {
protected:
    EveryChapter() : Played({}) {}

    /// Taps through any dialogue on screen.
    void ReadDialogue()
    {
        for (int tap = 0; tap < 30 && player.Sees("skipTextBtn"); ++tap) {
            player.Tap("skipTextBtn");
            player.Wait(0.3);
        }
    }
};

TEST_P(EveryChapter, IsWonByPayingForEachStepAndPlayingItsPictures)
{
    const auto& chapter = GetParam();
    constexpr int ChapterBase = 5000;
    constexpr int Christmas = 99;
    player.Set("Total_jigsaw", Json(60));
    if (chapter.chapter == Christmas) {
        // Open from the fourth picture level on, through the banner that the home screen's carousel turns to.
        player.Set("CURRENT_LEVEL_PLAY_1", Json(4));
        Home();
        for (int turn = 0; turn < 30 && !(player.TryFind("noelStoryBtn") && player.Find("noelStoryBtn").reachable);
             ++turn) {
            player.Wait(0.5);
        }
        player.Tap("noelStoryBtn");
    } else {
        for (int before = 1; before < chapter.chapter; ++before) {
            player.Set("complete_story_" + std::to_string(before), Json(1));
        }
        player.Set("CURRENT_CHAPTER", Json(chapter.chapter - 1));
        player.Set("level_unlock_story", Json(ChapterBase + chapter.chapter));
        Home();
        player.Tap("helpStory");
    }
    player.UntilScene("StoryGamePlay");
    player.Wait(1);
    ReadDialogue();

    for (int step = 0; step < chapter.steps; ++step) {
        const std::string button = "Step " + std::to_string(step);
        player.UntilShown(button, 10);
        player.Tap(button);
        player.Wait(2.4);
        if (player.Sees("GoalsPost 0")) {
            ASSERT_TRUE(FinishPicture()) << "the picture of step " << step;
            player.Wait(3);
        }
        ReadDialogue();
        CloseAdvert();
    }
    // The chapter's last words come a moment after its last step, and the win after them.
    for (int turn = 0; turn < 40 && !player.Sees("nextLv"); ++turn) {
        player.Wait(0.5);
        ReadDialogue();
    }
    std::string paid;
    for (int step = 0; step < chapter.steps; ++step) {
        paid += std::to_string(step) + "_2,";
    }
    EXPECT_EQ(player.Pref("Datas/ChapterDataSave" + std::to_string(chapter.chapter)), Json(paid));
    player.UntilShown("nextLv", 20);
    EXPECT_EQ(player.Pref("complete_story_" + std::to_string(chapter.chapter)), Json(1));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryChapter,
                         testing::Values(ChapterCase{1, 6, "camp"}, ChapterCase{2, 7, "mill_cottage"},
                                         ChapterCase{3, 8, "tea_on_the_green"}, ChapterCase{99, 10, "christmas"}),
                         [](const auto& info) { return std::to_string(info.param.chapter) + "_" + info.param.name; });

} // namespace
} // namespace velmora
