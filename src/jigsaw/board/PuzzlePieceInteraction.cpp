/*
 * Routes the trigger's down, drag and up events into moves of one piece. The press stores the grab
 * offset and the start of a possible tap, the first drag claims the piece by keeping the address
 * of its pointer event, and the release either drops the piece or, where no drag began, may turn
 * it. While activePointerEvent is set, it decides which pointer is obeyed. A snap to the board
 * shuts input off, and a reset opens it again.
 */
#include "jigsaw/board/PuzzlePieceInteraction.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventTrigger.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/generation/JigsawSettings.h"

#include <cmath>

namespace velmora {
namespace {

namespace S = JigsawSettings::PuzzleSettings;

constexpr float TrayLift = 1.5f;

} // namespace

void PuzzlePieceInteraction::OnCreate()
{
    // The piece must already be on the object, because its events are subscribed to below without
    // a check.
    piece = Object().Get<PuzzlePiece>();
    trigger = Object().GetOrAdd<EventTrigger>();
    trigger->SetEnabled(true);
    trigger->Clear();
    trigger->onPointerDown.Add(this, &PuzzlePieceInteraction::OnPointerDown);
    trigger->onDrag.Add(this, &PuzzlePieceInteraction::OnDrag);
    trigger->onPointerUp.Add(this, &PuzzlePieceInteraction::OnPointerUp);
    piece->onSnappedToPuzzleBoard.Add(this, &PuzzlePieceInteraction::OnSnapped);
    piece->onPuzzlePieceReset.Add(this, &PuzzlePieceInteraction::OnReset);
    Renderer::PrepareToCarry();
}

void PuzzlePieceInteraction::TakeInput(bool take)
{
    trigger->SetEnabled(take);
    piece->target->raycastTarget = take;
}

void PuzzlePieceInteraction::OnSnapped(PuzzlePiece& /*snapped*/, PuzzlePieceEventOrigin /*origin*/)
{
    TakeInput(false);
}

void PuzzlePieceInteraction::Carry(bool carried) const
{
    for (const auto& member : piece->GetClusterPieces()) {
        member->target->carried = carried;
    }
}

void PuzzlePieceInteraction::OnReset(PuzzlePiece& /*reset*/)
{
    Carry(false);
    activePointerEvent = nullptr;
    TakeInput(true);
}

void PuzzlePieceInteraction::OnPointerDown(PointerEvent& event)
{
    if (IsDraggingPiece()) {
        return;
    }
    for (const auto& member : piece->GetClusterPieces()) {
        member->Object().MoveToFront();
    }
    puzzlePieceScreenPosOffset = event.WorldPosition() - piece->Object().WorldPosition();
    onPiecePointerDown(event, *piece);
    isOverlay = piece->State() == PuzzlePieceState::Overlay;
    if (isOverlay) {
        clickTimer = Time::Now();
        clickPosition = event.position;
    }
}

void PuzzlePieceInteraction::OnDrag(PointerEvent& event)
{
    if (!activePointerEvent) {
        activePointerEvent = &event;
        Carry(true);
    } else if (activePointerEvent != &event) {
        event.dragTarget = nullptr;
        event.pressTarget = nullptr;
        return;
    }
    const float count = float(piece->GetPuzzle().PuzzlePieces().size());
    // The lift shrinks as the piece count grows: 9 pieces give 1.5 / (3 / 3) = 1.5, and 36 give
    // 1.5 / (6 / 3) = 0.75.
    const float lift = isOverlay ? 0 : TrayLift / (std::sqrt(count) / 3);
    const Vec2 pointer = event.WorldPosition();
    piece->MoveTo({pointer.x - puzzlePieceScreenPosOffset.x, pointer.y + lift - puzzlePieceScreenPosOffset.y}, false);
    onPieceDrag(event, *piece);
}

void PuzzlePieceInteraction::OnPointerUp(PointerEvent& event)
{
    // Listeners hear of each release, even one by a pointer that does not own the drag, and before
    // the drag state is cleared.
    onPiecePointerUp(event, *piece);
    if (activePointerEvent) {
        if (activePointerEvent != &event) {
            return;
        }
        // Cleared before the drop check, so that the piece no longer counts as dragged while the
        // board decides where it goes.
        activePointerEvent = nullptr;
        Carry(false);
        puzzlePieceScreenPosOffset = {0, 0};
        if (triggerDropEvents) {
            piece->GetPuzzle().CheckPuzzlePiece(*piece);
        }
        return;
    }
    const bool quick = Time::Now() - clickTimer < S::PuzzlePieceClickTimeThreshold;
    const bool still = Distance(event.position, clickPosition) < S::PuzzlePieceClickDistanceThreshold;
    if (isOverlay && quick && still) {
        // Directions run from 0 to 3, so a tap at 3 gives (3 + 1) % 4 = 0.
        piece->RotateTo(PuzzlePieceDirection((int(piece->Direction()) + 1) % 4), false, PuzzlePieceEventOrigin::Player);
        piece->GetPuzzle().CheckPuzzlePiece(*piece);
    }
}

void PuzzlePanelInteraction::SetState(bool value)
{
    if (IsEnabled()) {
        state = value;
    }
}

} // namespace velmora
