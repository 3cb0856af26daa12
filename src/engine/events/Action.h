#pragma once

#include "engine/Faults.h"
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace velmora {

/// A callback with an owner. Calling it does nothing when it is empty or its owner is gone, so what it captures from
/// the owner cannot dangle. Write one as `{this, [this] { ... }}`; only a function that captures nothing needs no
/// owner.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    Action(OwnerRef owner, Function function)
        : owner(std::move(owner)), function(std::make_shared<std::function<void(Args...)>>(std::move(function)))
    {}

    template <std::invocable<Args...> Function>
        requires(std::is_empty_v<Function> || std::is_pointer_v<Function>)
    Action(Function function) : Action(Owner::WholeRun(), function)
    {}

    /// `{this, &SettingsBox::Close}`.
    template <class T, class Base, class Result>
    Action(T* object, Result (Base::*method)(Args...))
        : Action(object, [object, method](Args... args) { (object->*method)(args...); })
    {}

    explicit operator bool() const { return function && owner; }
    const OwnerRef& GetOwner() const { return owner; }

    void operator()(Args... args) const
    {
        if (*this) {
            // Held for the call, since the function may replace the action that it is stored in.
            const auto running = function;
            Faults::Guard("a callback", [&] { (*running)(args...); });
        }
    }

private:
    OwnerRef owner;
    std::shared_ptr<std::function<void(Args...)>> function;
};

} // namespace velmora
