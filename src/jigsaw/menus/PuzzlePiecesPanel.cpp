/*
 * Carries pieces between the tray and the board, one record in movingPieces for each gesture. A
 * press in the tray makes a record with a hidden gap; a long enough upward drag moves the piece to
 * movingPiecesParent and hands the event over to it, after which the piece's own events drive the
 * drag. The release ends in OnPieceDrop, which either flies the piece back to its gap or puts it
 * on the board and has the puzzle check it. Records are found by the address of the PointerEvent,
 * so a gesture must keep the same event object from press to release.
 */
#include "jigsaw/menus/PuzzlePiecesPanel.h"

#include "engine/animation/Tween.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollView.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/board/PuzzlePieceInteraction.h"
#include "jigsaw/menus/PuzzlePanel.h"
#include "platform/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace velmora {
namespace {

/// An upward pull longer than this, in screen pixels, takes a piece out of the tray.
constexpr float PullDistance = 80;
/// Further from straight up than this, in degrees, the drag scrolls the tray instead.
constexpr float PullAngle = 75;
constexpr float ScaleTime = 0.2f;
constexpr float ReturnTime = 0.1f;

} // namespace

void PuzzlePiecesPanelPlaceholder::SetSize(float size)
{
    Object().SetSize({size, size});
}

void PuzzlePiecesPanelPlaceholder::SetActive(bool state)
{
    Object().SetActive(state);
}

void PuzzlePiecesPanel::OnCreate()
{
    MenuWidget::OnCreate();
    if (puzzle) {
        puzzle->onPuzzlePieceCreated.Add(this, &PuzzlePiecesPanel::OnPuzzlePieceCreated);
        puzzle->onPuzzleClearedValues.Add(this, &PuzzlePiecesPanel::OnPuzzleClearedValue);
    }
    if (puzzlePanel) {
        puzzlePanel->onScaleUpdate.Add(this, &PuzzlePiecesPanel::OnPuzzlePanelScaleUpdated);
    }
    if (scrollRect) {
        const auto trigger = scrollRect->Object().GetOrAdd<EventTrigger>();
        trigger->onPointerDown.Add(this, &PuzzlePiecesPanel::EventTriggerOnPointerDown);
        trigger->onDrag.Add(this, &PuzzlePiecesPanel::EventTriggerOnDrag);
        trigger->onPointerUp.Add(this, &PuzzlePiecesPanel::EventTriggerOnPointerUp);
    }
}

void PuzzlePiecesPanel::OnPuzzlePieceCreated(PuzzlePiece& piece)
{
    // Each piece must carry a PuzzlePieceInteraction, as the result is used without a test.
    const auto input = piece.Object().Get<PuzzlePieceInteraction>();
    input->onPiecePointerDown.Add(this, &PuzzlePiecesPanel::OnPiecePointerDown);
    input->onPieceDrag.Add(this, &PuzzlePiecesPanel::OnPieceDrag);
    input->onPiecePointerUp.Add(this, &PuzzlePiecesPanel::OnPiecePointerUp);
    // Drops are settled in OnPieceDrop, which has the puzzle check the piece once its parent,
    // scale and place are final.
    input->triggerDropEvents = false;
}

void PuzzlePiecesPanel::OnPuzzleClearedValue()
{
    // The gaps are children of the strip and would stay there as empty places if only the records
    // were dropped.
    for (const auto& moving : movingPieces) {
        if (moving.placeholder) {
            moving.placeholder->Object().Destroy();
        }
    }
    movingPieces.clear();
}

