/*
 * Carries a strip element between the strip's parent and the drag parent, and lets it trail the
 * pointer in between. `ActiveDrag` sets the flags and the parent, `Update` moves the element while
 * `isDragging` holds, and the release that `Update` notices ends the drag through `ActiveDrag`
 * again.
 */
#include "picture/ElementHScroll.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "picture/HScrollController.h"
#include "picture/Piece.h"

#include <glm/geometric.hpp>

#include <utility>

namespace velmora {

void ElementHScroll::ActiveDrag(bool active)
{
    if (!controller) {
        return;
    }
    // Stops a scale tween still running from the opposite change, which would compete with the new
    // one.
    KillTweens(Object());
    if (active) {
        Object().SetParent(*controller->parentDrag);
        isCanDrag = isDragging = true;
        TweenScale(Object(), LiftScale, ScaleTime);
    } else {
        isCanDrag = isDragging = false;
        Object().SetParent(*controller->parentElement);
        controller->scroll->SetEnabled(true);
        TweenScale(Object(), 1, ScaleTime);
    }
}

void ElementHScroll::Update()
{
    if (!isDragging || !controller) {
        return;
    }
    const Vec2 target = Camera::ScreenToWorld(Input::PointerPosition() + Vec2{0, Piece::RideAbovePointer});
    const Vec2 from = Object().WorldPosition();
    // The clamp makes a long frame land on the target instead of shooting past it.
    Object().SetWorldPosition(Lerp(from, target, Clamp01(Time::Delta() * Piece::FollowRate)));
    if (Input::PointerReleased()) {
        ActiveDrag(false);
    }
}

// Distance 3, direction (0, 2) and start (1, 1) give (1, 5). A direction of almost no length
// counts as zero, which avoids dividing by it.
Vec2 ElementHScroll::GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint)
{
    constexpr float Shortest = 0.00001f;
    const float length = glm::length(direction);
    const Vec2 unit = length > Shortest ? direction / length : Vec2{0, 0};
    return fromPoint + direction + (distance - 1) * unit;
}

void Slot::SlotDone()
{
    // Sets the flag and tests its old value in one step, so a repeated call changes nothing.
    if (std::exchange(isDone, true)) {
        return;
    }
    Object().SetActive(false);
}

} // namespace velmora
