#pragma once

#include "engine/Maths.h"
#include "engine/ui/Layout.h"

#include <optional>

namespace velmora {

/// Tells the parent's layout group how to treat this object.
class LayoutElement : public Component {
public:
    /// Leaves the object where it is, and keeps no room for it.
    bool ignoreLayout = false;
    /// In place of the object's own size.
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// Above 0, the object takes this share of the room that is left along a row or column.
    float flexible = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Places the active children in their order, anchoring each to the top left corner. Their scales play no part.
class LayoutGroup : public LayoutRule {
public:
    Insets padding;
    /// Where the children gather when there is room to spare: 0,0 is the lower left and 1,1 the upper right.
    Vec2 alignment{0.5f, 0.5f};

    /// The size that holds the children and the padding.
    virtual Vec2 PreferredSize() const = 0;

protected:
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.bottom + padding.top}; }
    /// The top left corner of a block of that size; both are measured rightwards and downwards.
    Vec2 CornerOf(Vec2 blockSize) const;
    static void Place(SceneObject& child, Vec2 corner, Vec2 size);
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(Axis axis) : axis(axis) {}

    float spacing = 0;
    /// Makes the children as high as the row, or as wide as the column.
    bool fillAcross = false;

    Vec2 PreferredSize() const override;

protected:
    void Apply() override;

private:
    Vec2 SizeOf(const SceneObject& child) const;

    Axis axis;
};

/// Left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

/// Top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

/// Equal cells, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// 0 means as many as fit.
    int columns = 0;

    Vec2 PreferredSize() const override;

protected:
    void Apply() override;

private:
    int ColumnCount() const;
};

} // namespace velmora
