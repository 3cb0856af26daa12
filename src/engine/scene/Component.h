#pragma once

#include "engine/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace velmora {

class SceneObject;

/// Behaviour attached to a scene object, which owns it.
///
/// No hook runs inside `SceneObject::Add`, so a view function can fill in the fields first. A component wakes when its
/// object is active and the `Instantiate` or the scene that built it has finished; one added outside those wakes at the
/// next step of the frame, or at `SceneObject::Wake`. Hooks of one kind run in the order in which components woke.
class Component : public Owner {
public:
    /// Not for use in a constructor: the component is attached just after it.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Awake, enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Runs `routine` up to its first wait. It ends when the component is destroyed or its object is deactivated, and
    /// is not started on an inactive object. Disabling the component does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes this component alone, at the end of the frame.
    void Destroy();

protected:
    /// Once, on waking, even when disabled.
    virtual void OnCreate() {}
    /// Each time it begins to run: right after `OnCreate`, or when it is enabled or activated again.
    virtual void OnEnable() {}
    /// Once, before its first `FixedStep` or `Update`, when everything built with it has been created.
    virtual void Start() {}
    // The engine calls these three every frame on each component that has its own: these do nothing, and say so, so
    // that it stops calling them.
    virtual void FixedStep() { idleHooks |= IdleFixedStep; }
    virtual void Update() { idleHooks |= IdleUpdate; }
    /// After routines and tweens, before layout.
    virtual void LateUpdate() { idleHooks |= IdleLateUpdate; }
    /// Each time it stops running, also just before `OnDestroy`.
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References to this component and to all that is destroyed with it still hold.
    virtual void OnDestroy() {}

    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnBackgroundChanged(bool /*inBackground*/) {}
    /// Before anything is destroyed; what is stored here is still committed.
    virtual void OnQuit() {}

    // These two come at once, also before waking and while disabled. They should only note that work is due.

    /// The object's size or pivot changed.
    virtual void OnRectChanged() {}
    /// A child came, went, moved in the order, was switched on or off, or changed its size.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    static constexpr std::uint8_t IdleFixedStep = 1;
    static constexpr std::uint8_t IdleUpdate = 2;
    static constexpr std::uint8_t IdleLateUpdate = 4;

    SceneObject* object = nullptr;
    /// Of the hooks above, those that are found to do nothing.
    std::uint8_t idleHooks = 0;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool ending = false;
    bool hasRoutines = false;
};

} // namespace velmora
