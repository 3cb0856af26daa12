/*
 * Carries a puzzle piece between the strip and the picture. InitState records its resting place,
 * ActivePieceDrag moves it to the drag layer and grows it, and Update then draws it after the
 * pointer while the goal posts of its id check for a fit. A release before isDone is set sends it
 * back through ReturnPieceToScroll. The strip's canDrag gates both the lifting and the following.
 */
#include "picture/Piece.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "picture/GamePlayController.h"
#include "picture/GoalsPost.h"
#include "picture/HScrollController.h"
#include "picture/Level.h"

namespace velmora {
namespace {

// Without a running game or a level this gives an empty list, so callers simply loop over nothing.
std::vector<Ref<GoalsPost>> PostsFor(int id)
{
    const auto controller = GamePlayController::Instance;
    return controller && controller->level ? controller->level->PostsOf(id) : std::vector<Ref<GoalsPost>>{};
}

} // namespace

void Piece::Init(HScrollController& strip)
{
    controller = strip;
}

void Piece::InitState(Vec2 position, int index)
{
    firstPos = position;
    firstIndex = index;
}

void Piece::OnPointerDown(PointerEvent& /*event*/)
{
    controller->currentClickScroll = this;
}

void Piece::ActivePieceDrag(bool isActive)
{
    if (const auto game = GamePlayController::Instance) {
        game->isPlaying = true;
    }
    if (!isActive || !controller->canDrag) {
        return;
    }
    Object().SetParent(*controller->parentDrag);
    canBeDragged = true;
    isDragging = true;
    controller->ActiveDrag(firstIndex);
    // It grows to the size that it will have on the picture.
    TweenScale(Object(), 1, GrowTime);
    for (const auto& post : PostsFor(id)) {
        TweenSizeDelta(pieceImg->Object(), post->thumnails->Object().Size(), GrowTime);
    }
}

void Piece::ReturnPieceToScroll()
{
    Object().SetParent(*controller->parentElement);
    Object().SetSiblingIndex(firstIndex);
    TweenSizeDelta(pieceImg->Object(), startSize, ShrinkTime);
    TweenScale(Object(), StripScale, ShrinkTime);
    // The glide to firstPos and the change of canDrag and blockRaycast sit in the callback handed
    // to the strip, apart from the size and scale tweens started above.
    controller->ReturnScroll(firstIndex, {this, [this] {
                                              TweenLocalPosition(Object(), firstPos, ShrinkTime);
                                              controller->canDrag = true;
                                              controller->blockRaycast->SetActive(false);
                                          }});
}

void Piece::Update()
{
    if (controller->canDrag && isDragging) {
        const Vec2 target = Camera::ScreenToWorld(Input::PointerPosition() + Vec2{0, RideAbovePointer});
        const Vec2 from = Object().WorldPosition();
        // A frame of 0.02 s covers a fifth of the remaining way. The clamp makes a frame longer
        // than 0.1 s land on the target instead of overshooting it.
        Object().SetWorldPosition(Lerp(from, target, Clamp01(Time::Delta() * FollowRate)));
        for (const auto& post : PostsFor(id)) {
            post->CheckCompletePiece();
        }
    }
    if (Input::PointerReleased() && canBeDragged && !isDone) {
        canBeDragged = false;
        isDragging = false;
        ReturnPieceToScroll();
        controller->scroll->SetEnabled(true);
    }
}

} // namespace velmora
