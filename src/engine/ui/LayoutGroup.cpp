/*
 * Sizes and places the children of rows, columns and grids. A group measures the block that its
 * children need, finds the block's top left corner from the alignment, then walks the children
 * again to place them. Corners are measured downwards until `Place` turns them into upward
 * coordinates. Layout elements tune this from the child's side, so they mark the parent's rules
 * dirty, not their own.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"

#include <glm/common.hpp>

#include <algorithm>
#include <ranges>

namespace velmora {
namespace {

const LayoutElement* ElementOf(const SceneObject& child)
{
    const auto* element = child.TryGet<LayoutElement>();
    return element && element->IsEnabled() ? element : nullptr;
}

float FlexibilityOf(const SceneObject& child)
{
    const auto* element = ElementOf(child);
    return element ? element->flexible : 0;
}

bool TakesPart(const std::unique_ptr<SceneObject>& child)
{
    const auto* element = ElementOf(*child);
    return child->IsActiveSelf() && !(element && element->ignoreLayout);
}

auto Members(const SceneObject& group)
{
    return group.Children() | std::views::filter(TakesPart);
}

} // namespace

void LayoutElement::OnEnable()
{
    if (SceneObject* parent = Object().Parent()) {
        Layout::MarkDirty(*parent);
    }
}

void LayoutElement::OnDisable()
{
    OnEnable();
}

Vec2 LayoutGroup::CornerOf(Vec2 blockSize) const
{
    // In a width of 400 with 20 of padding on each side, a block of 300 leaves 60; alignment 0.5
    // puts it at 20 + 30 = 50. For an oversized block this is negative.
    const Vec2 spare = Object().Size() - PaddingSize() - blockSize;
    return {padding.left + spare.x * alignment.x, padding.top + spare.y * (1 - alignment.y)};
}

void LayoutGroup::Place(SceneObject& child, Vec2 corner, Vec2 size)
{
    const Vec2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1}).SetSizeDelta(size);
    // A corner of 50, 20 with a size of 100, 40 and a centred pivot gives 100, -40.
    child.SetAnchoredPosition({corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)});
}

Vec2 LinearLayoutGroup::SizeOf(const SceneObject& child) const
{
    Vec2 size = child.Size();
    if (const auto* element = ElementOf(child)) {
        // Its present size may come from an earlier share of the room; counting that would keep it
        // from shrinking again.
        if (element->flexible > 0) {
            size[IndexOf(axis)] = 0;
        }
        size = {element->preferredWidth.value_or(size.x), element->preferredHeight.value_or(size.y)};
    }
    return size;
}

Vec2 LinearLayoutGroup::PreferredSize() const
{
    const int along = IndexOf(axis);
    const int across = 1 - along;
    Vec2 total{0, 0};
    float gap = 0;
    for (const auto& child : Members(Object())) {
        const Vec2 size = SizeOf(*child);
        // The gap is 0 for the first child only: three of 100 with spacing 10 make 320.
        total[along] += size[along] + std::exchange(gap, spacing);
        total[across] = std::max(total[across], size[across]);
    }
    return total + PaddingSize();
}

void LinearLayoutGroup::Apply()
{
    const int along = IndexOf(axis);
    const int across = 1 - along;
    const Vec2 room = Object().Size() - PaddingSize();
    Vec2 block = PreferredSize() - PaddingSize();

    float flexibility = 0;
    for (const auto& child : Members(Object())) {
        flexibility += FlexibilityOf(*child);
    }
    // Room 500 less a block of 320 leaves 180; flexible values 1 and 2 then get 60 and 120.
    // Children that do not fit are not shrunk.
    const float share = flexibility > 0 ? std::max(room[along] - block[along], 0.0f) / flexibility : 0;
    block[along] += share * flexibility;

    float next = CornerOf(block)[along];
    for (const auto& child : Members(Object())) {
        Vec2 size = SizeOf(*child);
        size[along] += share * FlexibilityOf(*child);
        if (fillAcross) {
            size[across] = room[across];
        }
        // Aligns each child across by itself; its place along the axis comes from the running sum.
        Vec2 corner = CornerOf(size);
        corner[along] = next;
        Place(*child, corner, size);
        next += size[along] + spacing;
    }
}

int GridLayoutGroup::ColumnCount() const
{
    if (columns > 0) {
        return columns;
    }
    // The half pixel keeps a column that fits exactly from being lost to rounding.
    const float room = Object().Size().x - PaddingSize().x + spacing.x + 0.5f;
    // The last column needs no gap after it, hence the added spacing: 320 wide with cells of 100
    // and spacing 10 gives 330.5 / 110, so 3.
    return std::max(1, static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.0f)));
}

Vec2 GridLayoutGroup::PreferredSize() const
{
    const int count = static_cast<int>(std::ranges::count_if(Object().Children(), TakesPart));
    const int perRow = ColumnCount();
    const Vec2 cells = Vec2i{std::min(count, perRow), (count + perRow - 1) / perRow};
    // With no children the block would come out as minus the spacing.
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0f) + PaddingSize();
}

void GridLayoutGroup::Apply()
{
    const Vec2 corner = CornerOf(PreferredSize() - PaddingSize());
    const int perRow = ColumnCount();
    int index = 0;
    for (const auto& child : Members(Object())) {
        const Vec2 cell = Vec2i{index % perRow, index / perRow};
        Place(*child, corner + cell * (cellSize + spacing), cellSize);
        ++index;
    }
}

} // namespace velmora
