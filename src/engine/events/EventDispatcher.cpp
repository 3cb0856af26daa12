/*
 * Keeps one event per integer, so equal values of different enumerations share it.
 */
#include "engine/events/EventDispatcher.h"

#include <map>

namespace velmora {

Event<const std::any&>& EventDispatcher::EventOf(int id)
{
    static std::map<int, Event<const std::any&>> events;
    return events[id];
}

} // namespace velmora
