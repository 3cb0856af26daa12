#pragma once

#include "engine/animation/Tween.h"
#include "engine/events/Event.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvent.h"

namespace velmora {

/// Lets the player drag, flick and wheel `content` about within this object's rectangle. Others may move the content
/// too; it springs back when they leave it out of range. Disabling the view ends its drag and holds the content still.
/// A drag across its direction goes to an enclosing view that scrolls that way.
class ScrollView : public Component,
                   public GrabHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    /// A descendant. One that is smaller than the view rests where its pivot says.
    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Whether the content can be pulled beyond its ends.
    bool elastic = true;

    /// Raised with `Offset` in each frame in which that has changed, whoever changed it.
    Event<Vec2> onValueChanged;

    /// How far the view is from the content's left and top edges, in the view's own pixels.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    /// Jumps there, or as near as the range allows, and stops.
    void SetOffset(Vec2 offset);
    /// The offset as a share of its range: 0 at the left or the top, 1 at the right or the bottom.
    Vec2 Progress() const;
    void SetProgress(Vec2 progress) { SetOffset(progress * MaxOffset()); }
    /// Glides there, unless the player takes hold first.
    Tween ScrollTo(Vec2 offset, float seconds);

    /// Of the offset, in pixels a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement();
    bool IsDragging() const { return draggedBy != nullptr; }

    void OnGrab(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    /// Hands a turn of the wheel to an enclosing view that scrolls that way, if this one does not.
    bool PassOnWheel(PointerEvent& event) const;

private:
    Affine ToView(const SceneObject& descendant) const;
    Rect ContentRect() const;
    Vec2 LocalPoint(const PointerEvent& event) const;
    Vec2 Clamped(Vec2 offset) const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Ref<ScrollView> EnclosingViewFor(int axis) const;
    void MoveTo(Vec2 offset);
    void TrackDrag(float seconds);
    void Coast(float seconds);

    const PointerEvent* draggedBy = nullptr;
    Vec2 dragPoint{0, 0};
    float restTime = 0;
    Vec2 velocity{0, 0};
    Vec2 lastOffset{0, 0};
    Tween glide;
    Vec2 glideTarget{0, 0};
};

} // namespace velmora
