/*
 * Carries each step of a pointer to the components that take it, starting from the object hit and
 * climbing to the nearest parent with a taker. `Press` settles two targets, one for the press and
 * one for the drag, and stores them in the event record. `Move` and `Release` then work from that
 * record, so they rely on a `Press` before them. Only the click test and the wheel look at what is
 * under the pointer now.
 */
#include "engine/ui/PointerRouting.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextField.h"

#include <algorithm>

namespace velmora::PointerRouting {
namespace {

/// Bounds the handing on of a drag, should two objects each hand it to the other.
constexpr int MostHandovers = 8;

/// One kind of event, and the two ways in which a component can take it.
template <class Handler>
struct Channel {
    void (Handler::*method)(PointerEvent&);
    Event<PointerEvent&> EventTrigger::* listeners;

    // An `EventTrigger` counts only while it has listeners for this very event; otherwise an idle
    // one would end the climb in `NearestTaking` and swallow the event.
    bool IsTakenBy(const Component& component) const
    {
        const auto* trigger = dynamic_cast<const EventTrigger*>(&component);
        return component.IsRunning() &&
               (trigger ? (trigger->*listeners).HasListeners() : dynamic_cast<const Handler*>(&component) != nullptr);
    }

    bool IsTakenBy(const SceneObject& object) const
    {
        return std::ranges::any_of(object.Components(), [this](const auto& part) { return this->IsTakenBy(*part); });
    }

    void Send(Ref<SceneObject> target, PointerEvent& event) const
    {
        // By index, since a handler may add components or destroy the object.
        for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
            Component& component = *target->Components()[i];
            if (!IsTakenBy(component)) {
                continue;
            }
            // `IsTakenBy` has passed, so a component that is no `Handler` must be an
            // `EventTrigger`, which the static cast below relies on.
            if (auto* handler = dynamic_cast<Handler*>(&component)) {
                Faults::Guard("a pointer handler", [&] { (handler->*method)(event); });
            } else {
                (static_cast<EventTrigger&>(component).*listeners)(event);
            }
        }
    }
};

constexpr Channel<PointerDownHandler> Down{&PointerDownHandler::OnPointerDown, &EventTrigger::onPointerDown};
constexpr Channel<PointerUpHandler> Up{&PointerUpHandler::OnPointerUp, &EventTrigger::onPointerUp};
constexpr Channel<PointerClickHandler> Click{&PointerClickHandler::OnPointerClick, &EventTrigger::onPointerClick};
constexpr Channel<GrabHandler> Grab{&GrabHandler::OnGrab, &EventTrigger::onGrab};
constexpr Channel<BeginDragHandler> BeginDrag{&BeginDragHandler::OnBeginDrag, &EventTrigger::onBeginDrag};
constexpr Channel<DragHandler> Drag{&DragHandler::OnDrag, &EventTrigger::onDrag};
constexpr Channel<EndDragHandler> EndDrag{&EndDragHandler::OnEndDrag, &EventTrigger::onEndDrag};
constexpr Channel<ScrollHandler> Wheel{&ScrollHandler::OnScroll, &EventTrigger::onScroll};

// One taken channel is enough. Null comes back for a null object, or when no parent takes any of
// them, and `Send` does nothing with it.
template <class... Channels>
SceneObject* NearestTaking(SceneObject* object, const Channels&... channels)
{
    while (object && !(channels.IsTakenBy(*object) || ...)) {
        object = object->Parent();
    }
    return object;
}

void StartDragging(PointerEvent& event)
{
    event.dragging = true;
    event.canClick = false;
    Ref<SceneObject> asked;
    // A handler hands the drag on by writing another object to `dragTarget`. If A names B, A is
    // asked, then B, and the loop ends once B leaves the target alone.
    for (int i = 0; i < MostHandovers && event.dragTarget != asked; ++i) {
        asked = event.dragTarget;
        BeginDrag.Send(asked, event);
    }
    if (event.pressTarget != event.dragTarget) {
        // What was pressed but is not dragged gets its release now. Clearing `pressTarget` keeps
        // `Release` from sending a second one.
        Up.Send(std::exchange(event.pressTarget, nullptr), event);
    }
}

} // namespace

void Press(PointerEvent& event)
{
    SceneObject* hit = HitTest(event.position);
    event.held = true;
    event.canClick = true;
    event.cancelled = false;
    event.pressPosition = event.position;
    event.pressTarget = NearestTaking(hit, Down, Up, Click);
    // Searched apart from the press target, so a button in a scrolling list takes the press while
    // the list takes the drag.
    event.dragTarget = NearestTaking(hit, BeginDrag, Drag, EndDrag);

    // Blurred before `Down` goes out, so a field that a handler focuses there keeps its focus.
    if (const auto field = Input::FocusedField(); field && event.pressTarget != &field->Object()) {
        field->Blur();
    }
    Down.Send(event.pressTarget, event);
    Grab.Send(event.dragTarget, event);
}

void Move(PointerEvent& event)
{
    if (!event.held || !event.dragTarget) {
        return;
    }
    if (!event.dragging && Distance(event.position, event.pressPosition) >= Input::DragThreshold) {
        StartDragging(event);
    }
    // Tested afresh, since the move that crosses the threshold both begins the drag and delivers
    // its first step.
    if (event.dragging) {
        Drag.Send(event.dragTarget, event);
    }
}

void Release(PointerEvent& event)
{
    event.held = false;
    // Judged first, since the release may move what was pressed.
    const bool isOverTarget = NearestTaking(HitTest(event.position), Down, Up, Click) == event.pressTarget;
    Up.Send(event.pressTarget, event);
    if (event.canClick && !event.cancelled && isOverTarget) {
        Click.Send(event.pressTarget, event);
    }
    if (event.dragging) {
        EndDrag.Send(event.dragTarget, event);
    }
    event.dragging = false;
    event.canClick = false;
    event.pressTarget = nullptr;
    event.dragTarget = nullptr;
}

void Scroll(PointerEvent& event)
{
    Wheel.Send(NearestTaking(HitTest(event.position), Wheel), event);
    // Cleared once delivered, so the same turn is not sent twice.
    event.wheel = {0, 0};
}

} // namespace velmora::PointerRouting
