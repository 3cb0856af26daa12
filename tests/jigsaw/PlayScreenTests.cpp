/*
 * Plays the jigsaw screen itself: pieces are snapped, hinted, dragged out of the tray and dropped,
 * and the counts, states and parents are compared afterwards. The game starts directly in the play
 * scene, and each test begins once the puzzle has become active. Drags go through simulated
 * touches in screen coordinates, with y growing upwards, and time runs on after a drop so that a
 * flying piece can land. A piece's state tells where it is: None for one not yet on the board,
 * Overlay for one lying loose, Board for one in its spot.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/board/PuzzlePieceInteraction.h"
#include "jigsaw/menus/GameplayMenuController.h"
#include "jigsaw/menus/JigsawGamePlay.h"
#include "jigsaw/menus/PuzzleOverlay.h"
#include "jigsaw/menus/PuzzlePanel.h"
#include "jigsaw/menus/PuzzlePiecesPanel.h"
#include "jigsaw/services/SaveGameService.h"
#include "support/Game.h"

namespace velmora {
namespace {

Options OpeningTheFirstJigsaw()
{
    auto options = Options::ForTests();
    options.settings.scene = JigsawGamePlayScene;
    return options;
}

class PlayScreen : public Game {
public:
    PlayScreen() : Game(OpeningTheFirstJigsaw()) {}

    // The puzzle becomes active some time after the scene has loaded, so it is waited for, up to
    // five seconds. If that fails, the test body does not run.
    void SetUp() override
    {
        RunUntilScene(JigsawGamePlayScene);
        overlay = FindInScene<PuzzleOverlay>();
        puzzle = overlay->puzzle;
        ASSERT_TRUE(RunUntil([this] { return puzzle->IsActive(); }, 5));
    }

    // Finds a piece whose centre lies within the tray's visible area, since a touch could not
    // reach one that is scrolled out of sight. Children without a PuzzlePiece are skipped. The
    // result is empty if none is in sight, which callers check.
    Ref<PuzzlePiece> PieceInSightInTheTray() const
    {
        const PuzzlePiecesPanel& tray = *overlay->puzzlePiecesPanel;
        for (const auto& child : tray.piecesParent->ChildRefs()) {
            const auto piece = child->Get<PuzzlePiece>();
            if (piece && tray.Object().ScreenRect().Contains(child->ScreenRect().Center())) {
                return piece;
            }
        }
        return nullptr;
    }

    /// Presses the piece and pulls it up out of the tray; gives where it was pressed.
    Vec2 PullOut(const PuzzlePiece& piece)
    {
        const Vec2 from = piece.Object().ScreenRect().Center();
        Down(from);
        Slide(from + Vec2{0, 600}, 0.3);
        return from;
    }

    // Asks for as many hints as there are pieces and lets no time pass between them.
    void HintEveryPiece() const
    {
        for (std::size_t i = 0; i < puzzle->PuzzlePieces().size(); ++i) {
            GameplayMenuController::Instance()->HintPiece();
        }
    }

    Ref<PuzzleOverlay> overlay;
    Ref<Puzzle> puzzle;
};

TEST_F(PlayScreen, APieceCountsOnceHoweverOftenItSnaps)
{
    PuzzlePiece& piece = *puzzle->PuzzlePieces().front();
    piece.SnapToBoard(PuzzlePieceEventOrigin::Player, true);
    piece.SnapToBoard(PuzzlePieceEventOrigin::Player, true);
    RunSeconds(0.5);
    EXPECT_EQ(overlay->PiecesInSpot(), 1);
    EXPECT_EQ(overlay->puzzleProgressText->GetText(), "1/16");

    // The rest, each twice, finish the puzzle exactly once.
    int completions = 0;
    overlay->onPuzzleComplete.Add(overlay.Get(), [&completions] { ++completions; });
    // The first piece is already in its spot and is snapped again with the others. Progress still
    // ends at 100, and the completion is announced once.
    for (const auto& other : puzzle->PuzzlePieces()) {
        other->SnapToBoard(PuzzlePieceEventOrigin::Player, false);
        other->SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false);
    }
    EXPECT_EQ(overlay->PuzzleProgress(), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(PlayScreen, TheBoardIsSavedWhenTheGameLosesTheFocus)
{
    PuzzlePiece& piece = *puzzle->PuzzlePieces().front();
    piece.SnapToBoard(PuzzlePieceEventOrigin::Player, true);
    RunSeconds(0.5);
    app->GetDevice().Controls().SetFocus(false);
    RunFrames(2);
    // The save's key is the puzzle's id and the size's id joined by a dash.
    const auto saved = SaveGameService::LoadSavedGameData(puzzle->GetPuzzleData()->puzzleId + "-4x4");
    ASSERT_TRUE(saved);
    // One entry out of sixteen pieces: those still in the tray are not written.
    ASSERT_EQ(saved->data.size(), 1u);
    EXPECT_EQ(saved->data.front().state, PuzzlePieceState::Board);
}

TEST_F(PlayScreen, HintsLeaveAPieceThatAFingerHoldsAndTheTrayScrollsAgainOnceItIsDropped)
{
    const PuzzlePiecesPanel& tray = *overlay->puzzlePiecesPanel;
    const Ref<PuzzlePiece> held = PieceInSightInTheTray();
    ASSERT_TRUE(held);
    PullOut(*held);
    ASSERT_TRUE(held->Object().Get<PuzzlePieceInteraction>()->IsDraggingPiece());
    HintEveryPiece();
    RunSeconds(0.5);
    EXPECT_EQ(held->State(), PuzzlePieceState::None);
    // There is one hint more than there are pieces free to take, and the spare one must not fall
    // back on the held piece.
    EXPECT_EQ(overlay->PiecesInSpot(), int(puzzle->PuzzlePieces().size()) - 1);

    Up();
    RunSeconds(0.5);
    EXPECT_EQ(tray.MovingPieceCount(), 0);
    EXPECT_TRUE(tray.scrollRect->IsEnabled());
    // Dropped over the board, the piece now belongs to the puzzle and not to the tray.
    EXPECT_EQ(held->Object().Parent(), &puzzle->Object());
}

TEST_F(PlayScreen, AHintThatTakesAPieceOnItsWayBackToTheTrayLeavesNoGap)
{
    const PuzzlePiecesPanel& tray = *overlay->puzzlePiecesPanel;
    const Ref<PuzzlePiece> dropped = PieceInSightInTheTray();
    ASSERT_TRUE(dropped);
    // PullOut gives the place where the piece was pressed, so the finger carries it straight back
    // over the tray before letting go.
    Slide(PullOut(*dropped), 0.3);
    Up();
    // Every hint within the flight back, so that one of them takes the flying piece.
    HintEveryPiece();
    EXPECT_EQ(dropped->State(), PuzzlePieceState::Board);
    RunSeconds(0.5);
    // The tray may hold children that only keep a place open for a returning piece. Such a child
    // has no PuzzlePiece, and none may be left once the hint has taken the piece.
    for (const auto& child : tray.piecesParent->ChildRefs()) {
        EXPECT_TRUE(child->Get<PuzzlePiece>()) << "a gap is left: " << child->Name();
    }
}

TEST_F(PlayScreen, APieceLetGoAtTheEdgeOfTheBoardsViewLiesWhollyWithinIt)
{
    // A view a little smaller than the board's panel, as when a banner takes its place after the board was fitted.
    SceneObject& viewObject = overlay->puzzlePanel->scrollRect->Object();
    // The view loses 150 units of height, and the frame after it lets the new size take effect
    // before it is measured.
    viewObject.SetSizeDelta(viewObject.SizeDelta() - Vec2(0, 150));
    RunFrames(1);
    const Rect view = viewObject.ScreenRect();
    const Ref<PuzzlePiece> piece = PieceInSightInTheTray();
    ASSERT_TRUE(piece);
    // Under the view's lower edge, over the boosters, and still over the board's panel.
    const Vec2 target{view.x + view.width / 4, view.y - 15};
    PullOut(*piece);
    Slide(target, 0.3);
    // The piece doesn't sit exactly under the finger, so the finger moves on by what is missing.
    // If the piece's centre is 40 above the target, the finger goes 40 below it, and the centre
    // lands on the target.
    Slide(target + (target - piece->Object().ScreenRect().Center()), 0.2);
    // Without this the piece might lie inside the view already, and the checks below would prove
    // nothing.
    ASSERT_LT(piece->Object().ScreenRect().Center().y, view.y);
    Up();
    RunSeconds(0.5);
    ASSERT_EQ(piece->State(), PuzzlePieceState::Overlay);
    const Rect shown = piece->TargetRectTransform().ScreenRect();
    EXPECT_GE(shown.y, view.y - 0.5f);
    EXPECT_LE(shown.Max().y, view.Max().y + 0.5f);
    // Only the height is corrected; sideways the piece stays where it was dropped.
    EXPECT_NEAR(piece->Object().ScreenRect().Center().x, target.x, 1);
}

} // namespace
} // namespace velmora
