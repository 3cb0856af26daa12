#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Basics.h"

namespace velmora::ui {

/// Paper in a wooden frame. Keep its contents `theme::PanelPadding` from the edges.
SceneObject& Panel(SceneObject& parent, std::string name, Vec2 size);
/// Raised paper with an outline. Its lower `theme::CardLip` is its edge.
SceneObject& Card(SceneObject& parent, std::string name, Vec2 size);
/// A flat, outlined patch for a row or a reward on a panel. Its image takes a tint.
SceneObject& Tile(SceneObject& parent, std::string name, Vec2 size, Color color = theme::Cream);
/// A paper capsule.
SceneObject& Pill(SceneObject& parent, std::string name, Vec2 size = {280, 98});
/// The wooden shelf across the bottom of its parent on which loose pieces wait.
SceneObject& Shelf(SceneObject& parent, std::string name, float height);

struct RibbonParts {
    SceneObject& root;
    Ref<Text> title;
};
RibbonParts Ribbon(SceneObject& parent, std::string name, std::string title, float width = 756);

struct PopupOptions {
    /// Empty for no ribbon.
    std::string title;
    Vec2 size{920, 1000};
    /// The name of the close button; empty for none.
    std::string closeButton;
    std::string panelName = "mainPanel";
    /// Within the popup layer.
    int sortingOrder = 0;
};

struct PopupParts {
    /// Fills its parent, and carries the popup's own canvas.
    SceneObject& root;
    Ref<Canvas> canvas;
    /// Darkens and blocks all that is behind.
    Ref<Image> dim;
    /// Holds the rest, so that scaling it pops everything in.
    SceneObject& panel;
    /// The paper inside the frame and below the ribbon.
    SceneObject& body;
    /// Null when not asked for.
    Ref<Text> title;
    Ref<Button> closeButton;
};
PopupParts PopupFrame(SceneObject& parent, std::string name, const PopupOptions& options);

/// Grows a popup's panel from the scale it has to its full size, overshooting a little. A press that comes before it
/// is there ends the growth at once, so that it lands on the button that the player aimed at, where it will stand.
Tween PopIn(SceneObject& panel, float seconds);

} // namespace velmora::ui
