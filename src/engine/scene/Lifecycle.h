#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora {

class Component;
class SceneObject;

/// Wakes, runs and destroys components. This is the engine's own business: the game only overrides the hooks.
class Lifecycle {
public:
    /// Runs the creation hooks and then the start hooks that are due.
    static void Settle();
    static void FixedStep();
    static void Update();
    static void LateUpdate();
    static void FocusChanged(bool hasFocus);
    static void BackgroundChanged(bool inBackground);
    static void Quit();

    /// Carries out the destructions that were asked for, and frees all that has been destroyed.
    static void EndFrame();
    static void DestroyRoots(bool alsoKept);
    static void FitStageToScreen();
    static int ObjectCount();

private:
    friend class BuildScope;
    friend class Component;
    friend class SceneObject;

    static void BeginBuild();
    static void EndBuild();
    static void Added(Component& component);
    static void WakeAdded();
    /// Brings the hooks of one component, or of a whole subtree, in line with its flags.
    static void Refresh(Component& component);
    static void Refresh(SceneObject& subtree);

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    static void MarkEnding(SceneObject& subtree);
    static void RunDestroyHook(Component& component);
    static void Expire(SceneObject& subtree);

    template <class Hook>
    static void ForEachRunning(Hook hook);
    /// The same for one of the hooks that run every frame, leaving out the components whose own is found to be idle.
    static void RunEveryFrame(std::size_t which, void (Component::*hook)(), std::uint8_t idle);
};

} // namespace velmora
