#pragma once

#include "engine/events/Event.h"

#include <any>

namespace velmora {

/// Events keyed by the values of an enumeration, each posted with one argument of any type. Main thread only.
class EventDispatcher {
public:
    using Listener = Action<const std::any&>;

    template <class Id>
    static ListenerId RegisterListener(Id id, Listener listener)
    {
        return EventOf(static_cast<int>(id)).Add(std::move(listener));
    }

    template <class Id>
    static void RemoveListeners(Id id, const OwnerRef& owner)
    {
        EventOf(static_cast<int>(id)).RemoveAllOf(owner);
    }

    template <class Id>
    static void PostEvent(Id id, const std::any& argument = {})
    {
        EventOf(static_cast<int>(id))(argument);
    }

private:
    static Event<const std::any&>& EventOf(int id);
};

} // namespace velmora
