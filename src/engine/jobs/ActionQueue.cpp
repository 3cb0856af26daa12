/*
 * Wraps a concurrent queue whose pushes and pops are marked for the thread checker.
 */
#include "engine/jobs/ActionQueue.h"

#include "engine/jobs/HandOver.h"
#include "platform/Device.h"

#include <tbb/concurrent_queue.h>

namespace velmora {

struct ActionQueue::Items : tbb::concurrent_queue<Action<>> {};

ActionQueue::ActionQueue() : items(std::make_unique<Items>()) {}

// Items is incomplete in the header, so this is defined here.
ActionQueue::~ActionQueue() = default;

void ActionQueue::Push(Action<> action)
{
    // Comes before the push, since another thread may pop the action at once.
    HandOver(items.get());
    items->push(std::move(action));
    if (Device::Exists()) {
        Device::Current().GetWindow().Wake();
    }
}

std::optional<Action<>> ActionQueue::Take()
{
    Action<> action;
    if (!items->try_pop(action)) {
        return std::nullopt;
    }
    TakeOver(items.get());
    return std::move(action);
}

} // namespace velmora
