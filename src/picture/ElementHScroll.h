#pragma once

#include "engine/Maths.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace velmora {

class HScrollController;
class Piece;

/// A strip element of any kind, which lifts and follows the pointer as a piece does. Nothing in the game uses one yet:
/// the strip holds `Piece`s.
class ElementHScroll : public Component, public PointerDownHandler {
public:
    static constexpr float LiftScale = 1.3f;
    static constexpr float ScaleTime = 0.25f;

    Ref<HScrollController> controller;
    bool isCanDrag = false;
    bool isDragging = false;
    Ref<SceneObject> draggedItemRect;

    void Init(HScrollController& owner) { controller = &owner; }
    /// Lifts it out of the strip, or puts it back.
    void ActiveDrag(bool active);
    /// `fromPoint` moved along `direction` by its whole length and then `distance` - 1 units more.
    static Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint);

    void OnPointerDown(PointerEvent& /*event*/) override {}

protected:
    void Update() override;
};

/// A place that a piece fills once.
class Slot : public Component {
public:
    Ref<Piece> piece;
    bool isDone = false;
    Ref<SceneObject> rect;

    void SlotDone();
};

} // namespace velmora
