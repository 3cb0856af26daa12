/*
 * Works out where objects are from their anchors, pivot, size and parent. Sizes are pushed down at
 * once: `Reshape` recomputes one and goes on to the children when it changed. Places are pulled:
 * `Moved` only marks them stale, and `LocalToWorld` rebuilds them when asked. The setters compare
 * first and then call the cheaper of the two that is enough, so setting an equal value costs
 * nothing and notifies nobody.
 */
#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

Vec2 SceneObject::ParentSize() const
{
    return parent ? parent->size : Vec2{0, 0};
}

Vec2 SceneObject::AnchorPoint() const
{
    // Measured from the parent's pivot. In a parent 200 wide with its pivot at 0.5, anchors 0 and
    // 1 and an own pivot of 0.25 give (0.25 - 0.5) * 200 = -50.
    return parent ? (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->size : Vec2{0, 0};
}

Vec2 SceneObject::LocalPosition() const
{
    return AnchorPoint() + anchoredPosition;
}

void SceneObject::NoteChange()
{
    if (active) {
        changeMark = Screen::NoteChange();
    }
}

bool SceneObject::ChangedUnder(unsigned mark) const
{
    // The parents are searched too, since a move does not mark the objects below one that was
    // already stale.
    for (const SceneObject* object = this; object; object = object->parent) {
        if (object->changeMark == mark) {
            return true;
        }
    }
    return false;
}

void SceneObject::Moved()
{
    // Comes before the stale test, because an object whose place has not been read since its last
    // move must still report this one.
    NoteChange();
    // A stale object has only stale ones below it, as a place is worked out from the parent's.
    if (!std::exchange(placeIsStale, true)) {
        for (const auto& child : children) {
            child->Moved();
        }
    }
}

void SceneObject::Reshape(bool pivotMoved)
{
    Moved();
    const Vec2 newSize = (anchorMax - anchorMin) * ParentSize() + sizeDelta;
    // A moved pivot leaves the size alone but shifts `LocalRect`, so the components have to hear
    // of it. Otherwise an equal size ends the walk, which spares the subtrees that do not stretch.
    if (std::exchange(size, newSize) == newSize && !pivotMoved) {
        return;
    }
    for (const auto& child : children) {
        child->Reshape();
    }
    for (const auto& component : components) {
        component->OnRectChanged();
    }
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::AdoptPlace(const Affine& world, Vec2 oldSize)
{
    // Solves the size formula of `Reshape` for the delta: to stay 50 wide with anchors 0 and 1 in
    // a parent 200 wide, it becomes -150. The caller must have set the new parent already and
    // reshape afterwards.
    sizeDelta = oldSize - (anchorMax - anchorMin) * ParentSize();
    const Affine local = parent->LocalToWorld().Inverse() * world;
    anchoredPosition = local.origin - AnchorPoint();
    // At a scale of 0, its own or the parent's, there is no turn or scale to keep.
    if (const float area = local.Determinant(); std::isnormal(area)) {
        // The matrix alone cannot tell a flip on both axes from a half turn, so the present sign
        // of `scale.x` decides. With an x axis of (-2, 0), an area of 6 and a negative `scale.x`,
        // the result is a scale of (-2, -3) and no turn, instead of (2, 3) turned by 180 degrees.
        const float mirror = scale.x < 0 ? -1 : 1;
        const Vec2 axis = local.xAxis * mirror;
        scale.x = Length(axis) * mirror;
        scale.y = area / scale.x;
        rotation = std::atan2(axis.y, axis.x) / RadiansPerDegree;
    }
}

SceneObject& SceneObject::SetAnchors(Vec2 min, Vec2 max)
{
    if (min != anchorMin || max != anchorMax) {
        anchorMin = min;
        anchorMax = max;
        Reshape();
    }
    return *this;
}

SceneObject& SceneObject::SetPivot(Vec2 value)
{
    if (std::exchange(pivot, value) != value) {
        Reshape(true);
    }
    return *this;
}

SceneObject& SceneObject::SetAnchoredPosition(Vec2 value)
{
    if (std::exchange(anchoredPosition, value) != value) {
        Moved();
    }
    return *this;
}

SceneObject& SceneObject::SetSizeDelta(Vec2 value)
{
    if (std::exchange(sizeDelta, value) != value) {
        Reshape();
    }
    return *this;
}

SceneObject& SceneObject::SetSize(Vec2 value)
{
    // The anchors stay as they are, so a stretched object has this size only until its parent's
    // size changes.
    return SetSizeDelta(value - (anchorMax - anchorMin) * ParentSize());
}

SceneObject& SceneObject::SetScale(Vec2 value)
{
    if (std::exchange(scale, value) != value) {
        Moved();
    }
    return *this;
}

SceneObject& SceneObject::SetRotation(float degrees)
{
    if (std::exchange(rotation, degrees) != degrees) {
        Moved();
    }
    return *this;
}

SceneObject& SceneObject::SetLocalPosition(Vec2 value)
{
    return SetAnchoredPosition(value - AnchorPoint());
}

SceneObject& SceneObject::Anchor(Vec2 point, Vec2 offset)
{
    // Copied first, as `SetAnchors` may already change `size`. Once both anchors coincide, the
    // delta is the size itself.
    const Vec2 ownSize = size;
    return SetAnchors(point, point).SetSizeDelta(ownSize).SetPivot(point).SetAnchoredPosition(offset);
}

SceneObject& SceneObject::CenterAt(Vec2 point, Vec2 offset)
{
    // Straight to the middle: going through the point as a pivot would reshape the object at every call.
    const Vec2 ownSize = size;
    return SetAnchors(point, point).SetSizeDelta(ownSize).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(offset);
}

SceneObject& SceneObject::Stretch(Insets margins)
{
    const Vec2 low{margins.left, margins.bottom};
    const Vec2 both = low + Vec2{margins.right, margins.top};
    // With margins of 10 left and 30 right in a parent 200 wide and central pivots, the delta is
    // -40 and the position 10 - 20 = -10. The object is 160 wide and runs from -90 to 70, which
    // leaves 10 and 30.
    return SetAnchors({0, 0}, {1, 1}).SetSizeDelta(-both).SetAnchoredPosition(low - both * pivot);
}

SceneObject& SceneObject::StretchTop(float height, float offset)
{
    // The pivot lies on the top edge and y points up, so a positive offset has to be negated to
    // move the band down into the parent.
    return SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, height}).SetAnchoredPosition({0, -offset});
}

