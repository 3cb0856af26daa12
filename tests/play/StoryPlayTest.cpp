#include "support/JigsawHands.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>

namespace velmora {
namespace {

/// The first jigsaw, played at 540x960: its side, and how far a piece from the tray rides above the finger.
constexpr int JigsawSide = 4;
constexpr float TrayLift = 108;

class Story : public testing::Test {
protected:
    Player player;

    int Pieces() { return player.Pref("Total_jigsaw").IsNull() ? 3 : player.Pref("Total_jigsaw").AsInt(); }
    std::string Chapter() { return player.Pref("Datas/ChapterDataSave1").AsString(); }

    /// Taps through the dialogue on screen until it has gone, on the words themselves, where a player taps.
    void ReadDialogue()
    {
        player.UntilShown("skipTextBtn");
        for (int tap = 0; tap < 20 && player.Sees("skipTextBtn"); ++tap) {
            const auto words = player.TryFind("chatBox/rect");
            player.Tap(words ? words->Center() : player.Find("skipTextBtn").Center());
            player.Wait(0.3);
        }
        player.Wait(0.8);
        ASSERT_FALSE(player.Sees("textObject"));
    }

    void OpenStoryFromHome()
    {
        player.UntilScene("HomeScene");
        player.Wait(1);
        player.Tap("helpStory");
        player.UntilScene("StoryGamePlay");
        player.Wait(1);
    }

    /// Pays for a step and waits until its pieces have landed.
    void Pay(int step)
    {
        player.Tap("Step " + std::to_string(step));
        player.Wait(2.4);
    }

    /// Places every piece of the picture level on screen.
    void FinishPicture()
    {
        player.UntilShown("GoalsPost 0");
        player.Wait(0.5);
        for (int round = 0; round < 40; ++round) {
            if (PlaceOneFromStrip(player, Unhurried).empty()) {
                return;
            }
        }
    }

    std::map<Cell, SeenObject> JigsawPieces() { return velmora::JigsawPieces(player); }

    Vec2 CellCentre(Cell cell) { return velmora::CellCentre(player.Find("Board").rect, JigsawSide, cell); }

    void Slide(Vec2 from, Vec2 to) { velmora::Slide(player, from, to); }

    /// Every piece to its cell: the loose ones by hand, those in the tray by way of the board.
    void FinishJigsaw()
    {
        player.UntilShown("Board");
        player.Wait(0.5);
        const Vec2 middle = player.Find("Board").rect.Center();
        for (int round = 0; round < 60 && player.TextOf("puzzleProgressText") != "16/16"; ++round) {
            const Rect tray = player.Find("Tray").rect;
            bool moved = false;
            for (const auto& [at, piece] : JigsawPieces()) {
                if (piece.rect.y < tray.y && Distance(piece.Center(), CellCentre(at)) > 3) {
                    Slide(piece.Center(), CellCentre(at));
                    moved = true;
                    break;
                }
            }
            if (moved) {
                continue;
            }
            std::optional<SeenObject> first;
            for (const auto& [cell, piece] : JigsawPieces()) {
                if (piece.rect.y > tray.y && piece.rect.x >= 0 && piece.rect.Max().x <= 540 &&
                    (!first || piece.rect.x < first->rect.x)) {
                    first = piece;
                }
            }
            if (first) {
                Slide(first->Center(), middle + Vec2(0, TrayLift));
            } else {
                player.Do("wheel 270 " + std::to_string(int(tray.Center().y)) + " -3");
                player.Wait(0.5);
            }
        }
    }
};

TEST_F(Story, ANewPlayerMendsTheCampPlaysItsPictureRunsOutAndEarnsMore)
{
    player.UntilScene("StoryGamePlay");
    EXPECT_EQ(player.Pref("First_story"), Json(1));
    ReadDialogue();
    EXPECT_TRUE(player.Sees("hand"));
    EXPECT_TRUE(player.Sees("Step 0"));
    EXPECT_FALSE(player.Find("hand").rect.Overlaps(player.Find("Step 0/Face/jigsawGroup").rect))
        << "the hand hides the step's price";
    EXPECT_FALSE(player.Sees("Step 1"));

    Pay(0);
    EXPECT_EQ(Pieces(), 2);
    EXPECT_EQ(Chapter(), "0_2,");
    EXPECT_TRUE(player.Sees("Step 1"));
    EXPECT_TRUE(player.Sees("Step 2"));

    // The fire has a picture to finish first; paying for it is stored before it opens.
    Pay(1);
    EXPECT_EQ(Pieces(), 1);
    EXPECT_EQ(Chapter(), "0_2,1_1,");
    FinishPicture();
    player.Wait(3);
    EXPECT_EQ(Chapter(), "0_2,1_2,");
    EXPECT_FALSE(player.Sees("GoalsPost 0"));

    Pay(2);
    EXPECT_EQ(Pieces(), 0);
    ReadDialogue();

    player.Tap("Step 3");
    player.UntilShown("NotEnoughPiecesPopup");
    player.Wait(0.5);
    player.Tap("closeBtn");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("NotEnoughPiecesPopup"));
    EXPECT_EQ(Pieces(), 0);
    player.Tap("Step 3");
    player.UntilShown("NotEnoughPiecesPopup");
    player.Wait(0.5);
    player.Tap("goToPuzzlesBtn");
    player.UntilScene("HomeScene");

