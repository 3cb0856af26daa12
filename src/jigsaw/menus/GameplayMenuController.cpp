/*
 * Connects the chosen puzzle with the board and carries out the player's aids.
 * MainGameController::Init reads the choice and calls BeginPuzzle, which cuts the puzzle, looks
 * for a save if asked to and initializes the board. The hint and the shuffle then work on the
 * board's list of pieces, told apart by state: None for a piece in the tray, Overlay for a loose
 * one. Disabling the menu clears the board.
 */
#include "jigsaw/menus/GameplayMenuController.h"

#include "engine/Engine.h"
#include "foundations/collections/CollectionUtil.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/board/PuzzlePieceInteraction.h"
#include "jigsaw/generation/JigsawSettings.h"
#include "jigsaw/generation/PuzzleFactory.h"
#include "jigsaw/generation/PuzzleTools.h"
#include "jigsaw/menus/JigsawSession.h"
#include "jigsaw/menus/PuzzleOverlay.h"
#include "jigsaw/menus/PuzzlePiecesPanel.h"
#include "jigsaw/services/SaveGameService.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr double HintDelay = 0.18;
constexpr float RippleRadius = 9;
constexpr float RippleSpeed = 10;

/// A finger is carrying the piece, or a piece of its cluster. Snapped away under it, the piece would take no more of
/// that finger's events, and the tray would wait for a release that never comes.
bool IsHeld(PuzzlePiece& piece)
{
    return std::ranges::any_of(piece.GetClusterPieces(), [](const Ref<PuzzlePiece>& member) {
        const auto input = member->Object().Get<PuzzlePieceInteraction>();
        return input && input->IsDraggingPiece();
    });
}

Ref<GameplayMenuController>& Current()
{
    // One slot for the whole program; a newly created controller takes it over from the last.
    static Ref<GameplayMenuController> current;
    return current;
}

} // namespace

Ref<GameplayMenuController> GameplayMenuController::Instance()
{
    return Current();
}

void GameplayMenuController::OnCreate()
{
    MenuController::OnCreate();
    Current() = this;
    Engine::SetTargetFrameRate(JigsawSettings::InternalAppSettings::TargetFramerate);
    puzzleOverlay = GetOverlay<PuzzleOverlay>();
    if (puzzleOverlay) {
        puzzleOverlay->onPuzzleComplete.Add(this, &GameplayMenuController::OnPuzzleComplete);
    }
}

void GameplayMenuController::OnDisable()
{
    MenuController::OnDisable();
    if (puzzle) {
        puzzle->Clear();
    }
}

void GameplayMenuController::BeginPuzzle(const PuzzleSettingsPackage& puzzlePackage, bool tryLoad)
{
    CurrentPuzzle = PuzzleFactory::ToPuzzleDataPackage(puzzlePackage);
    // A size without rows or columns gives no data, and the board is then left as it was.
    if (!CurrentPuzzle.puzzleData) {
        return;
    }
    const std::string saveId =
        PuzzleTools::CombineSettingsWithId(CurrentPuzzle.puzzleData->settingsId, CurrentPuzzle.puzzleData->puzzleId);
    // Stays empty when `tryLoad` is false, and the board is then initialized without a save.
    std::optional<SavedGameData> saved;
    if (tryLoad) {
        saved = SaveGameService::LoadSavedGameData(saveId);
    }
    // Set before Initialize, so that the new puzzle starts with them.
    puzzle->piecesRotationEnabled = false;
    puzzle->freeSnapEnabled = true;
    puzzle->shuffleOnInitialized = true;
    puzzle->Initialize(CurrentPuzzle, std::move(saved), JigsawSettings::PuzzleSettings::PuzzlePieceBoardSize);
}

void GameplayMenuController::OnPuzzleComplete()
{
    JigsawSession::GrantFirstCompletion();
}

void GameplayMenuController::OpenMainMenu()
{
    JigsawSession::GoHome();
}

void GameplayMenuController::HintPiece()
{
    Ref<PuzzlePiece> chosen;
    // One pass for each state, so a loose piece is considered only when the tray has none that is
    // free.
    for (const auto state : {PuzzlePieceState::None, PuzzlePieceState::Overlay}) {
        for (const auto& piece : puzzle->PuzzlePieces()) {
            if (piece->State() == state && !IsHeld(*piece)) {
                chosen = piece;
                break;
            }
        }
        if (chosen) {
            break;
        }
    }
    if (!chosen) {
        return;
    }
    if (chosen->State() == PuzzlePieceState::None) {
        // A piece from the tray joins the board first, at full scale and at the panel's position,
        // so that the snap deals with a piece that already belongs to the board.
        chosen->Object().SetParent(puzzle->Object(), SceneObject::Keep::WorldPlace);
        chosen->Object().SetScale(1);
        if (puzzleOverlay && puzzleOverlay->puzzlePiecesPanel) {
            chosen->Object().SetWorldPosition(puzzleOverlay->puzzlePiecesPanel->Object().WorldPosition());
        }
    }
    chosen->TrySnapClusterToBoard();
    if (puzzleOverlay) {
        puzzleOverlay->RequestSave();
    }
    StartRoutine(HintRipple(chosen));
}

Routine GameplayMenuController::HintRipple(Ref<PuzzlePiece> piece)
{
    co_await WaitRealSeconds(HintDelay);
    // The piece or the board may be gone after the wait. The piece is passed by value, so the
    // coroutine keeps its own reference and does not depend on HintPiece's local, which ends long
    // before.
    if (!piece || !puzzle) {
        co_return;
    }
    co_await puzzle->CirclePiecesAnimationRoutine(piece->Object().LocalPosition(), puzzle->PlacedPieces(),
                                                  PuzzlePieceAnimationType::SnappedToBoardAnimation, RippleRadius,
                                                  RippleSpeed);
}

void GameplayMenuController::ShufflePieces()
{
    std::vector<Ref<PuzzlePiece>> inTray;
    for (const auto& piece : puzzle->PuzzlePieces()) {
        if (piece->State() == PuzzlePieceState::None) {
            inTray.push_back(piece);
        }
    }
    CollectionUtil::Shuffle(inTray);
    // Counting up from 0 keeps what is already placed: for the order C, A, B, C goes to 0, A to 1
    // and B to 2, and later moves happen behind the earlier ones.
    for (std::size_t i = 0; i < inTray.size(); ++i) {
        inTray[i]->Object().SetSiblingIndex(int(i));
    }
}

void GameplayMenuController::SpawnStar(Vec2 worldPosition)
{
    if (!starParticle || !puzzleOverlay) {
        return;
    }
    const auto star = Instantiate(starParticle, puzzleOverlay->Object());
    star->SetWorldPosition(worldPosition);
}

void MainGameController::Init()
{
    if (!gameplayMenuController) {
        return;
    }
    // Without a choice no puzzle begins.
    if (const auto chosen = JigsawSession::Chosen()) {
        gameplayMenuController->BeginPuzzle(chosen->package, chosen->tryLoad);
    }
}

} // namespace velmora
