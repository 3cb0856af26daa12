/*
 * Decides whether a drag on the strip lifts a piece or scrolls, and slides the remaining pieces to
 * close or reopen a gap. The start point of a drag is kept and each later move is measured from
 * it. Releasing the pointer forgets the pressed piece, after which drags are ignored here.
 */
#include "picture/HScrollController.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "picture/GamePlayController.h"
#include "picture/Level.h"
#include "picture/Piece.h"

#include <glm/geometric.hpp>

#include <numbers>

namespace velmora {
namespace {

/// Less than this, squared, is no movement at all.
constexpr float LeastMove = 0.5f;

// Gives a copy of the list, empty when no game or level exists, so callers can loop without
// further checks.
std::vector<Ref<Piece>> StripPieces()
{
    const auto controller = GamePlayController::Instance;
    return controller && controller->level ? controller->level->pieces : std::vector<Ref<Piece>>{};
}

} // namespace

void HScrollController::ActiveDrag(int index)
{
    const auto pieces = StripPieces();
    for (int k = index + 1; k < std::ssize(pieces); ++k) {
        // Each piece heads for its neighbour's resting place, not its present one, so a running
        // tween does not matter. With index 2 of 5, pieces 3 and 4 take the places of 2 and 3.
        if (pieces[k] && k >= 1 && pieces[k - 1]) {
            TweenLocalX(pieces[k]->Object(), pieces[k - 1]->firstPos.x, MoveTime);
        }
    }
}

void HScrollController::ReturnScroll(int index, Action<> actionReturnDone)
{
    const auto pieces = StripPieces();
    for (int k = index + 1; k < std::ssize(pieces); ++k) {
        if (pieces[k]) {
            TweenLocalX(pieces[k]->Object(), pieces[k]->firstPos.x, MoveTime);
        }
    }
    // Called directly, without waiting for the tweens started above.
    actionReturnDone();
}

void HScrollController::SetLayoutEnabled(bool enabled)
{
    horizontalLayoutGroup->SetEnabled(enabled);
    contentSizeFitter->SetEnabled(enabled);
}

void HScrollController::OnBeginDrag(PointerEvent& event)
{
    startPoint = event.position;
}

void HScrollController::OnDrag(PointerEvent& event)
{
    const Vec2 way = event.position - startPoint;
    // The length test also keeps a zero vector from being normalized.
    if (glm::dot(way, way) <= LeastMove || !scroll->IsEnabled() || !currentClickScroll || !canDrag) {
        return;
    }
    // Rounding can push the product just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(glm::normalize(way), Vec2{0, 1}), -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
    // A move of (30, 40) has cosine 0.8, about 37 degrees, and lifts; (100, 20) is about 79
    // degrees and scrolls. Lifting disables the scroll, so the check above then ends later drag
    // events early.
    if (degrees < LiftAngle) {
        currentClickScroll->ActivePieceDrag(true);
        scroll->SetEnabled(false);
        blockRaycast->SetActive(true);
    } else {
        currentClickScroll->ActivePieceDrag(false);
        blockRaycast->SetActive(false);
    }
}

void HScrollController::OnEndDrag(PointerEvent& /*event*/)
{
    currentClickScroll = nullptr;
}

void HScrollController::Update()
{
    if (Input::PointerReleased()) {
        currentClickScroll = nullptr;
    }
}

} // namespace velmora
