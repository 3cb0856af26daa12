/*
 * Runs the screen around the jigsaw board: it counts the pieces in place, sells and spends hints
 * and shuffles, stores the board and plays the ending. The board's events drive it. Each piece
 * gets its limits and listeners when it is created, each snap to the board may raise the count,
 * and a full count starts the win routine. Board changes ask for a save that LateUpdate carries
 * out, while leaving the screen or the app saves at once. The per-cell flags and the completed
 * flag belong to one board and are reset when the board clears its values.
 */
#include "jigsaw/menus/PuzzleOverlay.h"

#include "core/root/GameController.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Theme.h"
#include "jigsaw/board/PieceFeedback.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/menus/GameplayMenuController.h"
#include "jigsaw/menus/JigsawSession.h"
#include "jigsaw/menus/PuzzlePanel.h"
#include "jigsaw/menus/PuzzlePiecesPanel.h"
#include "jigsaw/menus/TweenBase.h"
#include "jigsaw/services/SaveGameService.h"
#include "online/NimbraAds.h"

#include <fmt/core.h>

#include <cmath>

namespace velmora {
namespace {

constexpr float FillTime = 0.2f;
constexpr float PieceFadeTime = 0.5f;

} // namespace

// The base class runs first, to find the controller, the canvas group and the widgets. Each button
// or panel may be missing from the scene, and its subscription is then left out.
void PuzzleOverlay::OnCreate()
{
    MenuOverlay::OnCreate();
    if (puzzle) {
        puzzle->onPuzzleInitialized.Add(this, &PuzzleOverlay::OnPuzzleInitialized);
        puzzle->onPuzzlePieceCreated.Add(this, &PuzzleOverlay::OnPuzzlePieceCreated);
        puzzle->onPuzzleClearedValues.Add(this, &PuzzleOverlay::OnPuzzleClearedValues);
        // A change only asks for a save; the writing is left to LateUpdate.
        puzzle->onBoardChanged.Add(this, &PuzzleOverlay::RequestSave);
    }
    if (backButton) {
        backButton->onClick.Add(this, &PuzzleOverlay::OnBack);
    }
    if (puzzleImageToggle && puzzleImage) {
        puzzleImageToggle->onStateChanged.Add(puzzleImage.Get(), &PuzzleImage::SetState);
    }
    if (hintButton) {
        hintButton->onClick.Add(this, &PuzzleOverlay::OnHintButtonClick);
    }
    if (shuffleButton) {
        shuffleButton->onClick.Add(this, &PuzzleOverlay::OnShuffleButtonClick);
    }
    if (settingButton) {
        settingButton->onClick.Add(this, &PuzzleOverlay::OnClickSetting);
    }
    if (saveButton) {
        saveButton->onClick.Add(this, &PuzzleOverlay::OnClickSaveImage);
    }
    if (nextButton) {
        nextButton->onClick.Add(this, &PuzzleOverlay::NextButtonOnClick);
    }
}

void PuzzleOverlay::Start()
{
    MenuOverlay::Start();
    worldRect = Object().WorldRect();
    SetUpBooster();
    if (nextButton) {
        nextButton->Object().SetActive(false);
    }
    if (saveButton) {
        saveButton->Object().SetActive(false);
    }
    // Passes the present count back in to draw it, so pieces counted before Start stay counted.
    SetPiecesInSpot(piecesInSpot);
}

// Gives 0 until the board has its data, and the callers treat that as no progress.
int PuzzleOverlay::Total() const
{
    return puzzle && puzzle->GetPuzzleData() ? int(puzzle->GetPuzzleData()->polygons.size()) : 0;
}

// Rounds down so that only a full board reaches 100: 199 of 200 pieces is 99.5, which gives 99,
// where rounding to nearest would end the game one piece early. A board without pieces gives 0 and
// so never counts as complete.
int PuzzleOverlay::PuzzleProgress() const
{
    const int total = Total();
    return total == 0 ? 0 : int(std::floor(float(piecesInSpot) / float(total) * 100.0f));
}

void PuzzleOverlay::SetPiecesInSpot(int count)
{
    piecesInSpot = count;
    const int total = Total();
    if (puzzleProgressText) {
        puzzleProgressText->SetText(fmt::format("{}/{}", count, total));
    }
    if (progressImage) {
        // An earlier fill may still be running when pieces snap in quick succession; it is stopped
        // so that two tweens do not pull the bar to different values.
        KillTweens(*progressImage);
        TweenFill(*progressImage, total == 0 ? 0.0f : float(count) / float(total), FillTime);
    }
}

void PuzzleOverlay::OnPuzzlePieceCreated(PuzzlePiece& piece)
{
    // Pieces can be created before Start has stored the rectangle, and the overlay's present one
    // is used then.
    piece.SetRestrictionWorldRect(worldRect.IsEmpty() ? Object().WorldRect() : worldRect);
    piece.onSnappedToPuzzleCluster.Add(this, &PuzzleOverlay::OnSnappedToCluster);
    piece.onSnappedToPuzzleBoard.Add(this, &PuzzleOverlay::OnSnappedToGrid);
}

// Once a piece joins a cluster, its movement is limited by the puzzle panel's original rectangle
// instead of the overlay's.
void PuzzleOverlay::OnSnappedToCluster(PuzzlePiece& piece, PuzzlePieceEventOrigin /*origin*/)
{
    if (puzzlePanel) {
        piece.SetRestrictionWorldRect(puzzlePanel->OriginalWorldRect());
    }
}

// Counts a cell the first time a piece lands on it. Repeated events for the same cell are dropped,
// so the count cannot run ahead of the board.
void PuzzleOverlay::OnSnappedToGrid(PuzzlePiece& piece, PuzzlePieceEventOrigin /*origin*/)
{
    const auto& data = puzzle->GetPuzzleData();
    const Vec2i at = piece.Location();
    // Cells are numbered row by row: with 8 columns, column 3 of row 2 is 2 * 8 + 3 = 19.
    const std::size_t cell = std::size_t(at.y) * std::size_t(data->columns) + std::size_t(at.x);
    // Growing the list keeps the flags already set and starts the new ones as false.
    inSpot.resize(data->polygons.size());
    if (cell >= inSpot.size() || inSpot[cell]) {
        return;
    }
    inSpot[cell] = true;
    SetPiecesInSpot(piecesInSpot + 1);
    if (PuzzleProgress() == 100 && !completed) {
        // Set before the handlers run, so that the ending starts once per board.
        completed = true;
        onPuzzleComplete();
        PuzzleComplete();
    }
}

void PuzzleOverlay::OnPuzzleInitialized(bool /*reinitialized*/)
{
    // A board that starts assembled has no loose pieces to lay out in the panel.
    if (!puzzle->startAssembled && puzzlePiecesPanel) {
        puzzlePiecesPanel->Initialize(puzzle->PuzzlePieces());
    }
    if (puzzleImage) {
        puzzleImage->SetImage(puzzle->PuzzleTexture(), puzzle->PuzzleTextureRect());
    }
    // The total is known now, so the same count is drawn again against the right number.
    SetPiecesInSpot(piecesInSpot);
    // A board restored as finished leaves these tweens alone, since PuzzleComplete plays them
    // backward at the end of a game.
    if (PuzzleProgress() < 100) {
        for (const auto& tween : animations) {
            tween->PlayForward(false);
        }
    }
}

void PuzzleOverlay::OnPuzzleClearedValues()
{
    inSpot.clear();
    // Lowered so that the next board can run the ending again.
    completed = false;
    SetPiecesInSpot(0);
}

void PuzzleOverlay::PuzzleComplete()
{
    if (puzzlePanel) {
        puzzlePanel->PuzzleComplete();
    }
    for (const auto& tween : animations) {
        tween->PlayBackward(false);
    }
    // Asks for a save before the routine starts, so the finished board is stored without waiting
    // for the animation.
    RequestSave();
    StartRoutine(WinRoutine());
}

// The ending in seconds: the win effects at 0, the pieces fading from 1, the zoom, particles and
// next button at 2, and the save button at 2.5. The fade takes 0.5, so the pieces are gone before
// the picture zooms out.
Routine PuzzleOverlay::WinRoutine()
{
    PieceFeedback::Win();
    if (puzzleImage) {
        puzzleImage->WinAnim();
    }
    if (likeNode) {
        likeNode->SetActive(true);
    }
    co_await WaitSeconds(1);
    for (const auto& piece : puzzle->PuzzlePieces()) {
        TweenAlpha(*piece->target, 0, PieceFadeTime);
    }
    co_await WaitSeconds(1);
    if (GameController::Instance && GameController::Instance->nimbraAds) {
        GameController::Instance->nimbraAds->ShowBannerCollapse();
    }
    if (puzzleImage) {
        puzzleImage->ZoomOut();
    }
    if (winParticle) {
        winParticle->SetActive(true);
    }
    if (nextButton) {
        nextButton->Object().SetActive(true);
        // Starts small so that the button grows to full size; OutBack carries it slightly past 1
        // before it settles.
        nextButton->Object().SetScale(0.6f);
        TweenScale(nextButton->Object(), 1, theme::PopupOpenTime).Eased(Ease::OutBack);
    }
    co_await WaitSeconds(0.5);
    if (saveButton) {
        saveButton->Object().SetActive(true);
    }
}

// Shows either the count or the advert badge for each booster, never both. It has to be called
// after each change of a count, since it reads the profile only when called.
void PuzzleOverlay::SetUpBooster()
{
    const int hints = JigsawSession::Hints();
    const int shuffles = JigsawSession::Shuffles();
    if (hintText) {
        hintText->SetText(std::to_string(hints));
    }
    if (shuffleText) {
        shuffleText->SetText(std::to_string(shuffles));
    }
    if (hintTextHolder) {
        hintTextHolder->SetActive(hints > 0);
    }
    if (hintAds) {
        hintAds->SetActive(hints <= 0);
    }
    if (shuffleTextHolder) {
        shuffleTextHolder->SetActive(shuffles > 0);
    }
    if (shuffleAds) {
        shuffleAds->SetActive(shuffles <= 0);
    }
}

void PuzzleOverlay::OnHintButtonClick()
{
    PieceFeedback::Haptic();
    if (JigsawSession::Hints() > 0) {
        JigsawSession::SetHints(JigsawSession::Hints() - 1);
        SetUpBooster();
        if (const auto controller = GameplayMenuController::Instance()) {
            controller->HintPiece();
        }
        return;
    }
    PieceFeedback::Click();
    JigsawSession::RewardedAdvert(JigsawSession::Placement::Hint, hintButton->Object(), this, [this] {
        // The advert adds one hint to the count but does not use it; the player presses again to
        // spend it.
        JigsawSession::SetHints(JigsawSession::Hints() + 1);
        SetUpBooster();
    });
}

// Spends a stored shuffle if there is one. Otherwise a watched advert adds 3, so the count goes
// from 0 to 3 and the next press leaves 2.
void PuzzleOverlay::OnShuffleButtonClick()
{
    PieceFeedback::Haptic();
    PieceFeedback::Click();
    if (JigsawSession::Shuffles() > 0) {
        JigsawSession::SetShuffles(JigsawSession::Shuffles() - 1);
        SetUpBooster();
        if (const auto controller = GameplayMenuController::Instance()) {
            controller->ShufflePieces();
        }
        return;
    }
    JigsawSession::RewardedAdvert(JigsawSession::Placement::Shuffle, shuffleButton->Object(), this, [this] {
        JigsawSession::SetShuffles(JigsawSession::Shuffles() + 3);
        SetUpBooster();
    });
}

void PuzzleOverlay::OnClickSaveImage()
{
    JigsawSession::RewardedAdvert(JigsawSession::Placement::SaveImage, saveButton->Object(), this, [this] {
        // Disabled while the picture is being saved, so a second press cannot start another save.
        // Success hides the button, and failure enables it for another try.
        saveButton->SetInteractable(false);
        JigsawSession::SavePicture(this, [this](bool saved) {
            if (saved) {
                if (youSaveSuccessfullyTextObj) {
                    youSaveSuccessfullyTextObj->SetActive(true);
                }
                saveButton->Object().SetActive(false);
            } else {
                saveButton->SetInteractable(true);
            }
        });
    });
}

void PuzzleOverlay::OnClickSetting()
{
    PieceFeedback::Haptic();
    PieceFeedback::Click();
    JigsawSession::OpenSettings();
}

void PuzzleOverlay::NextButtonOnClick()
{
    PieceFeedback::Haptic();
    PieceFeedback::Click();
    SaveAndQuit();
}

// Replaces the base behaviour: it saves and leaves for the main menu instead of going one overlay
// back, and does not play onBackSfx.
void PuzzleOverlay::OnBack()
{
    PieceFeedback::Haptic();
    PieceFeedback::Click();
    SaveAndQuit();
}

void PuzzleOverlay::SaveAndQuit()
{
    // Saved first, while the board is still there to be read.
    SaveGame();
    if (const auto controller = GameplayMenuController::Instance()) {
        controller->OpenMainMenu();
    }
}

// The order of the two passes sets the drawing order: clustered pieces are raised first, then
// those in the Overlay state, which end up above them.
void PuzzleOverlay::FilterPuzzlePieces()
{
    for (const auto& piece : puzzle->PuzzlePieces()) {
        if (piece->Cluster()) {
            piece->Object().MoveToFront();
        }
    }
    for (const auto& piece : puzzle->PuzzlePieces()) {
        if (piece->State() == PuzzlePieceState::Overlay) {
            piece->Object().MoveToFront();
        }
    }
}

void PuzzleOverlay::SaveGame()
{
    // Lowered even when nothing is written, so a board that cannot be saved yet is not tried again
    // each frame.
    saveDue = false;
    // A board that is still being built would replace the stored one with an empty one.
    if (!puzzle) {
        return;
    }
    if (auto game = puzzle->ToSavedGame()) {
        SaveGameService::SaveGame(*game);
    }
}

// Runs after the frame's updates, so several changes within one frame end in a single write.
void PuzzleOverlay::LateUpdate()
{
    if (saveDue) {
        SaveGame();
    }
}

// Saves at once rather than through LateUpdate, because the system may suspend or end the app
// before another frame runs.
void PuzzleOverlay::OnFocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        SaveGame();
    }
}

void PuzzleOverlay::OnBackgroundChanged(bool inBackground)
{
    if (inBackground) {
        SaveGame();
    }
}

void PuzzleOverlay::OnQuit()
{
    SaveGame();
}

} // namespace velmora
