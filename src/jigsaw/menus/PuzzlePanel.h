#pragma once

#include "engine/events/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace velmora {

class AlphaTween;
class Button;
class Puzzle;
class PuzzlePanelInteraction;
class PuzzlePiece;
class PuzzlePieceInteraction;
class RawImage;
class ScaleTween;
class ScrollView;

/// The board's place on the screen: it fits the board into its scroll view with a margin, and zooms out at the win.
class PuzzlePanel : public Component {
public:
    float zoomSpeed = 0.1f;
    float maxZoomMultiplier = 4;
    /// The margin around the board, in pieces.
    float extraPadding = 1;
    bool startZoomedOut = true;
    bool disableWhenDraggingMultiplePieces = true;
    Ref<Puzzle> puzzle;
    Ref<ScrollView> scrollRect;
    Ref<PuzzlePanelInteraction> puzzlePanelInteraction;
    Ref<ScaleTween> scaleTween;

    Event<Rect> onWorldRectUpdated;
    Event<float> onScaleUpdate;

    Rect WorldRect() const { return worldRect; }
    /// As it was right after the fit.
    Rect OriginalWorldRect() const { return originalWorldRect; }
    float MinZoom() const { return minZoom; }
    float MaxZoom() const { return maxZoom; }

    void PuzzleComplete();

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void OnPuzzleSizeUpdated();
    void OnPuzzleInitialized(bool reinitialized);
    void OnPuzzlePieceCreated(PuzzlePiece& piece);
    void OnPieceDrag(PointerEvent& event, PuzzlePiece& piece);
    void OnPointerUpFromPiece(PointerEvent& event, PuzzlePiece& piece);
    void OnZoomStarted(Vec2 screenPoint);
    void ZoomPanel(float zoomDelta, Vec2 positionDelta);
    void OnZoomStopped();
    void RefreshWorldRect();

    std::vector<Ref<PuzzlePieceInteraction>> puzzlePieceInteractions;
    float minZoom = 1;
    float maxZoom = 1;
    float baseZoomSpeed = 1;
    Vec2 zoomPoint{0, 0};
    bool zoomStarted = false;
    Vec2 previousPosition{0, 0};
    Vec2 previousScale{0, 0};
    Rect worldRect;
    Rect originalWorldRect;
};

/// The whole picture under the pieces: a faint guide, or shown in full while its toggle is on.
class PuzzleImage : public Component {
public:
    Ref<AlphaTween> animationTween;
    Ref<RawImage> image;

    void SetImage(TexturePtr texture, Rect imageRect);
    void SetState(bool state, bool animate);
    void WinAnim();
    void ZoomOut();
};

/// The button that shows or hides the reference picture.
class PuzzleImageToggle : public Component {
public:
    bool state = false;
    Ref<Button> button;
    Event<bool, bool> onStateChanged;

    void ToggleState();

protected:
    void OnCreate() override;
    void Start() override { onStateChanged(state, false); }
};

} // namespace velmora
