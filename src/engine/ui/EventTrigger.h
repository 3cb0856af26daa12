#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace velmora {

/// Hands its object's pointer events to listeners elsewhere. It counts as a handler of only those events that have a
/// listener, and of none while it is disabled.
class EventTrigger : public Component {
public:
    Event<PointerEvent&> onPointerDown;
    Event<PointerEvent&> onPointerUp;
    Event<PointerEvent&> onPointerClick;
    Event<PointerEvent&> onGrab;
    Event<PointerEvent&> onBeginDrag;
    Event<PointerEvent&> onDrag;
    Event<PointerEvent&> onEndDrag;
    Event<PointerEvent&> onScroll;

    void Clear();
};

} // namespace velmora
