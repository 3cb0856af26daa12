/*
 * Walks the active scene depth first, each parent before its children, and hands clip, alpha and
 * input flags down by value, so siblings do not affect one another. The walk fills `met` and cuts
 * it into runs wherever a canvas begins or ends. `Collect` then sorts the runs rather than the
 * entries, which keeps scene order within each run.
 */
#include "engine/ui/DrawOrder.h"

#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <algorithm>
#include <tuple>

namespace velmora {

namespace {

void Narrow(Clip& clip, const Mask& mask)
{
    const SceneObject& object = mask.Object();
    const Rect rect = object.ScreenRect();
    // Nested masks intersect as rectangles, but the rounded shape is that of the innermost rounded
    // mask.
    clip.rect = clip.rect.Intersection(rect);
    if (mask.CornerRadius() > 0) {
        const float scale = Length(object.LocalToWorld().xAxis) / Camera::WorldUnitsPerPixel();
        clip.rounded = rect;
        clip.radius = std::min({mask.CornerRadius() * scale, rect.width / 2, rect.height / 2});
    }
}

} // namespace

bool DrawOrder::Entry::IsHit(Vec2 screenPosition) const
{
    const Graphic* graphic = object->parts.graphic;
    // An object scaled to nothing has no inverse transform, so the determinant is tested before
    // `ToLocal` is called.
    return graphic && graphic->raycastTarget && blocksRaycasts && clip.Contains(screenPosition) &&
           object->LocalToWorld().Determinant() != 0 &&
           graphic->Covers(object->ToLocal(Camera::ScreenToWorld(screenPosition)));
}

std::span<const DrawOrder::Entry> DrawOrder::Collect()
{
    met.clear();
    runs.clear();
    screen = {.rect = Rect::Between({0, 0}, Screen::Size())};
    BeginRun(SortingLayer::Default, 0);
    for (const auto& root : SceneObject::Stage().Children()) {
        Visit(*root, {.clip = screen});
    }
    runs.back().end = met.size();

    // `begin` breaks ties, so runs of equal layer and order stay as met. With A, a canvas C at
    // order 5, then B, the runs start at 0, 1 and 2, and the result is A, B, C.
    const auto key = [](const Run& run) { return std::tuple(run.layer, run.order, run.begin); };
    // Most scenes draw in the order in which they were met, and need no copy.
    if (std::ranges::is_sorted(runs, {}, key)) {
        return met;
    }
    std::ranges::sort(runs, {}, key);
    sorted.clear();
    for (const Run& run : runs) {
        sorted.insert(sorted.end(), met.data() + run.begin, met.data() + run.end);
    }
    return sorted;
}

void DrawOrder::Visit(SceneObject& object, Entry entry)
{
    if (!object.IsActive()) {
        return;
    }
    const auto& parts = object.parts;
    // A copy, since the runs begun below may reallocate the vector.
    const Run outer = runs.back();
    if (parts.canvas) {
        BeginRun(parts.canvas->Layer(), parts.canvas->Order());
        // Drops the masks above, while alpha and the input flags carry on through the canvas.
        entry.clip = screen;
    }
    if (parts.group) {
        entry.alpha *= parts.group->Alpha();
        entry.blocksRaycasts &= parts.group->blocksRaycasts;
        entry.interactable &= parts.group->interactable;
    }
    if (parts.mask) {
        Narrow(entry.clip, *parts.mask);
    }
    entry.object = &object;
    met.push_back(entry);
    for (const auto& child : object.Children()) {
        Visit(*child, entry);
    }
    // What follows the canvas in the scene goes on under the outer layer and order, in a run of
    // its own.
    if (parts.canvas) {
        BeginRun(outer.layer, outer.order);
    }
}

void DrawOrder::BeginRun(SortingLayer layer, int order)
{
    if (!runs.empty()) {
        runs.back().end = met.size();
    }
    runs.push_back({layer, order, met.size(), met.size()});
}

} // namespace velmora
