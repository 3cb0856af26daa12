#pragma once

#include "engine/render/Clip.h"
#include "engine/ui/Canvas.h"

#include <span>
#include <vector>

namespace velmora {

/// The active objects from back to front, with what they inherit. Keep one and collect again: once it has grown to the
/// scene's size it allocates nothing.
class DrawOrder {
public:
    struct Entry {
        SceneObject* object = nullptr;
        Clip clip;
        /// These three combine the canvas groups on and above the object.
        float alpha = 1;
        bool blocksRaycasts = true;
        bool interactable = true;

        /// Whether the object has a graphic that takes a pointer at this place.
        bool IsHit(Vec2 screenPosition) const;
    };

    /// Includes objects that have no graphic, have faded out or are clipped away. Holds until the next call, or until
    /// the scene changes.
    std::span<const Entry> Collect();

private:
    /// Entries that were met one after another under the same canvas.
    struct Run {
        SortingLayer layer;
        int order;
        std::size_t begin;
        std::size_t end;
    };

    void Visit(SceneObject& object, Entry entry);
    void BeginRun(SortingLayer layer, int order);

    Clip screen;
    std::vector<Entry> met;
    std::vector<Entry> sorted;
    std::vector<Run> runs;
};

} // namespace velmora
