#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace velmora {

template <class T>
class Ref;

/// Something that a `Ref` can watch and that callbacks, routines, tweens and requests can belong to. They all end when
/// it does. Objects and components are owners; a plain class becomes one by deriving from this or by holding one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { Expire(); }

    /// The owner of what should last for the whole run.
    static const Owner& WholeRun();

    bool IsAlive() const { return alive->load(std::memory_order_relaxed); }

protected:
    /// Ends this owner before its memory goes.
    void Expire() { alive->store(false, std::memory_order_relaxed); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
};

class NullRefError : public std::logic_error {
public:
    NullRefError() : std::logic_error("followed a reference to an object that is gone or was never set") {}
};

/// Watches an `Owner` without owning it: reads as null once the target is destroyed, and throws when followed then.
/// Any thread may copy one; only the main thread may follow it. `T` may be incomplete where a `Ref<T>` is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), alive(object ? static_cast<const Owner*>(object)->alive : nullptr)
    {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object)
    {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive)
    {}

    T* Get() const { return alive && alive->load(std::memory_order_relaxed) ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* object = Get();
        if (!object) {
            throw NullRefError();
        }
        return *object;
    }

    /// Null when the target is of another class.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const std::atomic<bool>> alive;
};

/// Made from `this`, a reference or any `Ref`.
using OwnerRef = Ref<const Owner>;

} // namespace velmora
