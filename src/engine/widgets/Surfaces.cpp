/*
 * Builds the backgrounds that other widgets stand on, and the popup frame made from them.
 * PopupFrame stacks a canvas, a dimming image and a panel, then puts the body, the ribbon and the
 * close button inside that panel. Because they are its children, PopIn has to scale only the panel
 * to bring them all in.
 */
#include "engine/widgets/Surfaces.h"

#include "engine/ui/Input.h"
#include "engine/widgets/Buttons.h"

#include <algorithm>

namespace velmora::ui {
namespace {

constexpr Vec2 RibbonSize{756, 171};
constexpr Vec2 RibbonTitleBox{540, 92};
constexpr float RibbonTitleRise = 17;
/// How far the ribbon reaches down over the paper.
constexpr float RibbonOverlap = 124;
/// The panel's sprite has its shadow below the frame.
constexpr float PanelShadow = 20;

} // namespace

SceneObject& Panel(SceneObject& parent, std::string name, Vec2 size)
{
    return CatchPointers(Picture(parent, std::move(name), "panel", size)->Object());
}

SceneObject& Card(SceneObject& parent, std::string name, Vec2 size)
{
    return CatchPointers(Picture(parent, std::move(name), "card", size)->Object());
}

SceneObject& Tile(SceneObject& parent, std::string name, Vec2 size, Color color)
{
    const auto image = Picture(parent, std::move(name), "tile", size);
    image->SetColor(color);
    return CatchPointers(image->Object());
}

// Unlike the panel, card, tile and shelf, a pill is not passed through `CatchPointers`. Its detail
// scale follows its height, so the ends keep their shape at other sizes.
SceneObject& Pill(SceneObject& parent, std::string name, Vec2 size)
{
    const auto image = Picture(parent, std::move(name), "pill", size);
    image->SetDetailScale(size.y / image->GetSprite().size.y);
    return image->Object();
}

SceneObject& Shelf(SceneObject& parent, std::string name, float height)
{
    return CatchPointers(Picture(parent, std::move(name), "shelf")->Object()).StretchBottom(height);
}

RibbonParts Ribbon(SceneObject& parent, std::string name, std::string title, float width)
{
    // One factor sizes the sprite, the title's type, its box and its rise, so they stay in line. A
    // width of 378 gives 0.5: a box of 270 by 46, raised by 8.5.
    const float scale = width / RibbonSize.x;
    auto& root = Picture(parent, std::move(name), "ribbon", RibbonSize * scale)->Object();
    auto style = theme::Outlined(theme::Sized(theme::Title, theme::Title.size * scale), theme::DarkCoral);
    style.ellipsis = true;
    const auto label = Label(root, "Title", style, std::move(title), RibbonTitleBox * scale);
    label->Object().SetAnchoredPosition({0, RibbonTitleRise * scale});
    return {root, label};
}

PopupParts PopupFrame(SceneObject& parent, std::string name, const PopupOptions& options)
{
    auto& root = ScreenCanvas(parent, std::move(name), SortingLayer::Popup, options.sortingOrder);
    const auto dim = Fill(root, "Dim", theme::Dim);
    dim->raycastTarget = true;

    // Moving the panel up by half the banner's height centres it in the room above a strip of that
    // height at the bottom.
    auto& panel = Panel(root, options.panelName, options.size).AnchorCenter({0, theme::BannerHeight / 2});
    const float side = theme::PanelPadding;
    // The insets run left, bottom, right, top. The bottom adds the 20 of shadow to the padding,
    // and the top grows to `RibbonOverlap` when there is a title, so contents start below the
    // ribbon.
    auto& body = Area(panel, "Body", {side, side + PanelShadow, side, options.title.empty() ? side : RibbonOverlap});

    PopupParts parts{root, root.Get<Canvas>(), dim, panel, body};
    if (!options.title.empty()) {
        const auto ribbon = Ribbon(panel, "Ribbon", options.title, std::min(RibbonSize.x, options.size.x - 2 * side));
        ribbon.root.CenterAt({0.5f, 1}, {0, -24});
        parts.title = ribbon.title;
    }
    if (!options.closeButton.empty()) {
        parts.closeButton = CloseButton(panel, options.closeButton);
        parts.closeButton->Object().CenterAt({1, 1}, {-28, -28});
    }
    return parts;
}

Tween PopIn(SceneObject& panel, float seconds)
{
    // Stops an earlier growth that would still be setting the same scale. The scale itself is left
    // alone, so the caller must set the starting one before calling PopIn.
    KillTweens(panel);
    // One listener for each panel, whose growth may have been cut short by a close.
    Input::Pressing().RemoveAllOf(&panel);
    const Tween growth = TweenScale(panel, 1, seconds).Eased(Ease::OutBack);
    // The panel is the key under which this listener is found again. Any other listener added to
    // `Input::Pressing()` with the same key is dropped by the next PopIn.
    const ListenerId listener = Input::Pressing().Add(&panel, [growth] { growth.Complete(); });
    // Ends the listening once the panel is full size, whether time or a press completed the
    // growth.
    growth.OnComplete(&panel, [listener] { Input::Pressing().Remove(listener); });
    return growth;
}

} // namespace velmora::ui
