/*
 * Clears the eight pointer events in one loop; a new event must join its list.
 */
#include "engine/ui/EventTrigger.h"

namespace velmora {

void EventTrigger::Clear()
{
    for (auto* event :
         {&onPointerDown, &onPointerUp, &onPointerClick, &onGrab, &onBeginDrag, &onDrag, &onEndDrag, &onScroll}) {
        event->Clear();
    }
}

} // namespace velmora
