/*
 * Moves components through waking, starting, running, stopping and destruction, and calls the hook
 * that belongs to each change. New components wait in a queue until no build is open; `Refresh`
 * then wakes them, and afterwards keeps `running` in line with the enabled and active flags.
 * Passes over running components first settle what has yet to wake or start. What `DestroyLater`
 * takes waits for `EndFrame`, which runs the last hooks, clears raw pointers from the shared lists
 * and only then frees the memory.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <typeinfo>

namespace velmora {
namespace {

// Destroyed objects and components keep their memory until `EndFrame`, so a raw pointer holds for the whole frame.
struct State {
    std::vector<Component*> awake;
    /// For each hook that runs every frame, the awake components that may have their own, in the order in which they
    /// woke.
    std::array<std::vector<Component*>, 3> everyFrame;
    // References rather than raw pointers, as a component may be destroyed while it waits here;
    // its entry is then skipped.
    std::vector<Ref<Component>> added;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Owns what has left the tree until `EndFrame` frees it.
    std::vector<std::unique_ptr<Owner>> destroyed;
    int buildDepth = 0;
};

State state;

template <class Hook>
void Call(Component& component, Hook hook)
{
    Faults::Guard(typeid(component).name(), [&] { std::invoke(hook, component); });
}

// An object's own components come before those of its children, so parents wake, and are
// destroyed, ahead of what they hold.
void CollectComponents(const SceneObject& subtree, std::vector<Component*>& found)
{
    for (const auto& component : subtree.Components()) {
        found.push_back(component.get());
    }
    for (const auto& child : subtree.Children()) {
        CollectComponents(*child, found);
    }
}

/// A copy, since the hooks that are run over it may rearrange the subtree.
std::vector<Component*> ComponentsOf(const SceneObject& subtree)
{
    std::vector<Component*> found;
    CollectComponents(subtree, found);
    return found;
}

// Leaves out `object` itself: two children, one of which has three of its own, give 5.
int CountBelow(const SceneObject& object)
{
    int count = object.ChildCount();
    for (const auto& child : object.Children()) {
        count += CountBelow(*child);
    }
    return count;
}

} // namespace

template <class Hook>
void Lifecycle::ForEachRunning(Hook hook)
{
    Settle();
    // Goes by index, since a hook may wake a component and so make the vector reallocate.
    for (std::size_t i = 0, count = state.awake.size(); i < count; ++i) {
        Component& component = *state.awake[i];
        if (component.running && component.started) {
            Call(component, hook);
        }
    }
}

void Lifecycle::Settle()
{
    while (!state.added.empty() || !state.unstarted.empty()) {
        WakeAdded();
        // Takes the whole batch out first, because `Start` may enable components that join the
        // list. One that was enabled, disabled and enabled again before this point is listed
        // twice; `started` lets only the first entry through.
        for (const auto& component : std::exchange(state.unstarted, {})) {
            if (component && component->running && !component->started) {
                component->started = true;
                Call(*component, &Component::Start);
            }
        }
    }
}

// `which` and `idle` must belong to the same hook as `hook`, or components would be dropped from
// the wrong list.
void Lifecycle::RunEveryFrame(std::size_t which, void (Component::*hook)(), std::uint8_t idle)
{
    Settle();
    std::vector<Component*>& components = state.everyFrame[which];
    bool foundIdle = false;
    // Those that wake meanwhile come at the end, and wait for the next frame, as in `ForEachRunning`.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.running && component.started) {
            Call(component, hook);
            foundIdle = foundIdle || (component.idleHooks & idle) != 0;
        }
    }
    // The base hooks set the bit, so an override that calls its base version is dropped as well.
    // Erasing waits until the loop is over, so that its indices and count hold.
    if (foundIdle) {
        std::erase_if(components, [idle](const Component* component) { return (component->idleHooks & idle) != 0; });
    }
}

void Lifecycle::FixedStep()
{
    RunEveryFrame(0, &Component::FixedStep, Component::IdleFixedStep);
}

void Lifecycle::Update()
{
    RunEveryFrame(1, &Component::Update, Component::IdleUpdate);
}

void Lifecycle::LateUpdate()
{
    RunEveryFrame(2, &Component::LateUpdate, Component::IdleLateUpdate);
}

void Lifecycle::FocusChanged(bool hasFocus)
{
    ForEachRunning([=](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Lifecycle::BackgroundChanged(bool inBackground)
{
    ForEachRunning([=](Component& component) { component.OnBackgroundChanged(inBackground); });
}

void Lifecycle::Quit()
{
    ForEachRunning(&Component::OnQuit);
}

void Lifecycle::BeginBuild()
{
    ++state.buildDepth;
}

void Lifecycle::EndBuild()
{
    // With nested builds only the outermost gets here with zero, say 2 to 1 and then 1 to 0.
    // `Refresh` queues components again while the depth is above zero, so it must drop before they
    // are woken.
    if (--state.buildDepth == 0) {
        WakeAdded();
    }
}

void Lifecycle::Added(Component& component)
{
    state.added.emplace_back(component);
}

void Lifecycle::WakeAdded()
{
    // One that is still inactive drops out of the list, and wakes with its object.
    while (!state.added.empty()) {
        for (const auto& component : std::exchange(state.added, {})) {
            if (component) {
                Refresh(*component);
            }
        }
    }
}

void Lifecycle::Refresh(Component& component)
{
    // Worked out anew at each use, because the hooks called below may deactivate the object or end
    // the component.
    const auto present = [&] { return component.object->active && !component.ending; };
    if (!present() && std::exchange(component.hasRoutines, false)) {
        StopRoutinesOf(component);
    }
    if (!component.awake) {
        if (!present()) {
            return;
        }
        if (state.buildDepth > 0) {
            Added(component);
            return;
        }
        // Set before `OnCreate`, so that a `Refresh` from within that hook does not create the
        // component twice.
        component.awake = true;
        state.awake.push_back(&component);
        for (auto& components : state.everyFrame) {
            components.push_back(&component);
        }
        Call(component, &Component::OnCreate);
    }
    // If `OnCreate` disables its own component, this is false and equals `running`, so neither
    // `OnEnable` nor `OnDisable` is called.
    const bool shouldRun = present() && component.enabled;
    if (shouldRun == component.running) {
        return;
    }
    // Changed before the hook, so that a hook which switches its component back meets the new
    // state and gets the opposite call.
    component.running = shouldRun;
    Screen::Invalidate();
    if (shouldRun && !component.started) {
        state.unstarted.emplace_back(component);
    }
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Refresh(SceneObject& subtree)
{
    for (auto* component : ComponentsOf(subtree)) {
        Refresh(*component);
    }
}

void Lifecycle::DestroyLater(SceneObject& object)
{
    state.doomedObjects.emplace_back(object);
}

void Lifecycle::DestroyLater(Component& component)
{
    state.doomedComponents.emplace_back(component);
}

// Marks the whole subtree before any hook runs, so that a hook which destroys an object within it
// finds that already under way.
void Lifecycle::MarkEnding(SceneObject& subtree)
{
    subtree.ending = true;
    subtree.active = false;
    for (const auto& child : subtree.children) {
        MarkEnding(*child);
    }
}

void Lifecycle::RunDestroyHook(Component& component)
{
    // `OnDisable` may destroy a parent and so come here again, which must not end the component without `OnDestroy`.
    component.ending = true;
    Refresh(component);
    // Clearing `awake` here gives `OnDestroy` once at most, and not at all to a component that
    // never woke.
    if (std::exchange(component.awake, false)) {
        Call(component, &Component::OnDestroy);
    }
}

void Lifecycle::Expire(SceneObject& subtree)
{
    subtree.Expire();
    for (const auto& component : subtree.components) {
        component->Expire();
    }
    for (const auto& child : subtree.children) {
        Expire(*child);
    }
}

void Lifecycle::DestroyNow(SceneObject& object)
{
    // The second test spares an object without a parent, as there is nothing to detach it from.
    if (object.ending || !object.parent) {
        return;
    }
    MarkEnding(object);
    for (auto* component : ComponentsOf(object)) {
        RunDestroyHook(*component);
    }
    // Only after all the hooks, so that references within the subtree hold while `OnDestroy` runs.
    Expire(object);
    state.destroyed.push_back(object.Detach());
}

void Lifecycle::DestroyNow(Component& component)
{
    RunDestroyHook(component);
    component.Expire();
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    state.destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::EndFrame()
{
    // Hooks may doom more, hence the loop. Objects go first; a component that went with its object
    // has expired by the second list and is passed over.
    while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
        for (const auto& object : std::exchange(state.doomedObjects, {})) {
            if (object) {
                DestroyNow(*object);
            }
        }
        for (const auto& component : std::exchange(state.doomedComponents, {})) {
            if (component) {
                DestroyNow(*component);
            }
        }
    }
    // A destructor may destroy more.
    while (!state.destroyed.empty()) {
        // The raw pointers must go while the components can still be asked whether they are alive,
        // so before the memory is freed. The exchange leaves an empty list for what destructors
        // add.
        const auto gone = [](const Component* component) { return !component->IsAlive(); };
        std::erase_if(state.awake, gone);
        for (auto& components : state.everyFrame) {
            std::erase_if(components, gone);
        }
        std::exchange(state.destroyed, {}).clear();
    }
}

void Lifecycle::DestroyRoots(bool alsoKept)
{
    // Newest first, so that a screen goes before the managers that were there when it was built. Its last hooks may
    // still add roots.
    const auto& roots = SceneObject::Stage().children;
    const auto goes = [=](const auto& root) { return alsoKept || !root->kept; };
    // Searches afresh after each root, since destroying one changes `roots` and leaves the old
    // iterator invalid.
    for (auto root = std::find_if(roots.rbegin(), roots.rend(), goes); root != roots.rend();
         root = std::find_if(roots.rbegin(), roots.rend(), goes)) {
        DestroyNow(**root);
    }
}

void Lifecycle::FitStageToScreen()
{
    SceneObject::Stage().SetSizeDelta(Screen::Size()).SetScale(Camera::WorldUnitsPerPixel());
}

int Lifecycle::ObjectCount()
{
    return CountBelow(SceneObject::Stage());
}

} // namespace velmora
