#pragma once

#include "engine/events/MessageBus.h"
#include "engine/events/Stream.h"

namespace velmora {

/// The game's short way to the message bus: messages are routed by their type.
class GameUtils {
public:
    template <class Message>
    static void RaiseMessage(const Message& message)
    {
        MessageBus::Publish(message);
    }

    template <class Message>
    static ListenerId AddHandler(Action<const Message&> handler)
    {
        return MessageBus::AddHandler<Message>(std::move(handler));
    }

    template <class Message>
    static void RemoveHandler(ListenerId handler)
    {
        MessageBus::RemoveHandler<Message>(handler);
    }

    /// Each subscription registers a handler of its own, which hears nothing more once the subscription is disposed
    /// of and is taken off the bus at the next message.
    template <class Message>
    static Stream<Message> AsObservable()
    {
        return Stream<Message>([](Observer<Message> out) {
            const auto subscription = out.subscription;
            const auto handler = std::make_shared<ListenerId>();
            *handler = AddHandler<Message>({Owner::WholeRun(), [out, handler](const Message& message) {
                                                if (out.subscription->IsOpen()) {
                                                    out.Next(message);
                                                } else {
                                                    RemoveHandler<Message>(*handler);
                                                }
                                            }});
        });
    }
};

} // namespace velmora
