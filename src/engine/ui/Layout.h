#pragma once

#include "engine/scene/Component.h"

namespace velmora {

enum class Axis { Horizontal, Vertical };

/// The index of that axis in a `Vec2`.
constexpr int IndexOf(Axis axis)
{
    return axis == Axis::Horizontal ? 0 : 1;
}

/// Layout is redone only where something that it depends on has changed.
namespace Layout {

/// Has the rules on `object` applied again in this frame's layout step. Sizes, children and texts see to this by
/// themselves; call it after changing a field of a rule that is already running.
void MarkDirty(SceneObject& object);
/// Lays out `object` and all below it at once, for a caller that must measure what it has just built.
void RebuildNow(SceneObject& object);
/// Only the frame loop calls this.
void Flush();

} // namespace Layout

/// A component that sizes its object or places its children. While it is disabled, they stay as they are.
class LayoutRule : public Component {
public:
    void MarkDirty();

protected:
    virtual void Apply() = 0;

    void OnEnable() override { Layout::MarkDirty(Object()); }
    void OnRectChanged() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

private:
    friend class LayoutQueue;

    bool dirty = false;
};

} // namespace velmora
