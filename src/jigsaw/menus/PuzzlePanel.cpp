/*
 * Fits the board's panel into its scroll view, zooms it around the point where the gesture began,
 * and fades or enlarges the reference picture. The puzzle's size event sets minZoom and maxZoom,
 * which bound later zooming, so it has to come before the first zoom. Zooming, scrolling and piece
 * dragging compete for the same panel: a zoom switches scrolling off until it stops, and a piece
 * drag can switch the panel's own input off. LateUpdate publishes the panel's world rectangle
 * after a move or a change of scale, whatever caused it.
 */
#include "jigsaw/menus/PuzzlePanel.h"

#include "engine/Screen.h"
#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/board/PuzzlePieceInteraction.h"
#include "jigsaw/menus/TweenBase.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float PortraitAspect = 0.5625f;
constexpr float WideMarginFactor = 7;
constexpr float PortraitShare = 0.95f;
constexpr float WideShare = 0.75f;
constexpr float CellsAtMostZoom = 10;
constexpr float WinFadeTime = 0.5f;
constexpr float WinZoom = 1.1f;
constexpr float WinZoomTime = 2;
constexpr int WinSortingOrder = 300;

} // namespace

void PuzzlePanel::OnCreate()
{
    if (puzzle) {
        puzzle->onPuzzleSizeUpdated.Add(this, &PuzzlePanel::OnPuzzleSizeUpdated);
        puzzle->onPuzzleInitialized.Add(this, &PuzzlePanel::OnPuzzleInitialized);
        puzzle->onPuzzlePieceCreated.Add(this, &PuzzlePanel::OnPuzzlePieceCreated);
    }
    if (!puzzlePanelInteraction) {
        puzzlePanelInteraction = Object().GetOrAdd<PuzzlePanelInteraction>();
    }
    // Only an interaction that is enabled at this moment gets the zoom handlers.
    if (puzzlePanelInteraction->IsEnabled()) {
        puzzlePanelInteraction->onZoomStarted.Add(this, &PuzzlePanel::OnZoomStarted);
        puzzlePanelInteraction->onZoom.Add(this, &PuzzlePanel::ZoomPanel);
        puzzlePanelInteraction->onZoomStopped.Add(this, &PuzzlePanel::OnZoomStopped);
    }
    const Vec2i window = Screen::WindowSize();
    // ZoomPanel divides by the shorter window side, which makes the zoom step relative to the
    // window. With a side of 1000 and zoomSpeed 0.1, a delta of 500 adds 0.05 to the scale.
    baseZoomSpeed = float(std::min(window.x, window.y));
    if (!scaleTween) {
        scaleTween = Object().Get<ScaleTween>();
    }
}

void PuzzlePanel::OnPuzzleSizeUpdated()
{
    const Vec2 screen = Screen::Size();
    const float a = screen.x / screen.y;
    if (a > PortraitAspect) {
        extraPadding *= a * WideMarginFactor / PortraitAspect;
    }
    const float piece = puzzle->PuzzlePieceRectSize();
    const Vec2 board = puzzle->Object().Size();
    const float w = board.x + piece * extraPadding;
    const float h = board.y + piece * extraPadding;
    const float f = a > PortraitAspect ? WideShare : PortraitShare;
    const SceneObject& view = *Object().Parent();
    const Vec2 s = view.Size();
    // The tighter side decides the zoom, and the other side of the panel is stretched to span the
    // whole view at minZoom. With a view of 1000 by 1500, w and h of 1000 and f of 0.95, the width
    // is tighter: minZoom is 0.95 and the panel becomes 1000 by about 1579, seen as 950 by 1500.
    if (s.x / s.y < w / h) {
        minZoom = f * s.x / w;
        Object().SetSize({w, view.Size().y / minZoom});
    } else {
        minZoom = f * s.y / h;
        Object().SetSize({view.Size().x / minZoom, h});
    }
    if (scaleTween) {
        scaleTween->to = {minZoom, minZoom};
    }
    Object().SetAnchoredPosition({0, 0});
    // Where the panel spans the view's width at minZoom, the value before the multiplier makes ten
    // pieces fill that width. A panel 1000 wide with pieces of 100 and minZoom 0.95 gives 0.95,
    // which a multiplier of 4 raises to 3.8.
    maxZoom = (Object().Size().x / (piece * CellsAtMostZoom)) * minZoom * maxZoomMultiplier;
    if (startZoomedOut) {
        Object().SetScale(minZoom);
    }
    // Measured after size, position and scale are set, so that originalWorldRect holds the
    // finished fit.
    RefreshWorldRect();
    originalWorldRect = worldRect;
}

void PuzzlePanel::OnPuzzleInitialized(bool /*reinitialized*/)
{
    if (scrollRect) {
        scrollRect->SetEnabled(true);
    }
    puzzlePanelInteraction->SetState(true);
    // Gathered afresh each time, so that OnPointerUpFromPiece counts drags among the present
    // pieces only.
    puzzlePieceInteractions.clear();
    for (const auto& piece : puzzle->PuzzlePieces()) {
        if (const auto input = piece->Object().Get<PuzzlePieceInteraction>()) {
            puzzlePieceInteractions.push_back(input);
        }
    }
}

