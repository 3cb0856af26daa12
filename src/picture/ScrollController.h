#pragma once

#include "content/levels/LevelData.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RecyclingList.h"

#include <memory>
#include <vector>

namespace velmora {

class BtnSelectLevel;
class GridSimulate;

/// The grid of the pictures tab: two levels to a row, three on a screen wider than the reference, in a list that makes
/// only the rows in sight.
class ScrollController : public Component, public RecyclingListSource {
public:
    static constexpr float ReferenceWidth = 1080;

    std::shared_ptr<const std::vector<LevelData>> _data;
    Ref<RecyclingList> scroller;
    Template<GridSimulate> cellViewTemplate2;
    Template<GridSimulate> cellViewTemplate3;
    /// x is a row's width, y its height, which is also a cell's side.
    Vec2 cellSize{0, 0};
    int NumberOfCellsPerRow = 2;
    MaterialPtr grayMaterial = Material::Grey();
    /// Shown in place of an empty list; may be null.
    Ref<SceneObject> emptyNote;

    void Init();
    void InitSize();
    /// Shows these levels, and scrolls to the row before the one the player is at.
    void AddData(std::shared_ptr<const std::vector<LevelData>> data);
    void InitScroller();
    void InitScrollerEditorChoice();

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<RecyclingCell> GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRectChanged() override;
    void Update() override;

private:
    void Reload(int storedLevel);

    bool resized = false;
};

/// One row of the grid.
class GridSimulate : public RecyclingCell {
public:
    std::vector<Ref<BtnSelectLevel>> rowCellViews;

    void SetData(const std::vector<LevelData>& list, int startingIndex);
};

} // namespace velmora
