#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace velmora {

class EventTrigger;
class Puzzle;
class PuzzlePiece;
enum class PuzzlePieceEventOrigin;

/// Turns the pointer on a piece into drags, drops and taps. A pressed piece, or its cluster, comes to the front and
/// follows the one pointer that drags it; another pointer that tries loses it.
class PuzzlePieceInteraction : public Component {
public:
    /// Whether this runs the board's drop check when a drag ends. The tray clears it and decides itself.
    bool triggerDropEvents = true;
    /// The press was on a loose piece, which therefore is not lifted above the finger.
    bool isOverlay = false;

    Event<PointerEvent&, PuzzlePiece&> onPiecePointerDown;
    Event<PointerEvent&, PuzzlePiece&> onPieceDrag;
    Event<PointerEvent&, PuzzlePiece&> onPiecePointerUp;

    bool IsDraggingPiece() const { return activePointerEvent != nullptr; }
    /// Delivers the piece's own pointer events; the tray switches it off for the pieces that it holds.
    EventTrigger& GetEventTrigger() const { return *trigger; }

protected:
    void OnCreate() override;

private:
    void OnPointerDown(PointerEvent& event);
    void OnDrag(PointerEvent& event);
    void OnPointerUp(PointerEvent& event);
    void OnSnapped(PuzzlePiece& snapped, PuzzlePieceEventOrigin origin);
    void OnReset(PuzzlePiece& reset);
    void TakeInput(bool take);
    /// While the piece, or its cluster, is dragged, the board under it is kept rather than drawn again at every move.
    void Carry(bool carried) const;

    Ref<PuzzlePiece> piece;
    Ref<EventTrigger> trigger;
    const PointerEvent* activePointerEvent = nullptr;
    double clickTimer = -1;
    Vec2 clickPosition{0, 0};
    Vec2 puzzlePieceScreenPosOffset{0, 0};
};

/// The board viewport's gestures. The game zooms by no gesture, so its events stay quiet.
class PuzzlePanelInteraction : public Component {
public:
    Event<Vec2> onZoomStarted;
    Event<float, Vec2> onZoom;
    Event<> onZoomStopped;

    bool State() const { return state; }
    /// Only while the component is enabled.
    void SetState(bool value);

private:
    bool state = false;
};

} // namespace velmora
