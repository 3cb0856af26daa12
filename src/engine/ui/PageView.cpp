/*
 * Scrolls sideways among the active children of its content and settles on one of them. A press
 * stops a turn, the end of a drag picks the next page, and `LateUpdate` arranges the pages,
 * resumes a stopped turn after a plain tap and otherwise holds the view on its page.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float TurnTime = 0.3f;
/// A swipe turns the page when it is this fast, or has covered this share of a page.
constexpr float TurnSpeed = 500;
constexpr float TurnShare = 0.25f;

} // namespace

PageView::PageView()
{
    horizontal = true;
    vertical = false;
}

int PageView::PageCount() const
{
    return static_cast<int>(std::ranges::count_if(content->Children(), &SceneObject::IsActiveSelf));
}

bool PageView::IsHeld() const
{
    return IsDragging() || (grabbedBy && grabbedBy->held);
}

void PageView::ChangePage(int index)
{
    if (index < 0 || index >= PageCount() || IsHeld()) {
        return;
    }
    ArrangePages();
    turning = ScrollTo(OffsetOf(index), TurnTime).Eased(Ease::OutCubic);
    // The page is stored before the event, so handlers read the new one; asking for the current
    // page only scrolls back to it.
    if (std::exchange(page, index) != index) {
        onPageChanged(index);
    }
}

void PageView::OnGrab(PointerEvent& event)
{
    grabbedBy = &event;
    turning.Kill();
}

void PageView::OnBeginDrag(PointerEvent& event)
{
    ScrollView::OnBeginDrag(event);
    if (IsDragging()) {
        onSwipe();
    }
}

void PageView::OnEndDrag(PointerEvent& event)
{
    const float speed = Velocity().x;
    ScrollView::OnEndDrag(event);

    const float pagesMoved = (Offset().x - OffsetOf(page).x) / std::max(Object().Size().x, 1.0f);
    const bool flungOnwards = std::abs(speed) > TurnSpeed && speed * pagesMoved > 0;
    // A slow drag of 0.3 pages gives ceil(0.05) = 1 step and one of 0.2 gives 0; a fling over 0.1
    // gives 1.
    const float steps = std::ceil(std::abs(pagesMoved) - (flungOnwards ? 0 : TurnShare));
    const int wanted = page + static_cast<int>(std::copysign(steps, pagesMoved));
    // With no pages the upper bound is -1; this order still yields 0, which `ChangePage` ignores.
    ChangePage(std::max(0, std::min(wanted, PageCount() - 1)));
}

void PageView::OnScroll(PointerEvent& event)
{
    if (!PassOnWheel(event) && !turning.IsPlaying()) {
        // Turning the wheel towards the player, such as 0, -1, goes forwards; events during a turn
        // are dropped.
        ChangePage(page + (event.wheel.x > event.wheel.y ? 1 : -1));
    }
}

void PageView::LateUpdate()
{
    ArrangePages();
    if (grabbedBy && !IsHeld()) {
        // Let go without a drag: a turn that the press caught goes on from where it stood.
        grabbedBy = nullptr;
        if (!turning.IsPlaying() && Offset() != OffsetOf(page)) {
            turning = ScrollTo(OffsetOf(page), TurnTime).Eased(Ease::OutCubic);
        }
    }
    if (page >= PageCount()) {
        ChangePage(PageCount() - 1);
    }
    // Set every frame, so that the view stays on its page when its size changes.
    if (!IsHeld() && !turning.IsPlaying()) {
        SetOffset(OffsetOf(page));
    }
    ScrollView::LateUpdate();
}

void PageView::ArrangePages()
{
    const Vec2 size = Object().Size();
    float left = 0;
    for (const auto& child : content->Children()) {
        if (child->IsActiveSelf()) {
            child->CenterAt({0, 0.5f}, {left + size.x / 2, 0}).SetSizeDelta(size);
            left += size.x;
        }
    }
    content->SetSize({left, size.y});
}

Vec2 PageView::OffsetOf(int index) const
{
    return {static_cast<float>(index) * Object().Size().x, 0};
}

} // namespace velmora
