#pragma once

#include "engine/events/Action.h"

#include <cstdint>
#include <vector>

namespace velmora {

/// Names one listener of an event.
using ListenerId = std::uint64_t;

/// Calls its listeners in the order in which they were added. A listener may add and remove listeners, or destroy the
/// event; one added during a call waits for the next, and one removed is not called any more.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    ListenerId Add(Action<Args...> action)
    {
        if (!list) {
            list = std::make_shared<List>();
        }
        Prune(*list);
        list->entries.push_back({++list->lastId, std::move(action)});
        return list->lastId;
    }

    /// `Add(this, [this] { ... })` or `Add(this, &Hud::Refresh)`.
    template <class OwnerLike, class Function>
    ListenerId Add(OwnerLike&& owner, Function function)
    {
        return Add(Action<Args...>(std::forward<OwnerLike>(owner), std::move(function)));
    }

    void Remove(ListenerId id)
    {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllOf(const OwnerRef& owner)
    {
        RemoveIf([&](const Entry& entry) { return entry.action.GetOwner() == owner; });
    }
    void Clear()
    {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasListeners() const
    {
        for (std::size_t i = 0; list && i < list->entries.size(); ++i) {
            if (list->entries[i].action) {
                return true;
            }
        }
        return false;
    }

    void operator()(Args... args) const
    {
        const auto held = list;
        if (!held) {
            return;
        }
        ++held->calls;
        for (std::size_t i = 0, count = held->entries.size(); i < count; ++i) {
            held->entries[i].action(args...);
        }
        --held->calls;
    }

private:
    struct Entry {
        ListenerId id;
        Action<Args...> action;
    };
    struct List {
        std::vector<Entry> entries;
        ListenerId lastId = 0;
        int calls = 0;
    };

    static void Prune(List& list)
    {
        if (list.calls == 0) {
            std::erase_if(list.entries, [](const Entry& entry) { return !entry.action; });
        }
    }

    template <class Test>
    void RemoveIf(Test test)
    {
        for (std::size_t i = 0; list && i < list->entries.size(); ++i) {
            if (test(list->entries[i])) {
                list->entries[i].action = {};
            }
        }
    }

    std::shared_ptr<List> list;
};

} // namespace velmora
