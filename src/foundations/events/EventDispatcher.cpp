/*
 * Keeps one listener list per event type and routes posting, adding and removing through the same
 * lookup.
 */
#include "foundations/events/EventDispatcher.h"

#include <array>

namespace velmora::GameTool::EventDispatcher {

namespace {

Event<const Arguments&>& ListenersOf(eEventType event)
{
    // Built on first use and sized by the last enumerator, so one added after `SceneLoaded` must
    // take its place here.
    static std::array<Event<const Arguments&>, static_cast<std::size_t>(eEventType::SceneLoaded) + 1> events;
    return events.at(static_cast<std::size_t>(event));
}

} // namespace

void PostEvent(eEventType event, const Arguments& args)
{
    ListenersOf(event)(args);
}

ListenerId AddListener(eEventType event, Action<const Arguments&> action)
{
    return ListenersOf(event).Add(std::move(action));
}

void RemoveListener(eEventType event, ListenerId listener)
{
    ListenersOf(event).Remove(listener);
}

} // namespace velmora::GameTool::EventDispatcher
