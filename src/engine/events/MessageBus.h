#pragma once

#include "engine/events/Event.h"

#include <memory>

namespace velmora {

/// Events keyed by the type of their message. Main thread only.
class MessageBus {
public:
    template <class Message>
    static ListenerId AddHandler(Action<const Message&> handler)
    {
        return EventOf<Message>().Add(std::move(handler));
    }

    template <class Message>
    static void RemoveHandler(ListenerId id)
    {
        EventOf<Message>().Remove(id);
    }

    template <class Message>
    static void Publish(const Message& message)
    {
        EventOf<Message>()(message);
    }

private:
    template <class Message>
    static Event<const Message&>& EventOf()
    {
        static Event<const Message&> event;
        return event;
    }
};

/// Holds at most one service of each type.
class ServiceLocator {
public:
    template <class Service>
    static void Register(std::shared_ptr<Service> service)
    {
        slot<Service> = std::move(service);
    }

    /// Null when none is registered.
    template <class Service>
    static Service* Find()
    {
        return slot<Service>.get();
    }

private:
    template <class Service>
    static inline std::shared_ptr<Service> slot;
};

} // namespace velmora
