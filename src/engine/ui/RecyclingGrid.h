#pragma once

#include "engine/ui/RecyclingList.h"

#include <cstddef>

namespace velmora {

/// The source of a list whose rows each hold a few square cells side by side: two, or three on a screen wider than the
/// reference. When the list's rectangle changes, the grid is worked out again; if that changes the number of cells to a
/// row or their size, the rows are made afresh and the first entry that was in sight stays in sight.
class RecyclingGrid : public Component, public RecyclingListSource {
public:
    Ref<RecyclingList> scroller;
    /// x is a row's width, y its height, which is also a cell's side.
    Vec2 cellSize{0, 0};
    int NumberOfCellsPerRow = 2;

    /// Works out `NumberOfCellsPerRow` and `cellSize` for the list's width. Every grid of the game shares the rule.
    void InitSize();

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;

protected:
    /// How many entries the grid shows.
    virtual std::size_t EntryCount() const = 0;

    void OnRectChanged() override;
    void Update() override;

private:
    bool resized = false;
};

} // namespace velmora
