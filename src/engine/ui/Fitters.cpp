/*
 * Two rules that write their object's size when applied: one from the preferred size of a layout
 * group or graphic, the other from a ratio. Changes to the graphic's preferred size or to the
 * ratio mark the rule dirty.
 */
#include "engine/ui/Fitters.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace velmora {

void ContentSizeFitter::OnCreate()
{
    if (const auto graphic = Object().Get<Graphic>()) {
        graphic->onPreferredSizeChanged.Add(this, &LayoutRule::MarkDirty);
    }
}

void ContentSizeFitter::Apply()
{
    const Vec2 size = Object().Size();
    Vec2 wanted = size;
    if (const auto* group = Object().TryGet<LayoutGroup>()) {
        // A group takes precedence over a graphic even while disabled, and then the present size
        // is wanted.
        wanted = group->IsEnabled() ? group->PreferredSize() : size;
    } else if (const auto* graphic = Object().TryGet<Graphic>()) {
        // When only the height is fitted, the width is given, so it is passed on as the limit.
        wanted = graphic->PreferredSize(fit == Fit::Height ? size.x : Graphic::AnyWidth);
    }
    // From the anchors' box, so that rounding cannot make each application ask for another.
    const SceneObject& parent = Object().Parent() ? *Object().Parent() : SceneObject::Stage();
    // A size delta is what exceeds the anchors' box: 300 wanted, with anchors spanning half of a
    // 400 wide parent, gives 100.
    const Vec2 fitted = wanted - parent.Size() * (Object().AnchorMax() - Object().AnchorMin());
    const Vec2 kept = Object().SizeDelta();
    Object().SetSizeDelta({fit == Fit::Height ? kept.x : fitted.x, fit == Fit::Width ? kept.y : fitted.y});
}

void AspectRatioFitter::SetRatio(float widthOverHeight)
{
    ratio = widthOverHeight;
    MarkDirty();
}

void AspectRatioFitter::Apply()
{
    // The negated comparison also turns away NaN, which would otherwise spread into the size.
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        return;
    }
    SceneObject& object = Object();
    Vec2 size = object.Size();
    bool widthLeads = mode == Mode::WidthControlsHeight;
    if (mode == Mode::FitInParent || mode == Mode::EnvelopeParent) {
        size = (object.Parent() ? *object.Parent() : SceneObject::Stage()).Size();
        // In a 400 by 300 parent at ratio 2, 400 is less than 600, so fitting lets the width lead
        // and gives 400 by 200, while enveloping lets the height lead and gives 600 by 300.
        widthLeads = (size.x < size.y * ratio) == (mode == Mode::FitInParent);
        // Stretched anchors make it hear of every change in its parent's size.
        object.SetAnchors({0, 0}, {1, 1}).SetAnchoredPosition({0, 0});
    }
    object.SetSize(widthLeads ? Vec2{size.x, size.x / ratio} : Vec2{size.y * ratio, size.y});
}

} // namespace velmora
