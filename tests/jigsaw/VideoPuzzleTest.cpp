/*
 * Runs the two video puzzle scenes for a little longer than one loop and counts how often the
 * board is cut anew. The fixture waits for the home scene, then each call loads a puzzle scene by
 * name and listens to its board.
 */
#include "engine/scene/Scenes.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/video/VideoPuzzleTests.h"
#include "platform/Preferences.h"
#include "support/Game.h"

namespace velmora {
namespace {

struct VideoPuzzles : Game {
    VideoPuzzles()
    {
        Prefs().SetInt("First_story", 1);
        RunUntilScene("HomeScene");
    }

    /// Opens the scene and counts the cuts that come after its first.
    int RecutsOverALoop(const char* scene)
    {
        Scenes::Load(scene);
        RunUntilScene(scene);
        auto& board = *Find("Board").Get<Puzzle>();
        EXPECT_TRUE(RunUntil([&] { return board.IsActive(); }, 5));
        int recuts = 0;
        // Added only once the board is active, so the first cut is not counted.
        board.onPuzzleInitialized.Add(&board, [&](bool) { ++recuts; });
        RunSeconds(4.5);
        const Rect area = Find("PlayArea").WorldRect();
        for (const auto& piece : board.PuzzlePieces()) {
            // Pieces waiting in the tray have another parent and may lie outside the play area.
            if (piece->Object().Parent() == &board.Object()) {
                EXPECT_TRUE(area.Contains(piece->Object().WorldPosition())) << scene;
            }
        }
        return recuts;
    }
};

TEST_F(VideoPuzzles, TheTrayedPuzzleIsCutAgainAtEachStartAndTheOtherOnce)
{
    EXPECT_EQ(RecutsOverALoop("LandscapeVideoPuzzle"), 1);
    EXPECT_EQ(Find("piecesParent").ChildCount(), 4);
    EXPECT_EQ(RecutsOverALoop("VideoPuzzle"), 0);
}

TEST(VideoPuzzleTray, AThirdOfThePiecesRoundedDownWaitInTheTray)
{
    EXPECT_EQ(LandscapeOrientationPuzzleTest::TrayCount(10), 3);
    EXPECT_EQ(LandscapeOrientationPuzzleTest::TrayCount(3), 0);
    EXPECT_EQ(LandscapeOrientationPuzzleTest::TrayCount(16), 4);
}

} // namespace
} // namespace velmora
