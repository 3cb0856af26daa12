#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Theme.h"

#include <string>
#include <string_view>

/// The shared widgets. Each adds a child of the given name to `parent`, centred and of its usual size, and returns the
/// child or its main component. Only controls, surfaces and blockers catch pointers.
namespace velmora::ui {

/// A canvas that fills the screen.
SceneObject& ScreenCanvas(SceneObject& parent, std::string name = "Canvas", SortingLayer layer = SortingLayer::Default,
                          int order = 0);
/// An empty object that fills its parent, less the margins.
SceneObject& Area(SceneObject& parent, std::string name, Insets margins = {});
/// All of the screen but the banner's strip, or all of it while no banner is shown.
SceneObject& AboveBanner(SceneObject& parent, std::string name);
/// The dark strip at the bottom, on which the banner lies. It is there only while a banner is shown.
SceneObject& BannerStrip(SceneObject& parent, std::string name = "BannerStrip");
/// Whether a banner lies across the bottom of the screen, as the advert networks say. The strip and the area above it
/// of every screen follow at once.
void SetBannerShown(bool shown);
bool IsBannerShown();

enum class Backdrop { Peach, Teal };
/// A patterned wall that fills its parent.
SceneObject& Background(SceneObject& parent, std::string name, Backdrop backdrop = Backdrop::Peach);
/// A teal bar of that height across the top of its parent, with scallops hanging `theme::AwningDrop` below it.
SceneObject& Awning(SceneObject& parent, std::string name, float height = theme::TopBarHeight);

/// Without a box the label is always as large as its text, so anchor it by the side that should stay put. In a box the
/// text wraps, and shrinks when it must.
Ref<Text> Label(SceneObject& parent, std::string name, const TextStyle& style, std::string text = {},
                Vec2 box = {0, 0});

/// A sprite, sliced if it has borders. A size of 0,0 gives the sprite's own.
Ref<Image> Picture(SceneObject& parent, std::string name, std::string_view sprite, Vec2 size = {0, 0});
/// The sprite "icon-" + `icon`.
Ref<Image> Icon(SceneObject& parent, std::string name, std::string_view icon, float size = theme::IconSize);
/// A flat colour that fills its parent.
Ref<Image> Fill(SceneObject& parent, std::string name, Color color);
Ref<Image> RoundedRect(SceneObject& parent, std::string name, Vec2 size, Color color, float radius = theme::TileRadius);
Ref<Image> Circle(SceneObject& parent, std::string name, float diameter, Color color);

/// Makes all of `object`'s rectangle catch pointers, by its graphic or else by an unseen one.
SceneObject& CatchPointers(SceneObject& object);
/// An unseen sheet over its parent that swallows all presses while it is active.
SceneObject& InputBlocker(SceneObject& parent, std::string name);

} // namespace velmora::ui
