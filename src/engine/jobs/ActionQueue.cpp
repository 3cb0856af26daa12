#include "engine/jobs/ActionQueue.h"

#include "platform/Device.h"

#include <tbb/concurrent_queue.h>

namespace velmora {

struct ActionQueue::Items : tbb::concurrent_queue<Action<>> {};

ActionQueue::ActionQueue() : items(std::make_unique<Items>()) {}

ActionQueue::~ActionQueue() = default;

void ActionQueue::Push(Action<> action)
{
    items->push(std::move(action));
    if (Device::Exists()) {
        Device::Current().GetWindow().Wake();
    }
}

std::optional<Action<>> ActionQueue::Take()
{
    Action<> action;
    return items->try_pop(action) ? std::optional(std::move(action)) : std::nullopt;
}

} // namespace velmora