void PuzzlePanel::OnPuzzlePieceCreated(PuzzlePiece& piece)
{
    const auto input = piece.Object().Get<PuzzlePieceInteraction>();
    if (input && disableWhenDraggingMultiplePieces) {
        input->onPieceDrag.Add(this, &PuzzlePanel::OnPieceDrag);
        input->onPiecePointerUp.Add(this, &PuzzlePanel::OnPointerUpFromPiece);
    }
}

void PuzzlePanel::OnPieceDrag(PointerEvent& /*event*/, PuzzlePiece& /*piece*/)
{
    if (puzzlePanelInteraction->State()) {
        puzzlePanelInteraction->SetState(false);
    }
}

void PuzzlePanel::OnPointerUpFromPiece(PointerEvent& /*event*/, PuzzlePiece& /*piece*/)
{
    const auto dragging = std::ranges::count_if(puzzlePieceInteractions, [](const Ref<PuzzlePieceInteraction>& input) {
        return input && input->IsDraggingPiece();
    });
    // With two pieces still counted as dragged, the panel's input stays off.
    if (dragging == 1) {
        puzzlePanelInteraction->SetState(true);
    }
}

void PuzzlePanel::OnZoomStarted(Vec2 screenPoint)
{
    if (!Object().ContainsScreenPoint(screenPoint)) {
        return;
    }
    // Kept in the panel's own coordinates, so that it marks the same spot of the board at any
    // scale.
    zoomPoint = Object().ToLocal(Camera::ScreenToWorld(screenPoint));
    zoomStarted = true;
    if (scrollRect) {
        // Scrolling moves the panel too, and would work against the position that ZoomPanel sets.
        scrollRect->StopMovement();
        scrollRect->SetEnabled(false);
    }
}

void PuzzlePanel::ZoomPanel(float zoomDelta, Vec2 positionDelta)
{
    if (!zoomStarted) {
        return;
    }
    const float previous = Object().Scale().x;
    const float scale = std::clamp(zoomDelta / baseZoomSpeed * zoomSpeed + previous, minZoom, maxZoom);
    Object().SetScale(scale);
    // A change of scale moves a point by its local offset times that change, so the panel is
    // shifted back by as much and the zoom point stays put. With zoomPoint.x of 100 and a scale
    // going from 1 to 1.5, the panel moves 50 to the left. The clamped scale is used, so at a
    // limit only positionDelta moves it.
    Object().SetAnchoredPosition(Object().AnchoredPosition() + positionDelta - zoomPoint * (scale - previous));
    onScaleUpdate(scale);
}

void PuzzlePanel::OnZoomStopped()
{
    if (!zoomStarted) {
        return;
    }
    if (scrollRect) {
        scrollRect->SetEnabled(true);
    }
    zoomStarted = false;
}

void PuzzlePanel::LateUpdate()
{
    const Vec2 position = Object().WorldPosition();
    const Vec2 scale = Object().WorldScale();
    // The distance is compared squared, so the threshold is a move of about 0.00001 units.
    // previousScale starts at zero, so the first frame with a non-zero scale publishes the
    // rectangle as well.
    if (scale.x != previousScale.x ||
        Distance(position, previousPosition) * Distance(position, previousPosition) >= 9.99999944e-11f) {
        previousScale = scale;
        previousPosition = position;
        RefreshWorldRect();
    }
}

void PuzzlePanel::RefreshWorldRect()
{
    worldRect = Object().WorldRect();
    onWorldRectUpdated(worldRect);
}

void PuzzlePanel::PuzzleComplete()
{
    if (!scaleTween) {
        return;
    }
    // Read now, because the player may have zoomed since the fit.
    scaleTween->from = Object().Scale();
    scaleTween->to = {minZoom, minZoom};
    scaleTween->PlayForward(true);
}

void PuzzleImage::SetImage(TexturePtr texture, Rect imageRect)
{
    image->SetTexture(std::move(texture));
    image->SetUvRect(imageRect);
}

void PuzzleImage::SetState(bool state, bool animate)
{
    if (!animationTween) {
        return;
    }
    if (!animate) {
        animationTween->StopTween(false);
        animationTween->Progress(state ? 1.0f : 0.0f, PlaybackDirection::FORWARD);
        // Progress at 1 restarts a repeating tween, and its first call may start one that plays on
        // awake, so the tween is stopped once more to hold the state.
        animationTween->StopTween(false);
    } else if (state) {
        // Without a reset, a fade caught halfway turns round from where it is instead of jumping
        // to an end.
        animationTween->PlayForward(false);
    } else {
        animationTween->PlayBackward(false);
    }
}

void PuzzleImage::WinAnim()
{
    if (animationTween) {
        // The toggle's tween must write no more alpha while the win fade runs.
        animationTween->StopTween(false);
    }
    TweenAlpha(*image, 1, WinFadeTime).Eased(Ease::Linear);
}

void PuzzleImage::ZoomOut()
{
    SceneObject& holder = *Object().Parent();
    const auto canvas = holder.GetOrAdd<Canvas>();
    // The canvas on the holder lifts the picture above canvases of a lower order while it grows.
    canvas->SetOrder(WinSortingOrder);
    TweenScale(Object(), WinZoom, WinZoomTime).Eased(Ease::Linear);
}

void PuzzleImageToggle::OnCreate()
{
    if (!button) {
        button = Object().Get<Button>();
    }
    if (button) {
        button->onClick.Add(this, &PuzzleImageToggle::ToggleState);
    }
}

void PuzzleImageToggle::ToggleState()
{
    state = !state;
    onStateChanged(state, true);
}

} // namespace velmora