SceneObject& SceneObject::StretchBottom(float height, float offset)
{
    return SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, height}).SetAnchoredPosition({0, offset});
}

const Affine& SceneObject::LocalToWorld() const
{
    // Asking the parent brings all objects above up to date as well. This keeps the rule `Moved`
    // relies on, that nothing below a stale object is fresh.
    if (std::exchange(placeIsStale, false)) {
        const Affine local = Affine::From(LocalPosition(), rotation, scale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
    }
    return localToWorld;
}

SceneObject& SceneObject::SetWorldPosition(Vec2 value)
{
    return SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

Vec2 SceneObject::WorldScale() const
{
    return parent ? parent->WorldScale() * scale : scale;
}

Rect SceneObject::ScreenRect() const
{
    const Rect world = WorldRect();
    return Rect::Between(Camera::WorldToScreen(world.Min()), Camera::WorldToScreen(world.Max()));
}

Vec2 SceneObject::ScreenPosition() const
{
    return Camera::WorldToScreen(WorldPosition());
}

bool SceneObject::ContainsScreenPoint(Vec2 screenPosition) const
{
    // A scale of 0 has no inverse, so this test must come before `ToLocal`. Testing in the
    // object's own space respects its turn, which the upright `WorldRect` would not.
    return std::isnormal(LocalToWorld().Determinant()) &&
           LocalRect().Contains(ToLocal(Camera::ScreenToWorld(screenPosition)));
}

} // namespace velmora
