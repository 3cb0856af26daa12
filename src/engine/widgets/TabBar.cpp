/*
 * Builds tabs that each carry two finished looks, and switches between them by activating one and
 * deactivating the other. TabBar makes the row, Tab adds buttons that share its width, and OverTab
 * lays an area over one share without taking part in the layout. TextTab gives the same `TabParts`
 * for a tab outside the bar. Nothing here remembers which tab is chosen.
 */
#include "engine/widgets/TabBar.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/widgets/Buttons.h"
#include "engine/widgets/Surfaces.h"

#include <algorithm>

namespace velmora::ui {
namespace {

/// The bar's sprite has its shadow along the top.
constexpr float BarShadow = 10;
constexpr Vec2 TabLabelBox{250, 52};

void FillTab(SceneObject& look, std::string_view icon, float iconSize, const TextStyle& style, const std::string& text,
             float bottom)
{
    Label(look, "Label", style, text, TabLabelBox)->Object().AnchorBottom({0, bottom});
    // The icon starts 6 below the top of the label's box. With `bottom` at 10 that is 10 + 52 - 6
    // = 56.
    Icon(look, "Icon", icon, iconSize)->Object().AnchorBottom({0, bottom + TabLabelBox.y - 6});
}

} // namespace

SceneObject& TabBar(SceneObject& parent, std::string name)
{
    auto& bar = CatchPointers(Picture(parent, std::move(name), "tab-bar")->Object());
    const auto row = bar.Add<HorizontalLayoutGroup>();
    // The padding keeps tabs off the shadow. The bar is made higher by the same amount, so
    // `theme::TabBarHeight` is left for them.
    row->padding.top = BarShadow;
    row->fillAcross = true;
    return bar.StretchBottom(theme::TabBarHeight + BarShadow);
}

// Changes this tab alone. When the choice moves, the caller must also pass false to the tab that
// had it, or both will look selected.
void TabParts::Select(bool on) const
{
    idle->SetActive(!on);
    selected->SetActive(on);
}

TabParts Tab(SceneObject& bar, std::string name, std::string_view icon, const std::string& text)
{
    const auto button = PlainButton(bar, std::move(name), {theme::TouchTarget, theme::TabBarHeight});
    auto& root = button->Object();
    // Equal flexible shares make the tabs equally wide, whatever their labels.
    root.Add<LayoutElement>()->flexible = 1;
    // The new button is already counted, so the first tab in an empty bar gets no divider and
    // later ones get theirs on the left edge.
    if (bar.ChildCount() > 1) {
        RoundedRect(root, "Divider", {4, 96}, theme::DarkTeal, 2)->Object().CenterAt({0, 0.5f}, {0, -4});
    }
    FillTab(*button->face, icon, 100, theme::Colored(theme::Caption, theme::Paper), text, 10);

    // Beside the face, since a raised tab that shrank would come away from the bar's edge.
    auto& selected = Picture(root, "Selected", "tab-active")->Object().Stretch({-2, 0, -2, -TabRise});
    FillTab(selected, icon, 128, theme::Body, text, 18);
    return {button, button->face, selected.SetActive(false)};
}

SceneObject& OverTab(SceneObject& bar, std::string name, int tab, int count)
{
    auto& area = Area(bar, std::move(name), {.top = BarShadow});
    // Without this the row would treat the area as one more tab and narrow the real ones.
    area.Add<LayoutElement>()->ignoreLayout = true;
    // Tab 2 of 4 spans 0.5 to 0.75 of the bar. This matches the tabs only if `count` is the number
    // really in the bar. A count of 0 is taken as 1, which avoids dividing by zero.
    const float share = 1.0f / static_cast<float>(std::max(count, 1));
    const float left = share * static_cast<float>(tab);
    area.SetAnchors({left, 0}, {left + share, 1});
    return area;
}

TabParts TextTab(SceneObject& parent, std::string name, const std::string& text, Vec2 size)
{
    const auto button = PlainButton(parent, std::move(name), size);
    const auto look = [&](const char* lookName, Color color, const TextStyle& style) -> SceneObject& {
        auto& tile = Tile(*button->face, lookName, size, color).Stretch();
        Label(tile, "Label", style, text, size)->Object().Stretch({theme::Spacing, 8, theme::Spacing, 0});
        return tile;
    };
    // Both looks are children of the face here, unlike in Tab, so they follow whatever the button
    // does to its face.
    return {button, look("Idle", theme::Paper, theme::Colored(theme::Body, theme::Muted)),
            look("Selected", theme::Teal, theme::LightBody).SetActive(false)};
}

} // namespace velmora::ui
