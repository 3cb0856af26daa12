#pragma once

#include "engine/ui/ScrollView.h"

namespace velmora {

/// A horizontal scroll view that comes to rest on a page. The pages are the content's active children; each is made as
/// large as the view.
class PageView : public ScrollView {
public:
    PageView();

    /// Raised with the new page as the view sets off towards it.
    Event<int> onPageChanged;
    /// Raised when the player begins to drag.
    Event<> onSwipe;

    int PageCount() const;
    int CurrentPage() const { return page; }
    /// A page that it does not have is ignored, and so is any while a finger is on the view.
    void ChangePage(int index);
    /// A finger is on the view. A turn that it caught stands still under it, so that a tap lands on what the player
    /// aimed at, and goes on once the finger lets go without dragging.
    bool IsHeld() const;

    void OnGrab(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    void LateUpdate() override;

private:
    void ArrangePages();
    Vec2 OffsetOf(int index) const;

    int page = 0;
    Tween turning;
    /// The pointer that pressed on the view; its record lives for the whole run.
    const PointerEvent* grabbedBy = nullptr;
};

} // namespace velmora