void PuzzlePiecesPanel::Initialize(const std::vector<Ref<PuzzlePiece>>& pieces)
{
    const auto start = std::chrono::steady_clock::now();
    for (const auto& piece : pieces) {
        if (piece->State() != PuzzlePieceState::None) {
            continue;
        }
        piece->Object().SetParent(*piecesParent, SceneObject::Keep::LocalValues);
        piece->Object().SetScale(1).SetRotation(0);
        // With its own trigger off, a piece in the tray leaves presses to the scroll view's
        // trigger, which can tell a pull from a scroll. EventTriggerOnDrag switches it on again
        // when the piece is pulled out.
        piece->Object().Get<PuzzlePieceInteraction>()->GetEventTrigger().SetEnabled(false);
    }
    // The width of the first piece, whatever its state, becomes the size of every later gap; an
    // empty list keeps the former size.
    if (!pieces.empty()) {
        pieceSize = pieces.front()->Object().Size().x;
    }
    Log::Info("Puzzle pieces placement in pieces panel took {}ms",
              (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

void PuzzlePiecesPanel::SetScrollRect(bool active)
{
    if (scrollRect) {
        scrollRect->SetEnabled(active);
    }
}

bool PuzzlePiecesPanel::OverTray(Vec2 screenPosition) const
{
    return Object().ContainsScreenPoint(screenPosition);
}

float PuzzlePiecesPanel::ViewportScale() const
{
    return puzzlePanel ? puzzlePanel->Object().Scale().x : 1;
}

PuzzlePiecesPanel::MovingPieceData* PuzzlePiecesPanel::Find(const PointerEvent& event)
{
    // The pointer returned leads into the vector, so it is good only until a record is added or
    // erased.
    const auto found = std::ranges::find(movingPieces, &event, &MovingPieceData::eventData);
    return found == movingPieces.end() ? nullptr : &*found;
}

void PuzzlePiecesPanel::Forget(const PointerEvent& event)
{
    std::erase_if(movingPieces, [&](const MovingPieceData& data) { return data.eventData == &event; });
}

void PuzzlePiecesPanel::CreateMovingPieceData(const PointerEvent& event, PuzzlePiece& piece, Vec2 offset)
{
    MovingPieceData data{.puzzlePieceScreenPosOffset = offset, .puzzlePiece = &piece, .eventData = &event};
    auto& gap = piecesParent->AddChild("placeholder");
    gap.SetScale(1);
    data.placeholder = gap.Add<PuzzlePiecesPanelPlaceholder>();
    data.placeholder->SetSize(pieceSize);
    // Hidden until a drag needs it, so that a mere press does not shift the strip.
    gap.SetActive(false);
    data.puzzlePieceInteraction = piece.Object().Get<PuzzlePieceInteraction>();
    data.puzzlePieceInteraction->isOverlay = false;
    // The starting side is noted so that OnPieceDragged reacts only when the finger crosses the
    // tray's edge.
    data.underPanel = OverTray(event.position);
    movingPieces.push_back(std::move(data));
}

void PuzzlePiecesPanel::EventTriggerOnPointerDown(PointerEvent& event)
{
    startPoint = event.position;
    for (const auto& child : piecesParent->ChildRefs()) {
        const auto piece = child->Get<PuzzlePiece>();
        // Children without a PuzzlePiece are gaps, and a piece that already has a record belongs
        // to another finger.
        if (!piece || !child->IsActive() ||
            std::ranges::any_of(movingPieces, [&](const MovingPieceData& data) { return data.puzzlePiece == piece; })) {
            continue;
        }
        if (child->ContainsScreenPoint(event.position)) {
            CreateMovingPieceData(event, *piece, event.position - child->ScreenPosition());
            return;
        }
    }
}

void PuzzlePiecesPanel::EventTriggerOnDrag(PointerEvent& event)
{
    MovingPieceData* data = Find(event);
    // A piece that has left the strip was pulled out already, and its own events take over from
    // here.
    if (!data || data->puzzlePiece->Object().Parent() != piecesParent.Get()) {
        return;
    }
    const Vec2 d = event.position - startPoint;
    if (Length(d) <= PullDistance) {
        return;
    }
    // The angle is measured from straight up. A pull of (60, 80) is 100 long and about 37 degrees
    // off, so it takes the piece out; (100, 20) is about 79 degrees off and is left to scrolling.
    // The length test above rules out a division by zero, and the clamp keeps rounding from
    // pushing the cosine outside the range of acos.
    const float angle = std::acos(std::clamp(d.y / Length(d), -1.0f, 1.0f)) / RadiansPerDegree;
    if (angle >= PullAngle) {
        return;
    }
    PuzzlePiece& piece = *data->puzzlePiece;
    // Done while the piece is still a child of the strip, so that the gap can take the piece's own
    // index. After the change of parent that child would no longer be there to match.
    TryUpdatePlaceholderForMovingPiece(*data);
    data->placeholder->SetActive(true);
    piece.Object().SetParent(*movingPiecesParent, SceneObject::Keep::WorldPlace);
    SetScrollRect(false);
    data->puzzlePieceInteraction->GetEventTrigger().SetEnabled(true);
    // The rest of the gesture must reach the piece, whose handlers move it and end the drag, and
    // no longer the tray.
    event.dragTarget = piece.Object();
    event.pressTarget = piece.Object();
}

void PuzzlePiecesPanel::EventTriggerOnPointerUp(PointerEvent& event)
{
    // If the piece was not pulled out, it is not being dragged, and the drop merely removes the
    // hidden gap and the record.
    OnPieceDrop(event);
}

void PuzzlePiecesPanel::OnPiecePointerDown(PointerEvent& event, PuzzlePiece& piece)
{
    // Clusters do not go back to the tray and need no record. A gesture that began in the tray has
    // one already, and a second would leave a stray gap.
    if (piece.Cluster() || Find(event)) {
        return;
    }
    CreateMovingPieceData(event, piece, {0, 0});
}

void PuzzlePiecesPanel::OnPieceDrag(PointerEvent& event, PuzzlePiece& piece)
{
    if (piece.Cluster()) {
        return;
    }
    if (piece.Object().Parent() != movingPiecesParent.Get()) {
        piece.Object().SetParent(*movingPiecesParent, SceneObject::Keep::WorldPlace);
    }
    OnPieceDragged(event, piece);
}

void PuzzlePiecesPanel::OnPieceDragged(PointerEvent& event, PuzzlePiece& piece)
{
    MovingPieceData* data = Find(event);
    if (!data || !data->puzzlePieceInteraction->IsDraggingPiece()) {
        return;
    }
    const bool over = OverTray(event.position);
    // The scale tween starts only on a crossing; started on every drag event, it would begin anew
    // each time. Over the tray a piece has scale 1, and over the board it takes the panel's zoom,
    // since movingPiecesParent does not supply it.
    if (over && !data->underPanel) {
        piece.ActiveShadow(false);
        KillTweens(piece.Object());
        TweenScale(piece.Object(), 1, ScaleTime).Eased(Ease::Linear);
        data->underPanel = true;
    } else if (!over && data->underPanel) {
        piece.ActiveShadow(true);
        KillTweens(piece.Object());
        TweenScale(piece.Object(), ViewportScale(), ScaleTime).Eased(Ease::Linear);
        data->underPanel = false;
    }
    // The piece's rectangle counts as well as the finger, because OnPieceDrop also sends an
    // overlapping piece back to the tray.
    if (over || piece.Object().WorldRect().Overlaps(Object().WorldRect())) {
        TryUpdatePlaceholderForMovingPiece(*data);
    } else {
        data->placeholder->SetActive(false);
    }
}

void PuzzlePiecesPanel::TryUpdatePlaceholderForMovingPiece(MovingPieceData& data)
{
    data.placeholder->SetActive(true);
    const Vec2 at = data.puzzlePiece->Object().WorldPosition();
    const auto children = piecesParent->ChildRefs();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Rect here = children[i]->WorldRect();
        bool match = false;
        if (horizontal) {
            match = at.x >= here.x && at.x <= here.Max().x;
            if (!match && i > 0) {
                const Rect before = children[i - 1]->WorldRect();
                // The space between two neighbours belongs to the later one. With children at 0 to
                // 100 and 110 to 210, a piece at 105 matches index 1. When nothing matches, the
                // gap stays where it was.
                match = at.x > before.Max().x && at.x < here.x;
            }
        } else {
            match = at.y > here.y && at.y < here.Max().y;
        }
        if (match) {
            data.placeholder->Object().SetSiblingIndex(int(i));
            return;
        }
    }
}

Routine PuzzlePiecesPanel::ReturnToGap(Tween flight, Ref<PuzzlePiece> piece, Ref<PuzzlePiecesPanelPlaceholder> gap)
{
    // The flight may also be cut short, as when a hint takes the piece on its way: the gap goes all the same.
    co_await flight.Finished();
    // The state is tested after the wait, since the piece may have found another place during the
    // flight. The index is read before the gap is destroyed.
    if (piece && gap && piece->State() == PuzzlePieceState::None) {
        piece->Object().SetParent(*piecesParent, SceneObject::Keep::LocalValues);
        piece->Object().SetSiblingIndex(gap->Object().SiblingIndex());
    }
    if (gap) {
        gap->Object().Destroy();
    }
}

void PuzzlePiecesPanel::KeepInView(PuzzlePiece& piece) const
{
    if (!puzzlePanel || !puzzlePanel->scrollRect) {
        return;
    }
    // The drag may roam the whole play screen, so that a piece can be taken back to the tray; where it is let go on
    // the board, it must lie where the board is seen, tabs and all, and not under the bars or the boosters.
    const Rect view = puzzlePanel->scrollRect->Object().WorldRect();
    const Rect shown = piece.TargetRectTransform().WorldRect();
    Vec2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // Each axis is corrected by just the overhang: with a view from 0 to 1000, a piece from
        // 950 to 1070 moves by -70. The lower edge is tested first, so it wins when a piece
        // overhangs both ends.
        if (shown.Min()[axis] < view.Min()[axis]) {
            offset[axis] = view.Min()[axis] - shown.Min()[axis];
        } else if (shown.Max()[axis] > view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - shown.Max()[axis];
        }
    }
    piece.Object().SetWorldPosition(piece.Object().WorldPosition() + offset);
}

void PuzzlePiecesPanel::OnPuzzlePanelScaleUpdated(float scale)
{
    for (const auto& data : movingPieces) {
        // A dragged piece lies outside the zoomed panel, so it has to follow the zoom by itself.
        if (data.puzzlePieceInteraction->IsDraggingPiece()) {
            data.puzzlePiece->Object().SetScale(scale);
        }
    }
}

void PuzzlePiecesPanel::OnPiecePointerUp(PointerEvent& event, PuzzlePiece& piece)
{
    if (piece.Cluster()) {
        // A cluster has no record here, so OnPieceDrop would ignore it; the puzzle checks it
        // directly.
        piece.GetPuzzle().CheckPuzzlePiece(piece);
        return;
    }
    OnPieceDrop(event);
}

void PuzzlePiecesPanel::OnPieceDrop(PointerEvent& event)
{
    MovingPieceData* found = Find(event);
    if (!found) {
        return;
    }
    // Copied, because the record is erased further down while its fields are still in use.
    MovingPieceData data = *found;
    SetScrollRect(true);
    PuzzlePiece& piece = *data.puzzlePiece;
    piece.ActiveShadow(false);
    if (data.puzzlePieceInteraction->IsDraggingPiece()) {
        // Where the piece is, which rides above the finger, and not where the finger is.
        const Vec2 dropPoint = piece.Object().ScreenPosition();
        // A piece goes back if it touches the tray at all, or if its own position lies outside the
        // board's panel.
        const bool backToTray = piece.Object().WorldRect().Overlaps(Object().WorldRect()) ||
                                !(puzzlePanel && puzzlePanel->Object().ContainsScreenPoint(dropPoint));
        if (backToTray) {
            // Set before the flight, as ReturnToGap puts the piece into the strip only while its
            // state is None.
            piece.SetState(PuzzlePieceState::None);
            data.puzzlePieceInteraction->GetEventTrigger().SetEnabled(false);
            KillTweens(piece.Object());
            piece.Object().SetScale(1);
            const Tween flight =
                TweenWorldPosition(piece.Object(), data.placeholder->Object().WorldPosition(), ReturnTime)
                    .Eased(Ease::Linear);
            StartRoutine(ReturnToGap(flight, &piece, data.placeholder));
            Forget(event);
            // This path does not go through CheckPuzzlePiece, so the change is announced here. The
            // gap is left for ReturnToGap to destroy, hence the early return.
            puzzle->onBoardChanged();
            return;
        }
        piece.Object().SetParent(puzzle->Object(), SceneObject::Keep::WorldPlace);
        piece.SetState(PuzzlePieceState::Overlay);
        // A scale tween from the drag may still be running and would overwrite the scale set next.
        // Under the puzzle the zoom comes from the parents, so the piece's own scale is 1.
        KillTweens(piece.Object());
        piece.Object().SetScale(1);
        // Comes after the scale, on which the measured rectangle depends, and before the check, so
        // that the puzzle judges the piece where it finally lies.
        KeepInView(piece);
        puzzle->CheckPuzzlePiece(piece);
    }
    if (data.placeholder) {
        data.placeholder->Object().Destroy();
    }
    Forget(event);
}

} // namespace velmora
