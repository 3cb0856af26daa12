/*
 * Moves `content` for drags, flings, the wheel and callers, all by way of `MoveTo`. The offset is
 * not stored but read from where the content lies, so movement by others is taken in as well.
 * `OnBeginDrag` claims one pointer, and `OnDrag` heeds no other. Each frame `LateUpdate` measures
 * the speed of a drag, or lets the content coast and spring back when neither a drag nor a glide
 * runs, and then reports a changed offset.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Time.h"

#include <glm/common.hpp>

#include <algorithm>

namespace velmora {
namespace {

/// The share of its speed that flung content keeps after a second.
constexpr float SpeedKept = 0.135f;
// In pixels a second. Decay alone would never reach 0, so anything slower is stopped.
constexpr float SlowestSpeed = 12;
/// A finger that rests this long before it lifts flings nothing.
constexpr float RestTime = 0.08f;
// In seconds: after this long a former speed still weighs about 37%. `SpringTime` and `BrakeTime`
// work the same way.
constexpr float SpeedSmoothingTime = 0.04f;
/// How much of the finger's way the content follows just beyond its end.
constexpr float Give = 0.55f;
constexpr float SpringTime = 0.09f;
constexpr float BrakeTime = 0.03f;
// In pixels; content no further than this beyond its end is put right on it.
constexpr float SettleDistance = 0.5f;
/// Less than this is rounding, not movement.
constexpr float Tolerance = 0.01f;
constexpr float WheelStep = 180;
constexpr float WheelTime = 0.18f;

/// How far the content follows a pull beyond its end: ever less, and never a whole view.
float Stretched(float pull, float viewLength)
{
    // In a view of 1000, a pull of 100 gives 55 / 1.055, about 52, and a pull of 1000 gives 550 /
    // 1.55, about 355.
    return pull * Give / (std::abs(pull) * Give / viewLength + 1);
}

// The inverse of `Stretched`. The lower bound keeps the divisor above 0 when the content lies a
// whole view or more beyond its end.
float PullFor(float stretch, float viewLength)
{
    return stretch / Give / std::max(1 - std::abs(stretch) / viewLength, Tolerance);
}

int MainAxisOf(Vec2 way)
{
    return std::abs(way.x) > std::abs(way.y) ? 0 : 1;
}

} // namespace

Vec2 ScrollView::Offset() const
{
    const Rect view = Object().LocalRect();
    const Rect shown = ContentRect();
    // y points up, so content whose top is at 550 in a view whose top is at 400 has an offset of
    // 150.
    return {horizontal ? view.x - shown.x : 0, vertical ? shown.Max().y - view.Max().y : 0};
}

Vec2 ScrollView::MaxOffset() const
{
    const Vec2 range = glm::max(ContentRect().Size() - Object().Size(), 0.0f);
    return {horizontal ? range.x : 0, vertical ? range.y : 0};
}

void ScrollView::SetOffset(Vec2 offset)
{
    StopMovement();
    MoveTo(Clamped(offset));
}

Vec2 ScrollView::Progress() const
{
    // The bound avoids 0 / 0 when the content has no room to scroll; progress is then 0.
    return Clamped(Offset()) / glm::max(MaxOffset(), Tolerance);
}

Tween ScrollView::ScrollTo(Vec2 offset, float seconds)
{
    StopMovement();
    glideTarget = Clamped(offset);
    glide = TweenValue(this, Offset(), glideTarget, seconds, [this](Vec2 step) { MoveTo(step); }).Unscaled();
    return glide;
}

void ScrollView::StopMovement()
{
    velocity = {0, 0};
    glide.Kill();
}

void ScrollView::OnGrab(PointerEvent& /*event*/)
{
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event)
{
    if (const auto enclosing = EnclosingViewFor(MainAxisOf(event.position - event.pressPosition))) {
        // `PointerRouting` sees the new target and asks that view to begin the drag instead.
        event.dragTarget = enclosing->Object();
    } else if (!draggedBy) {
        StopMovement();
        draggedBy = &event;
        // Taken here and not at the press, so the content does not jump by the drag threshold.
        dragPoint = LocalPoint(event);
    }
}

void ScrollView::OnDrag(PointerEvent& event)
{
    if (draggedBy != &event) {
        return;
    }
    const Vec2 point = LocalPoint(event);
    // The offset grows as the finger goes left or up, hence the sign of x.
    const Vec2 way = (point - std::exchange(dragPoint, point)) * Vec2{-1, 1};
    const Vec2 range = MaxOffset();
    Vec2 offset = Offset();
    for (int axis = 0; axis < 2; ++axis) {
        const float length = std::max(Object().Size()[axis], 1.0f);
        const float start = std::clamp(offset[axis], 0.0f, range[axis]);
        // The stretch is undone before the finger's way is added, so the pull is not damped anew
        // with each event. With a range of 500 and a length of 1000, offset 552 stands for a pull
        // of 100; 20 more makes 120, shown as about 562.
        const float pulled = start + PullFor(offset[axis] - start, length) + way[axis];
        const float end = std::clamp(pulled, 0.0f, range[axis]);
        offset[axis] = end + (elastic ? Stretched(pulled - end, length) : 0);
    }
    MoveTo(offset);
}

