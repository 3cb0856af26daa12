#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// A component that can be reached before it has woken, by a search of the scene. It ends with its scene, and the
/// object of a second one is destroyed at the end of the frame.
template <class T, class Base>
class FoundSingleton : public Base {
public:
    /// Null when the scene has none.
    static Ref<T> Instance()
    {
        if (!instance) {
            instance = FindInScene<T>();
        }
        return instance;
    }

    static bool Exists() { return static_cast<bool>(instance); }

protected:
    /// An override calls this first.
    void OnCreate() override
    {
        auto* self = static_cast<T*>(this);
        if (instance && instance != self) {
            this->Object().Destroy();
        } else {
            instance = self;
        }
    }

private:
    static inline Ref<T> instance;
};

template <class T>
class SingletonBehaviour : public FoundSingleton<T, Component> {
protected:
    /// For the deriving class to call when it sees fit.
    virtual void OnAwake() = 0;
};

} // namespace velmora
