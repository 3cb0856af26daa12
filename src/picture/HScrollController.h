#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace velmora {

class ContentSizeFitter;
class HorizontalLayoutGroup;
class Piece;
class ScrollView;

/// The strip of pieces at the bottom of a picture level. A drag that starts on a piece and heads upwards lifts the
/// piece out; any other drag scrolls the strip. Its layout runs only while the pieces are laid out anew; otherwise
/// the pieces are moved by hand. Pointer positions reach the world through the game's one camera, so the strip keeps
/// none of its own.
class HScrollController : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    /// A drag within this many degrees of straight up lifts the pressed piece.
    static constexpr float LiftAngle = 70;
    static constexpr float MoveTime = 0.3f;

    Ref<ScrollView> scroll;
    /// The piece last pressed; null when none.
    Ref<Piece> currentClickScroll;
    /// The strip's content, parent of resting pieces.
    Ref<SceneObject> parentElement;
    /// Above the picture: the parent of a lifted piece.
    Ref<SceneObject> parentDrag;
    Ref<HorizontalLayoutGroup> horizontalLayoutGroup;
    Ref<ContentSizeFitter> contentSizeFitter;
    /// Shown while a piece is lifted.
    Ref<SceneObject> blockRaycast;
    bool canDrag = false;
    Vec2 startPoint{0, 0};

    /// The pieces after `index` close the gap.
    void ActiveDrag(int index);
    /// The pieces after `index` move back to their own places; then `actionReturnDone` runs, once.
    void ReturnScroll(int index, Action<> actionReturnDone);
    /// Lets the layout place the pieces, or freezes them where they are.
    void SetLayoutEnabled(bool enabled);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void Update() override;
};

} // namespace velmora
