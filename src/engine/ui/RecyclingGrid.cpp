#include "engine/ui/RecyclingGrid.h"

#include "engine/Screen.h"

#include <cmath>
#include <utility>

namespace velmora {

void RecyclingGrid::InitSize()
{
    const float width = scroller->Object().Size().x;
    // Widths are reference pixels, so a screen wider than the reference is a window wider than 9:16, whatever its
    // pixels: a small tablet window gets three to a row, and a tall phone of many pixels two.
    NumberOfCellsPerRow = Screen::Size().x > Screen::ReferenceSize.x ? 3 : 2;
    const float side = std::trunc(width / static_cast<float>(NumberOfCellsPerRow));
    cellSize = {side * static_cast<float>(NumberOfCellsPerRow), side};
}

int RecyclingGrid::GetNumberOfCells(RecyclingList& /*list*/)
{
    return static_cast<int>(std::ceil(static_cast<float>(EntryCount()) / static_cast<float>(NumberOfCellsPerRow)));
}

float RecyclingGrid::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/)
{
    return cellSize.y;
}

void RecyclingGrid::OnRectChanged()
{
    resized = true;
}

void RecyclingGrid::Update()
{
    // A window that changes its width changes how many cells fit a row, and how large they are.
    if (!std::exchange(resized, false) || EntryCount() == 0) {
        return;
    }
    const int perRow = NumberOfCellsPerRow;
    const Vec2 size = cellSize;
    InitSize();
    if (NumberOfCellsPerRow == perRow && cellSize == size) {
        return;
    }
    const auto& shown = scroller->ActiveCells();
    const int firstShown = shown.empty() ? 0 : shown.front()->DataIndex() * perRow;
    // The rows that were made for the old width go, spare ones too.
    scroller->ClearAll();
    scroller->Refresh();
    scroller->JumpToDataIndex(firstShown / NumberOfCellsPerRow);
}

} // namespace velmora
