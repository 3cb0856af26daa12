#pragma once

#include "engine/events/Action.h"

#include <memory>
#include <optional>

namespace velmora {

/// Actions from any thread, in the order they came, without a lock.
class ActionQueue {
public:
    ActionQueue();
    ~ActionQueue();

    /// Also wakes the frame loop.
    void Push(Action<> action);
    std::optional<Action<>> Take();

private:
    struct Items;
    std::unique_ptr<Items> items;
};

} // namespace velmora
