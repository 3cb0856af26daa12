/*
 * Feeds a list of levels to a recycling scroller, one row of cells at a time. AddData stores the
 * list and reloads the scroller near the player's stored progress; the scroller then asks
 * GetCellView for rows, and each row fills its cells from the shared list.
 */
#include "picture/ScrollController.h"

#include "core/profile/UseProfile.h"
#include "picture/BtnSelectLevel.h"

#include <algorithm>
#include <utility>

namespace velmora {

void ScrollController::Init()
{
    InitSize();
    scroller->SetSource(this);
}

void ScrollController::AddData(std::shared_ptr<const std::vector<LevelData>> data)
{
    // Null is replaced by an empty list, so GetCellView can read _data freely after this call.
    _data = data ? std::move(data) : std::make_shared<const std::vector<LevelData>>();
    if (emptyNote) {
        emptyNote->SetActive(_data->empty());
    }
    if (!_data->empty() && _data->front().levelType == LevelType::Normal) {
        InitScroller();
    } else {
        InitScrollerEditorChoice();
    }
}

void ScrollController::InitScroller()
{
    Reload(UseProfile::LevelUnlock());
}

void ScrollController::InitScrollerEditorChoice()
{
    Reload(UseProfile::CurrentLevelSpecial());
}

void ScrollController::Reload(int storedLevel)
{
    InitSize();
    scroller->ClearAll();
    scroller->ReloadData(0);
    const int count = static_cast<int>(_data ? _data->size() : 0);
    const int level = std::clamp(storedLevel, 0, std::max(0, count - 1));
    // One row is kept above the player's own: at two per row, stored level 7 lies in row 3 and the
    // list jumps to row 2. Levels in the first row, and an empty list, give -1 and no jump.
    const int row = level / NumberOfCellsPerRow - 1;
    if (row >= 0) {
        scroller->JumpToDataIndex(row);
    }
}

Ref<RecyclingCell> ScrollController::GetCellView(RecyclingList& list, int dataIndex)
{
    const bool two = NumberOfCellsPerRow == 2;
    const auto row = list.GetCell(two ? cellViewTemplate2 : cellViewTemplate3, two ? "two" : "three");
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    // Rows count from 0, so at two per row, row 3 starts at entry 6 and shows levels 7 and 8.
    row->SetData(*_data, dataIndex * NumberOfCellsPerRow);
    return row;
}

void GridSimulate::SetData(const std::vector<LevelData>& list, int startingIndex)
{
    for (const auto& cell : rowCellViews) {
        cell->Object().SetActive(false);
    }
    // The last row may be only partly filled: with five levels at two per row, row 2 shows level 5
    // and hides its other cell.
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        const auto& cell = rowCellViews[i];
        const std::size_t index = static_cast<std::size_t>(startingIndex) + i;
        cell->Object().SetActive(true);
        if (index < list.size()) {
            // A list is in shown order, so the place gives the number without a search of the catalogue.
            const int shown = static_cast<int>(index) + 1;
            cell->Object().SetName("Level " + std::to_string(shown));
            cell->SetData(list[index], shown);
        } else {
            cell->Object().SetActive(false);
        }
    }
}

} // namespace velmora
