/*
 * Keeps the scene as a tree in which each object owns its children and components, below one
 * hidden stage object. Whether an object is active is cached from its own flag and its parent's
 * state. Changes that affect this update the cached flags of the whole subtree first and only then
 * let `Lifecycle` run the hooks, so that a hook finds the tree consistent. Waking and destruction
 * are passed on to `Lifecycle` as well.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Screen.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace velmora {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name(std::move(name)), parent(parent), active(!parent || parent->active)
{}

SceneObject& SceneObject::Stage()
{
    // Made on first use and never deleted, so it can still be reached while other statics are
    // being destroyed.
    static auto* const stage = [] {
        auto* made = new SceneObject("", nullptr);
        made->size = made->sizeDelta = Screen::Size();
        made->scale = Vec2(Camera::WorldUnitsPerPixel());
        return made;
    }();
    return *stage;
}

SceneObject& SceneObject::AddChild(std::string childName)
{
    if (!IsAlive()) {
        throw NullRefError();
    }
    auto& child = *children.emplace_back(new SceneObject(std::move(childName), this));
    NotifyChildrenChanged();
    return child;
}

SceneObject& SceneObject::SetName(std::string value)
{
    name = std::move(value);
    return *this;
}

std::string SceneObject::Path() const
{
    return Parent() ? parent->Path() + '/' + name : name;
}

SceneObject* SceneObject::Parent() const
{
    return parent == &Stage() ? nullptr : parent;
}

std::vector<Ref<SceneObject>> SceneObject::ChildRefs() const
{
    std::vector<Ref<SceneObject>> refs;
    refs.reserve(children.size());
    for (const auto& child : children) {
        refs.emplace_back(*child);
    }
    return refs;
}

Ref<SceneObject> SceneObject::Find(std::string_view wanted) const
{
    for (const auto& child : children) {
        // A child is tested before what lies below it, and its whole subtree before the next
        // sibling.
        if (auto found = child->name == wanted ? Ref<SceneObject>(*child) : child->Find(wanted)) {
            return found;
        }
    }
    return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep)
{
    if (ending) {
        return;
    }
    // `IsInside` also holds for the object itself, so this rules out every cycle. Without it the
    // subtree would end up owning itself, cut off from the stage.
    if (newParent.ending || newParent.IsInside(*this)) {
        throw std::logic_error(name + " cannot become a child of " + newParent.name);
    }
    // Read before detaching, as the place and the size both depend on the old parent.
    const Affine world = LocalToWorld();
    const Vec2 oldSize = size;
    const bool sameParent = parent == &newParent;

    newParent.children.push_back(Detach());
    parent = &newParent;
    // Under the same parent only the order changes, so the local values already describe the right
    // place.
    if (keep == Keep::WorldPlace && !sameParent) {
        AdoptPlace(world, oldSize);
    }
    // Needed in both modes: the cached place is out of date, and with the anchors apart the size
    // follows the new parent's.
    Reshape();
    parent->NotifyChildrenChanged();
    if (RefreshActive()) {
        Lifecycle::Refresh(*this);
    }
}

int SceneObject::SiblingIndex() const
{
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!parent) {
        return;
    }
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to) {
        return;
    }
    // Rotating shifts the siblings between by one and keeps their order. From A B C D, moving B to
    // 3 gives A C D B, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    parent->NotifyChildrenChanged();
}

void SceneObject::MoveToFront()
{
    SetSiblingIndex(parent ? parent->ChildCount() : 0);
}

SceneObject& SceneObject::SetActive(bool value)
{
    if (std::exchange(activeSelf, value) == value || !parent) {
        return *this;
    }
    parent->NotifyChildrenChanged();
    // Below an inactive parent the flag is stored but nothing becomes active, so no hooks are
    // refreshed until the parent is switched on.
    if (RefreshActive()) {
        Lifecycle::Refresh(*this);
    }
    return *this;
}

void SceneObject::Wake()
{
    Lifecycle::Refresh(*this);
}

void SceneObject::Destroy()
{
    Lifecycle::DestroyLater(*this);
}

void SceneObject::DestroyNow()
{
    Lifecycle::DestroyNow(*this);
}

void SceneObject::DestroyChildrenNow()
{
    // Works on copied references, because destroying one child changes the list and its hooks may
    // destroy others, which then read as null.
    for (const auto& child : ChildRefs()) {
        if (child) {
            child->DestroyNow();
        }
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    if (!IsAlive()) {
        throw NullRefError();
    }
    component->object = this;
    Lifecycle::Added(*components.emplace_back(std::move(component)));
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership is taken out before the slot is erased, which would otherwise delete the object.
    // The old parent is told last, when its list no longer holds it.
    auto self = std::move(*place);
    parent->children.erase(place);
    std::exchange(parent, nullptr)->NotifyChildrenChanged();
    return self;
}

bool SceneObject::RefreshActive()
{
    const bool now = activeSelf && !ending && parent->active;
    // What lies below depends on this object only through `active`, so if that stays the same the
    // walk can end here.
    if (std::exchange(active, now) == now) {
        return false;
    }
    for (const auto& child : children) {
        child->RefreshActive();
    }
    return true;
}

void SceneObject::NotifyChildrenChanged()
{
    if (active) {
        Screen::Invalidate();
    }
    for (const auto& component : components) {
        component->OnChildrenChanged();
    }
}

} // namespace velmora
