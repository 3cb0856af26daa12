#pragma once

#include "engine/scene/Templates.h"
#include "jigsaw/generation/PuzzleData.h"
#include "jigsaw/menus/MenuController.h"

namespace velmora {

class Puzzle;
class PuzzleOverlay;
class PuzzlePiece;

/// Runs a jigsaw from its start to the way home: it cuts the puzzle, hands it to the board, grants the reward of a
/// first completion, and carries out the hint and the shuffle.
class GameplayMenuController : public MenuController {
public:
    Ref<Puzzle> puzzle;
    Ref<PuzzleOverlay> puzzleOverlay;
    /// A burst of stars, made where a piece snaps.
    Template<> starParticle;
    PuzzleDataPackage CurrentPuzzle;

    static Ref<GameplayMenuController> Instance();

    void BeginPuzzle(const PuzzleSettingsPackage& puzzlePackage, bool tryLoad);
    /// Home, on the jigsaw tab.
    void OpenMainMenu();
    /// Puts the first piece of the tray, or else the first loose one, on its cell; a piece that a finger carries is
    /// left to it.
    void HintPiece();
    /// A new order for the pieces in the tray.
    void ShufflePieces();
    void SpawnStar(Vec2 worldPosition);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnPuzzleComplete();
    Routine HintRipple(Ref<PuzzlePiece> piece);
};

/// Starts the puzzle that the jigsaw list chose.
class MainGameController : public Component {
public:
    Ref<GameplayMenuController> gameplayMenuController;

    void Init();

protected:
    void Start() override { Init(); }
};

} // namespace velmora
