/*
 * Builds the objects that arrange or scroll what is put into them. Row and Column share `Line`,
 * which pairs a layout group with a size fitter, and Grid does the same with cells. The scrolling
 * builders all go through `AddScrollView`, which makes a masked view with one content child.
 * ScrollList and Recycler start from Scroller and then add what fills or sizes the content.
 */
#include "engine/widgets/Containers.h"

#include "engine/ui/Mask.h"

namespace velmora::ui {
namespace {

SceneObject& Line(SceneObject& parent, std::string name, Axis axis, float spacing)
{
    auto& root = parent.AddChild(std::move(name));
    root.Add<LinearLayoutGroup>(axis)->spacing = spacing;
    root.Add<ContentSizeFitter>();
    return root;
}

template <class View>
Ref<View> AddScrollView(SceneObject& parent, std::string name, Axis axis, std::string contentName)
{
    auto& root = CatchPointers(Area(parent, std::move(name)));
    root.Add<Mask>();
    const auto view = root.Add<View>();
    view->horizontal = axis == Axis::Horizontal;
    view->vertical = axis == Axis::Vertical;

    // Its anchors stretch it across the view, so a size delta of 0 means as wide (or high) as the
    // view and no length yet along the axis.
    auto& content = root.AddChild(std::move(contentName)).SetSizeDelta({0, 0});
    if (view->vertical) {
        // Pivot and anchors both lie on the top edge, so content that gets longer grows downwards
        // and its first child stays in place.
        content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    } else {
        content.SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
    }
    view->content = content;
    return view;
}

} // namespace

SceneObject& Row(SceneObject& parent, std::string name, float spacing)
{
    return Line(parent, std::move(name), Axis::Horizontal, spacing);
}

SceneObject& Column(SceneObject& parent, std::string name, float spacing)
{
    return Line(parent, std::move(name), Axis::Vertical, spacing);
}

SceneObject& Grid(SceneObject& parent, std::string name, Vec2 cellSize, int columns, float spacing)
{
    auto& root = parent.AddChild(std::move(name));
    const auto grid = root.Add<GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->columns = columns;
    grid->spacing = {spacing, spacing};
    root.Add<ContentSizeFitter>();
    return root;
}

Ref<ScrollView> Scroller(SceneObject& parent, std::string name, Axis axis, std::string contentName)
{
    return AddScrollView<ScrollView>(parent, std::move(name), axis, std::move(contentName));
}

Ref<ScrollView> ScrollList(SceneObject& parent, std::string name, Axis axis, float spacing, Insets padding,
                           std::string contentName)
{
    const auto view = Scroller(parent, std::move(name), axis, std::move(contentName));
    const auto line = view->content->Add<LinearLayoutGroup>(axis);
    line->spacing = spacing;
    line->padding = padding;
    using Fit = ContentSizeFitter::Fit;
    // Fits the scrolling axis alone. The other axis belongs to the anchors, which keep the content
    // as wide or as high as the view.
    view->content->Add<ContentSizeFitter>(axis == Axis::Vertical ? Fit::Height : Fit::Width);
    return view;
}

Ref<RecyclingList> Recycler(SceneObject& parent, std::string name, Axis axis)
{
    // The list sits on the same object as its scroll view, so a caller can reach either from the
    // other.
    return Scroller(parent, std::move(name), axis)->Object().Add<RecyclingList>();
}

Ref<PageView> Pages(SceneObject& parent, std::string name)
{
    return AddScrollView<PageView>(parent, std::move(name), Axis::Horizontal, "Content");
}

} // namespace velmora::ui
