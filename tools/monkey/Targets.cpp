/*
 * Works out from the draw order what is on screen and which objects a press would reach. Collect
 * fills both lists in one pass, back to front, and the lookups by name and Describe read them in
 * reverse, so they give the state of the last Collect. Texts walks the draw order afresh and does
 * not depend on it. The lists hold bare pointers to scene objects, which they do not keep alive.
 */
#include "monkey/Targets.h"

#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace velmora {
namespace {

struct Handles {
    bool presses = false;
    bool drags = false;
    bool scrolls = false;
};

// One component may implement several handler interfaces, and an object may carry several
// components, so each is tested for all of them and the answers are gathered.
Handles HandlesOf(const SceneObject& object)
{
    Handles handles;
    for (const auto& component : object.Components()) {
        const Component* c = component.get();
        handles.presses |= dynamic_cast<const PointerDownHandler*>(c) || dynamic_cast<const PointerClickHandler*>(c) ||
                           dynamic_cast<const PointerUpHandler*>(c);
        handles.drags |= dynamic_cast<const BeginDragHandler*>(c) || dynamic_cast<const DragHandler*>(c) ||
                         dynamic_cast<const GrabHandler*>(c);
        handles.scrolls |= dynamic_cast<const ScrollHandler*>(c) != nullptr;
    }
    return handles;
}

/// A screen rectangle, y up, as window pixels from the top left.
Rect ToWindow(const Rect& rect)
{
    // With y up, the top edge is the greatest y: a rectangle at y 100 with height 50 has its top
    // at 150.
    const Vec2 topLeft = Screen::ToWindow({rect.x, rect.Max().y});
    return {topLeft.x, topLeft.y, rect.width * Screen::PixelScale(), rect.height * Screen::PixelScale()};
}

} // namespace

const std::string& Target::Name() const
{
    return object->Name();
}

void Targets::Collect()
{
    found.clear();
    shown.clear();
    const auto entries = order.Collect();
    for (const auto& entry : entries) {
        if (entry.object == &SceneObject::Stage() || entry.alpha <= 0) {
            continue;
        }
        // A point, such as a goal post, counts as shown when it lies inside the clip.
        const Rect rect = entry.object->ScreenRect();
        if (!rect.Overlaps(entry.clip.rect)) {
            continue;
        }
        // Recorded before the tests for input, with the whole rectangle rather than the clipped
        // part.
        shown.push_back({entry.object, ToWindow(rect)});
        const Rect seen = rect.Intersection(entry.clip.rect);
        if (!entry.interactable || seen.IsEmpty()) {
            continue;
        }
        const Handles handles = HandlesOf(*entry.object);
        if (!handles.presses && !handles.drags && !handles.scrolls) {
            continue;
        }
        // The middle is that of the visible part: an object from x 0 to 200, clipped to 100 and
        // beyond, is tested at 150. All entries take part, so whatever lies in front can take the
        // press. A hit on a descendant counts for the object, but one whose middle is covered by
        // something else is left out even if its edges are free.
        const SceneObject* hit = HitTest(entries, seen.Center());
        if (hit && (hit == entry.object || hit->IsInside(*entry.object))) {
            found.push_back({.object = entry.object,
                             .seen = ToWindow(seen),
                             .spot = Screen::ToWindow(seen.Center()),
                             .drags = handles.drags,
                             .scrolls = handles.scrolls});
        }
    }
}

// The pointer leads into the list and is good until the next Collect.
const Target* Targets::Named(std::string_view name) const
{
    const auto found = std::ranges::find(this->found | std::views::reverse, name, &Target::Name);
    return found == this->found.rend() ? nullptr : &*found;
}

const Seen* Targets::ShownNamed(std::string_view name) const
{
    // The spelled-out return type keeps the projection from copying each name.
    const auto found = std::ranges::find(shown | std::views::reverse, name,
                                         [](const Seen& seen) -> const std::string& { return seen.object->Name(); });
    return found == shown.rend() ? nullptr : &*found;
}

std::string Targets::Describe() const
{
    std::string lines;
    for (const Target& target : found | std::views::reverse) {
        lines += fmt::format("    {} at {:.0f} {:.0f}{}{}\n", target.object->Path(), target.spot.x, target.spot.y,
                             target.drags ? ", drags" : "", target.scrolls ? ", scrolls" : "");
    }
    return lines;
}

std::string Targets::Texts()
{
    std::string lines;
    const auto entries = order.Collect();
    // Neither interactable nor a hit test is consulted, so text that takes no press, or lies
    // behind something else, is listed too.
    for (const auto& entry : entries | std::views::reverse) {
        const auto* text = entry.object->TryGet<Text>();
        if (text && entry.alpha > 0 && entry.object->ScreenRect().Overlaps(entry.clip.rect)) {
            if (std::string plain = text->PlainText(); !plain.empty()) {
                lines += fmt::format("    {}: {}\n", entry.object->Path(), plain);
            }
        }
    }
    return lines;
}

} // namespace velmora
