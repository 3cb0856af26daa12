#pragma once

#include "engine/ui/Button.h"
#include "engine/widgets/Basics.h"

namespace velmora::ui {

/// The teal bar across the bottom of its parent. Its tabs share its width.
SceneObject& TabBar(SceneObject& parent, std::string name);

struct TabParts {
    Ref<Button> button;
    /// The tab's two looks, of which one is active. At first that is `idle`.
    Ref<SceneObject> idle;
    Ref<SceneObject> selected;

    void Select(bool on) const;
};
TabParts Tab(SceneObject& bar, std::string name, std::string_view icon, const std::string& text);
/// How far a selected tab stands above the bar.
inline constexpr float TabRise = 32;
/// An area over tab `tab` of `count`, drawn above every tab made before it, so that what it holds, such as a badge,
/// is not covered by a raised neighbour. It catches no pointers.
SceneObject& OverTab(SceneObject& bar, std::string name, int tab, int count);
/// A capsule that chooses between the lists of one page.
TabParts TextTab(SceneObject& parent, std::string name, const std::string& text, Vec2 size = {400, 96});

} // namespace velmora::ui
