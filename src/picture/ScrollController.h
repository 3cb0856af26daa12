#pragma once

#include "content/levels/LevelData.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RecyclingGrid.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace velmora {

class BtnSelectLevel;
class GridSimulate;

/// The grid of the pictures tab: two levels to a row, three on a screen wider than the reference, in a list that makes
/// only the rows in sight.
class ScrollController : public RecyclingGrid {
public:
    std::shared_ptr<const std::vector<LevelData>> _data;
    Template<GridSimulate> cellViewTemplate2;
    Template<GridSimulate> cellViewTemplate3;
    MaterialPtr grayMaterial = Material::Grey();
    /// Shown in place of an empty list; may be null.
    Ref<SceneObject> emptyNote;

    void Init();
    /// Shows these levels, and scrolls to the row before the one the player is at.
    void AddData(std::shared_ptr<const std::vector<LevelData>> data);
    void InitScroller();
    void InitScrollerEditorChoice();

    Ref<RecyclingCell> GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    std::size_t EntryCount() const override { return _data ? _data->size() : 0; }

private:
    void Reload(int storedLevel);
};

/// One row of the grid.
class GridSimulate : public RecyclingCell {
public:
    std::vector<Ref<BtnSelectLevel>> rowCellViews;

    void SetData(const std::vector<LevelData>& list, int startingIndex);
};

} // namespace velmora
