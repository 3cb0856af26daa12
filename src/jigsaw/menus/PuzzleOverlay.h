#pragma once

#include "engine/events/Event.h"
#include "jigsaw/menus/MenuController.h"

#include <vector>

namespace velmora {

class Button;
class Image;
class Puzzle;
class PuzzleImage;
class PuzzleImageToggle;
class PuzzlePanel;
class PuzzlePiece;
class PuzzlePiecesPanel;
class Text;
class TweenBase;
enum class PuzzlePieceEventOrigin;

/// The play screen over the board: the count of placed pieces, the boosters, the reference picture, the win, and the
/// saving of the board whenever it changes and whenever the game may end.
class PuzzleOverlay : public MenuOverlay {
public:
    Ref<Puzzle> puzzle;
    Ref<PuzzlePiecesPanel> puzzlePiecesPanel;
    Ref<PuzzlePanel> puzzlePanel;
    Ref<PuzzleImage> puzzleImage;
    /// Shown while the puzzle is played, hidden at the win.
    std::vector<Ref<TweenBase>> animations;
    Ref<Text> puzzleProgressText;
    Ref<Button> backButton;
    Ref<PuzzleImageToggle> puzzleImageToggle;
    Ref<Image> progressImage;
    Ref<Button> hintButton;
    Ref<Button> shuffleButton;
    Ref<Button> settingButton;
    Ref<SceneObject> shuffleTextHolder;
    Ref<Text> shuffleText;
    Ref<SceneObject> shuffleAds;
    Ref<SceneObject> hintTextHolder;
    Ref<Text> hintText;
    Ref<SceneObject> hintAds;
    Ref<Button> nextButton;
    Ref<SceneObject> likeNode;
    Ref<SceneObject> winParticle;
    Ref<Button> saveButton;
    Ref<SceneObject> youSaveSuccessfullyTextObj;

    /// When the last piece finds its cell.
    Event<> onPuzzleComplete;

    int PiecesInSpot() const { return piecesInSpot; }
    /// In whole per cent.
    int PuzzleProgress() const;

    /// Saves the board, then goes home.
    void SaveAndQuit();
    void OnBack() override;
    void OnClickSetting();
    /// Saves the board at the end of this frame, if it has been built.
    void RequestSave() { saveDue = true; }
    /// Brings the pieces of clusters to the front, and then in front of them every loose piece.
    void FilterPuzzlePieces();

protected:
    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnBackgroundChanged(bool inBackground) override;
    void OnQuit() override;

private:
    void SaveGame();
    void SetPiecesInSpot(int count);
    void SetUpBooster();
    void PuzzleComplete();
    Routine WinRoutine();
    void OnHintButtonClick();
    void OnShuffleButtonClick();
    void OnClickSaveImage();
    void NextButtonOnClick();
    void OnPuzzleInitialized(bool reinitialized);
    void OnPuzzlePieceCreated(PuzzlePiece& piece);
    void OnPuzzleClearedValues();
    void OnSnappedToGrid(PuzzlePiece& piece, PuzzlePieceEventOrigin origin);
    void OnSnappedToCluster(PuzzlePiece& piece, PuzzlePieceEventOrigin origin);
    int Total() const;

    Rect worldRect;
    int piecesInSpot = 0;
    /// By cell, so that a piece counts once however often it snaps.
    std::vector<bool> inSpot;
    bool saveDue = false;
    bool completed = false;
};

} // namespace velmora