    // The newest picture level earns three pieces, handed over on the home screen.
    player.Wait(1);
    player.Tap("Level 1");
    player.UntilScene("GamePlay");
    FinishPicture();
    player.Wait(4);
    player.Tap("nextLv");
    player.UntilScene("HomeScene");
    player.Wait(4);
    EXPECT_EQ(Pieces(), 3);
    EXPECT_EQ(player.Pref("pending_story_pieces"), Json(0));

    // A first jigsaw earns three more.
    player.Restart({"--size", "540x960"});
    OpenJigsaw(player);
    FinishJigsaw();
    player.Wait(4);
    player.Tap("nextButton");
    player.UntilScene("HomeScene");
    player.Wait(4);
    EXPECT_EQ(Pieces(), 6);

    // Enough for the goose's picture, the washing line and the sky, which wins the chapter.
    player.Restart({});
    OpenStoryFromHome();
    EXPECT_EQ(Chapter(), "0_2,1_2,2_2,");
    Pay(3);
    FinishPicture();
    player.Wait(3);
    Pay(4);
    EXPECT_TRUE(player.Sees("Step 5"));
    Pay(5);
    EXPECT_EQ(Pieces(), 0);
    ReadDialogue();
    player.UntilShown("nextLv");
    player.Wait(2);
    EXPECT_EQ(player.Pref("complete_story_1"), Json(1));
    EXPECT_EQ(player.Pref("CURRENT_CHAPTER"), Json(1));
    EXPECT_EQ(player.Pref("NEWGAMEPLAY_CURRENT_LEVEL"), Json(2));
    EXPECT_TRUE(player.Sees("replayLv"));
    player.Shot(player.DataFolder() / "won.png");
    player.Tap("nextLv");
    player.UntilScene("HomeScene");
}

TEST_F(Story, AGameKilledDuringAPaymentOrAPictureLosesNoPieceAndGivesNoneTwice)
{
    player.UntilScene("StoryGamePlay");
    ReadDialogue();
    player.Tap("Step 0");
    player.Wait(0.15);
    EXPECT_EQ(Pieces(), 2);
    player.Do("flush");
    player.Kill();
    player.Restart();
    player.UntilScene("HomeScene");
    EXPECT_EQ(Pieces(), 3);
    EXPECT_EQ(Chapter(), "");

    OpenStoryFromHome();
    Pay(0);
    Pay(1);
    player.UntilShown("GoalsPost 0");
    EXPECT_EQ(Pieces(), 1);
    player.Do("flush");
    player.Kill();
    player.Restart();
    OpenStoryFromHome();
    EXPECT_EQ(Pieces(), 1);
    EXPECT_EQ(Chapter(), "0_2,1_1,");
    // The paid step opens its picture at once, for nothing.
    player.Tap("Step 1");
    player.UntilShown("GoalsPost 0");
    EXPECT_EQ(Pieces(), 1);
    EXPECT_EQ(Chapter(), "0_2,1_1,");
}

TEST_F(Story, PiecesWonBeforeAKillAreHandedOverOnce)
{
    player.UntilHome();
    player.Tap("Level 1");
    player.UntilScene("GamePlay");
    FinishPicture();
    player.Wait(0.5);
    EXPECT_EQ(player.Pref("pending_story_pieces"), Json(3));
    player.Do("flush");
    player.Kill();
    player.Restart();
    player.UntilScene("HomeScene");
    // The gift shows the pieces still to come, then opens and sends them; a kill while they fly loses none.
    player.UntilShown("giftButton");
    EXPECT_EQ(player.TextOf("txtNumber"), "x3");
    player.Wait(1.6);
    EXPECT_FALSE(player.Sees("txtNumber"));
    player.Do("flush");
    player.Kill();
    player.Restart();
    player.UntilScene("HomeScene");
    player.Wait(4);
    EXPECT_EQ(Pieces(), 6);
    EXPECT_EQ(player.Pref("pending_story_pieces"), Json(0));
    EXPECT_FALSE(player.Sees("giftButton"));
    EXPECT_EQ(player.TextOf("txtJigsaw"), "6");
}

} // namespace
} // namespace velmora
