#pragma once

#include "engine/Maths.h"
#include "engine/Ref.h"

namespace velmora {

class SceneObject;

/// What is known of one pointer: the mouse or a finger. Each has one record for the whole run, so its address tells
/// gestures apart and may be kept. Positions are screen positions.
struct PointerEvent {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// The way since this pointer's previous event.
    Vec2 delta{0, 0};
    /// Notches, in a scroll event; positive is to the right, and away from the player.
    Vec2 wheel{0, 0};

    /// These get the release and the drag events. A handler may point them elsewhere, or clear them.
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> dragTarget;

    bool held = false;
    bool dragging = false;
    /// Cleared once the press has become a drag.
    bool canClick = false;
    /// The release is not the player's: the game has lost the focus.
    bool cancelled = false;

    Vec2 WorldPosition() const;
};

// A component takes pointer events by also deriving from these. A press goes from the graphic that was hit up to the
// nearest object with a down, up or click handler, a drag to the nearest with one of the drag handlers, and there to
// every running component that has the handler.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    /// Wherever the pointer is released; also when another object begins to drag with it.
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// After `OnPointerUp`, when the pointer was released over the object that it pressed and has dragged nothing.
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class GrabHandler {
public:
    virtual ~GrabHandler() = default;
    /// A press that would drag this object if it moved, even when a child takes the press itself.
    virtual void OnGrab(PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    /// Once the pointer is `Input::DragThreshold` from its press. A new drag target set here is asked in its turn.
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// Each time the pointer moves, the move that began the drag included.
    virtual void OnDrag(PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    /// After `OnPointerUp`.
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

} // namespace velmora
