#pragma once

#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RecyclingList.h"
#include "engine/widgets/Basics.h"

namespace velmora::ui {

// These three centre their children, and are as large as those need.

SceneObject& Row(SceneObject& parent, std::string name, float spacing = theme::Spacing);
SceneObject& Column(SceneObject& parent, std::string name, float spacing = theme::Spacing);
SceneObject& Grid(SceneObject& parent, std::string name, Vec2 cellSize, int columns, float spacing = theme::Spacing);

// These fill their parent and cut off what lies outside. Their `content` starts at the top or the left and is stretched
// across the view.

/// The content is empty: give it a length, or a layout group and a size fitter.
Ref<ScrollView> Scroller(SceneObject& parent, std::string name, Axis axis, std::string contentName = "Content");
/// The content is a row or a column that grows with its children.
Ref<ScrollView> ScrollList(SceneObject& parent, std::string name, Axis axis, float spacing = theme::Spacing,
                           Insets padding = {}, std::string contentName = "Content");
Ref<RecyclingList> Recycler(SceneObject& parent, std::string name, Axis axis = Axis::Vertical);
Ref<PageView> Pages(SceneObject& parent, std::string name);

} // namespace velmora::ui
