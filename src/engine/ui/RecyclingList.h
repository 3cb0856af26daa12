#pragma once

#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"

#include <string>
#include <vector>

namespace velmora {

class RecyclingList;
class ScrollView;

/// The view of one entry. The list hands it to another entry once it has scrolled out of sight.
class RecyclingCell : public Component {
public:
    /// -1 while it shows none.
    int DataIndex() const { return dataIndex; }

protected:
    /// It has left the view. It is deactivated next, which ends its routines.
    virtual void OnRecycled() {}

private:
    friend class RecyclingList;

    std::string kind;
    int dataIndex = -1;
};

class RecyclingListSource {
public:
    virtual ~RecyclingListSource() = default;

    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// Its height; in a horizontal list, its width.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// Takes a cell with `list.GetCell`, and fills it.
    virtual Ref<RecyclingCell> GetCellView(RecyclingList& list, int dataIndex) = 0;
};

/// Shows a long list in the scroll view on the same object, with only as many cells as are in sight. A cell is
/// stretched across the list.
class RecyclingList : public LayoutRule {
public:
    Insets padding;
    float spacing = 0;

    /// `source` is a component that is also a `RecyclingListSource`. The list reloads in this frame's layout step,
    /// unless it is told to before.
    template <class Source>
    void SetSource(Source* value)
    {
        source = value;
        sourceOwner = value;
        needsReload = true;
        MarkDirty();
    }

    /// An active cell for the entry that the source is being asked for: a spare one of that kind, or else a new one.
    template <class Cell>
    Ref<Cell> GetCell(const Template<Cell>& recipe, std::string_view kind = {})
    {
        Ref<Cell> cell = TakeSpare(kind).template As<Cell>();
        if (!cell) {
            cell = Instantiate(recipe, Content());
        }
        Prepare(*cell, kind);
        return cell;
    }

    /// Asks the source for everything again, and scrolls to `progress`: 0 is the start and 1 the end.
    void ReloadData(float progress = 0);
    /// The same, but stays where it is.
    void Refresh();
    /// Destroys every cell, the spare ones too. The list stays empty until it is reloaded.
    void ClearAll();
    /// Puts the start of that entry at the start of the view, or as near as the range allows.
    void JumpToDataIndex(int dataIndex);

    int Count() const { return static_cast<int>(spans.size()); }
    /// In the order of their entries.
    const std::vector<Ref<RecyclingCell>>& ActiveCells() const { return active; }
    ScrollView& Scroll() const;

protected:
    void OnCreate() override;
    void Apply() override;

private:
    /// Where an entry lies, from the start of the content.
    struct Span {
        float start;
        float end;
    };

    SceneObject& Content() const;
    int Along() const;
    Ref<RecyclingCell> TakeSpare(std::string_view kind);
    void Prepare(RecyclingCell& cell, std::string_view kind);
    void Measure();
    void ShowVisible();
    void RecycleOutside(int first, int end);

    RecyclingListSource* source = nullptr;
    OwnerRef sourceOwner;
    std::vector<Span> spans;
    std::vector<Ref<RecyclingCell>> active;
    std::vector<Ref<RecyclingCell>> spare;
    int askedIndex = 0;
    bool needsReload = false;
};

} // namespace velmora