void ScrollView::OnEndDrag(PointerEvent& event)
{
    if (draggedBy == &event) {
        draggedBy = nullptr;
        // Otherwise the measured velocity is kept, and `Coast` turns it into a fling.
        if (!inertia || event.cancelled) {
            StopMovement();
        }
    }
}

void ScrollView::OnScroll(PointerEvent& event)
{
    if (PassOnWheel(event) || draggedBy) {
        return;
    }
    // An ordinary wheel also turns a view that only goes sideways.
    const Vec2 notches = vertical ? Vec2{event.wheel.x, -event.wheel.y} : Vec2{event.wheel.x - event.wheel.y, 0};
    // Counted from the glide's goal, so quick turns add up: two notches from 0 aim at 360, however
    // far the first has got.
    ScrollTo((glide.IsPlaying() ? glideTarget : Offset()) + notches * WheelStep, WheelTime);
}

void ScrollView::LateUpdate()
{
    if (!content) {
        return;
    }
    // Also lets go when the release has cleared the target, or another object has taken the drag.
    if (draggedBy && draggedBy->dragTarget != &Object()) {
        draggedBy = nullptr;
    }
    if (const float seconds = Time::UnscaledDelta(); seconds > 0 && draggedBy) {
        TrackDrag(seconds);
    } else if (seconds > 0 && !glide.IsPlaying()) {
        Coast(seconds);
    }
    // Comes after `TrackDrag`, which needs the former `lastOffset`. Steps too small to report add
    // up until they pass the tolerance.
    if (const Vec2 offset = Offset(); Distance(offset, lastOffset) > Tolerance) {
        lastOffset = offset;
        onValueChanged(offset);
    }
}

void ScrollView::OnDisable()
{
    draggedBy = nullptr;
    StopMovement();
}

bool ScrollView::PassOnWheel(PointerEvent& event) const
{
    const auto enclosing = EnclosingViewFor(MainAxisOf(event.wheel));
    if (enclosing) {
        enclosing->OnScroll(event);
    }
    return static_cast<bool>(enclosing);
}

// Built from local values, so that it also holds while a popup grows from a scale of 0.
Affine ScrollView::ToView(const SceneObject& descendant) const
{
    Affine map;
    for (const SceneObject* step = &descendant; step && step != &Object(); step = step->Parent()) {
        map = Affine::From(step->LocalPosition(), step->Rotation(), step->Scale()) * map;
    }
    return map;
}

Rect ScrollView::ContentRect() const
{
    const Rect rect = ToView(*content).Bounds(content->LocalRect());
    // Content smaller than the view counts as filling it. At 300 in a view of 400 with a pivot of
    // 1 in y, the missing 100 is added below, so it rests at the top.
    const Vec2 lack = glm::max(Object().Size() - rect.Size(), 0.0f);
    return Rect::Between(rect.Min() - lack * content->Pivot(), rect.Max() + lack * (1.0f - content->Pivot()));
}

Vec2 ScrollView::LocalPoint(const PointerEvent& event) const
{
    return Object().ToLocal(event.WorldPosition());
}

Vec2 ScrollView::Clamped(Vec2 offset) const
{
    return glm::clamp(offset, Vec2{0, 0}, MaxOffset());
}

Ref<ScrollView> ScrollView::EnclosingViewFor(int axis) const
{
    if (Scrolls(axis)) {
        return nullptr;
    }
    for (const SceneObject* object = Object().Parent(); object; object = object->Parent()) {
        if (auto* view = object->TryGet<ScrollView>(); view && view->IsRunning() && view->Scrolls(axis)) {
            return view;
        }
    }
    return nullptr;
}

void ScrollView::MoveTo(Vec2 offset)
{
    const Vec2 way = (offset - Offset()) * Vec2{horizontal ? -1 : 0, vertical ? 1 : 0};
    if (Length(way) > Tolerance) {
        // `way` is in the view's space, while the anchored position is in that of the content's
        // parent, which may be scaled or turned.
        content->SetAnchoredPosition(content->AnchoredPosition() + ToView(*content->Parent()).Inverse().Direction(way));
    }
}

void ScrollView::TrackDrag(float seconds)
{
    const Vec2 way = Offset() - lastOffset;
    restTime = Length(way) > Tolerance ? 0 : restTime + seconds;
    // At 60 frames a second the former speed weighs about 66% and the new one 34%, which evens out
    // jerky input.
    velocity =
        restTime < RestTime ? Lerp(way / seconds, velocity, std::exp(-seconds / SpeedSmoothingTime)) : Vec2{0, 0};
}

void ScrollView::Coast(float seconds)
{
    // Runs at zero velocity too, which is how content left out of range by others returns.
    Vec2 offset = Offset() + velocity * seconds;
    const Vec2 inRange = Clamped(offset);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = offset[axis] - inRange[axis];
        velocity[axis] *= beyond == 0 ? std::pow(SpeedKept, seconds) : std::exp(-seconds / BrakeTime);
        if (std::abs(velocity[axis]) < SlowestSpeed) {
            velocity[axis] = 0;
        }
        const bool springs = elastic && std::abs(beyond) > SettleDistance;
        // An overshoot of 100 shrinks to about 83 in a sixtieth of a second. Without `elastic` it
        // is cut off at once.
        offset[axis] = inRange[axis] + (springs ? beyond * std::exp(-seconds / SpringTime) : 0);
    }
    MoveTo(offset);
}

} // namespace velmora
