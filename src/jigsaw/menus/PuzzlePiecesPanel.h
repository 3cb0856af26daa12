#pragma once

#include "engine/animation/Tween.h"
#include "jigsaw/menus/MenuController.h"

#include <vector>

namespace velmora {

class Puzzle;
class PuzzlePanel;
class PuzzlePiece;
class PuzzlePieceInteraction;
class ScrollView;
struct PointerEvent;

/// Keeps a gap open in the tray where a dragged piece would land.
class PuzzlePiecesPanelPlaceholder : public Component {
public:
    void SetSize(float size);
    void SetActive(bool state);
};

/// The strip of pieces that are not on the board yet. An upward drag pulls a piece out; a piece dropped over the strip
/// goes back into it, at the gap. Each finger may carry a piece of its own.
class PuzzlePiecesPanel : public MenuWidget {
public:
    Ref<SceneObject> piecesParent;
    Ref<SceneObject> movingPiecesParent;
    Ref<PuzzlePanel> puzzlePanel;
    Ref<Puzzle> puzzle;
    Ref<ScrollView> scrollRect;
    bool horizontal = true;

    /// Puts the pieces that are in no other place into the strip.
    void Initialize(const std::vector<Ref<PuzzlePiece>>& pieces);
    void SetScrollRect(bool active);
    /// Gestures that are carrying a piece.
    int MovingPieceCount() const { return int(movingPieces.size()); }

protected:
    void OnCreate() override;

private:
    struct MovingPieceData {
        Vec2 puzzlePieceScreenPosOffset{0, 0};
        Ref<PuzzlePiece> puzzlePiece;
        Ref<PuzzlePieceInteraction> puzzlePieceInteraction;
        const PointerEvent* eventData = nullptr;
        bool underPanel = false;
        Ref<PuzzlePiecesPanelPlaceholder> placeholder;
    };

    void OnPuzzlePieceCreated(PuzzlePiece& piece);
    void OnPuzzleClearedValue();
    void OnPuzzlePanelScaleUpdated(float scale);
    void EventTriggerOnPointerDown(PointerEvent& event);
    void EventTriggerOnDrag(PointerEvent& event);
    void EventTriggerOnPointerUp(PointerEvent& event);
    void OnPiecePointerDown(PointerEvent& event, PuzzlePiece& piece);
    void OnPieceDrag(PointerEvent& event, PuzzlePiece& piece);
    void OnPiecePointerUp(PointerEvent& event, PuzzlePiece& piece);
    void OnPieceDragged(PointerEvent& event, PuzzlePiece& piece);
    void OnPieceDrop(PointerEvent& event);
    void CreateMovingPieceData(const PointerEvent& event, PuzzlePiece& piece, Vec2 offset);
    void TryUpdatePlaceholderForMovingPiece(MovingPieceData& data);
    /// Brings a piece let go on the board wholly within the board's view.
    void KeepInView(PuzzlePiece& piece) const;
    /// Once the piece has flown back, it takes the gap's place in the strip.
    Routine ReturnToGap(Tween flight, Ref<PuzzlePiece> piece, Ref<PuzzlePiecesPanelPlaceholder> gap);
    MovingPieceData* Find(const PointerEvent& event);
    void Forget(const PointerEvent& event);
    bool OverTray(Vec2 screenPosition) const;
    float ViewportScale() const;

    std::vector<MovingPieceData> movingPieces;
    float pieceSize = 150;
    Vec2 startPoint{0, 0};
};

} // namespace velmora
