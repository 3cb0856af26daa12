/*
 * Keeps cells only for the entries that overlap the view, and reuses the rest. `Measure` turns the
 * source's sizes into spans along the scrolling axis, and `ShowVisible` searches these for the
 * entries in sight. Cells outside move from `active` to `spare`, and come back through `GetCell`
 * when the source is asked for a view. Scrolling merely marks the list dirty; `Apply` does the
 * work.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace velmora {

void RecyclingList::ReloadData(float progress)
{
    Refresh();
    // Progress is a share of the content's length, so it can be set only after `Refresh` has
    // measured that.
    Scroll().SetProgress({progress, progress});
}

void RecyclingList::Refresh()
{
    needsReload = false;
    // An empty range keeps no cell, so entries that stay in sight are filled again too.
    RecycleOutside(0, 0);
    Measure();
    MarkDirty();
}

void RecyclingList::ClearAll()
{
    RecycleOutside(0, 0);
    for (const auto& cell : std::exchange(spare, {})) {
        if (cell) {
            cell->Object().DestroyNow();
        }
    }
    spans.clear();
}

void RecyclingList::JumpToDataIndex(int dataIndex)
{
    // A pending reload goes first, or the spans would still be those of the former source.
    if (needsReload) {
        Refresh();
    }
    // An index past the end means the last entry. Entry 0 goes to offset 0 and not to its own
    // start, which keeps the leading padding in sight.
    const float start = dataIndex > 0 && Count() > 0 ? spans[std::min(dataIndex, Count() - 1)].start : 0;
    Scroll().SetOffset({start, start});
    MarkDirty();
}

ScrollView& RecyclingList::Scroll() const
{
    return *Object().Get<ScrollView>();
}

void RecyclingList::OnCreate()
{
    Scroll().onValueChanged.Add(this, [this](Vec2) { MarkDirty(); });
}

void RecyclingList::Apply()
{
    if (needsReload) {
        ReloadData();
    }
    // Cells that were filled while inactive could not start their routines.
    if (sourceOwner && Object().IsActive()) {
        ShowVisible();
    }
}

SceneObject& RecyclingList::Content() const
{
    return *Scroll().content;
}

int RecyclingList::Along() const
{
    return IndexOf(Scroll().vertical ? Axis::Vertical : Axis::Horizontal);
}

Ref<RecyclingCell> RecyclingList::TakeSpare(std::string_view kind)
{
    const auto found = std::ranges::find_if(spare, [kind](const auto& cell) { return cell && cell->kind == kind; });
    if (found == spare.end()) {
        return nullptr;
    }
    auto cell = *found;
    spare.erase(found);
    return cell;
}

void RecyclingList::Prepare(RecyclingCell& cell, std::string_view kind)
{
    // Relies on `askedIndex`, which `ShowVisible` sets, so `GetCell` belongs inside the source's
    // `GetCellView`.
    cell.kind = kind;
    cell.dataIndex = askedIndex;

    const auto [start, end] = spans.at(askedIndex);
    const float middle = (start + end) / 2;
    SceneObject& view = cell.Object().SetPivot({0.5f, 0.5f});
    if (Scroll().vertical) {
        // A span of 115 to 215 gives a height of 100 and a centre at -165. Padding of 20 left and
        // 10 right narrows the cell by 30 and shifts it by 5.
        view.SetAnchors({0, 1}, {1, 1}).SetSizeDelta({-padding.left - padding.right, end - start});
        view.SetAnchoredPosition({(padding.left - padding.right) / 2, -middle});
    } else {
        view.SetAnchors({0, 0}, {0, 1}).SetSizeDelta({end - start, -padding.bottom - padding.top});
        view.SetAnchoredPosition({middle, (padding.bottom - padding.top) / 2});
    }
    // Activated last, when its index and rectangle are already set.
    view.SetActive(true);
}

void RecyclingList::Measure()
{
    const bool vertical = Scroll().vertical;
    const int count = sourceOwner ? source->GetNumberOfCells(*this) : 0;
    spans.clear();
    float next = vertical ? padding.top : padding.left;
    for (int i = 0; i < count; ++i) {
        // With padding 10, spacing 5 and sizes of 100, the spans are 10 to 110, 115 to 215 and 220
        // to 320. No spacing follows the last.
        spans.push_back({next, next + source->GetCellViewSize(*this, i)});
        next = spans.back().end + spacing;
    }
    Vec2 size = Content().SizeDelta();
    size[Along()] = spans.empty() ? 0 : spans.back().end + (vertical ? padding.bottom : padding.right);
    Content().SetSizeDelta(size);
}

void RecyclingList::ShowVisible()
{
    const float viewStart = Scroll().Offset()[Along()];
    const float viewEnd = viewStart + Object().Size()[Along()];
    // Entries that only touch an edge stay out: with those spans, a view from 110 to 220 shows
    // entry 1 alone.
    const int first = static_cast<int>(std::ranges::upper_bound(spans, viewStart, {}, &Span::end) - spans.begin());
    const int end = static_cast<int>(std::ranges::lower_bound(spans, viewEnd, {}, &Span::start) - spans.begin());

    RecycleOutside(first, end);
    std::size_t slot = 0;
    // The source may reload the list while it fills a cell, so nothing here is taken for granted.
    for (askedIndex = first; askedIndex < std::min(end, Count()) && slot <= active.size(); ++askedIndex) {
        if (slot < active.size() && active[slot] && active[slot]->dataIndex == askedIndex) {
            ++slot;
        } else if (auto cell = source->GetCellView(*this, askedIndex)) {
            // `slot` keeps `active` in entry order: with 3 and 4 present, a new 2 goes in before
            // them. The bound holds if the source emptied `active` meanwhile.
            active.insert(active.begin() + static_cast<std::ptrdiff_t>(std::min(slot++, active.size())), cell);
        }
    }
}

void RecyclingList::RecycleOutside(int first, int end)
{
    // Backwards, so that erasing does not shift the cells still to be visited.
    for (std::size_t i = active.size(); i-- > 0;) {
        const auto cell = active[i];
        if (cell && cell->dataIndex >= first && cell->dataIndex < end) {
            continue;
        }
        active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
        if (cell) {
            Faults::Guard("a list cell", [&] { cell->OnRecycled(); });
            cell->dataIndex = -1;
            cell->Object().SetActive(false);
            spare.push_back(cell);
        }
    }
}

} // namespace velmora
