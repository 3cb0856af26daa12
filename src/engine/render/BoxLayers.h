#pragma once

#include "engine/render/Batcher.h"

#include <span>
#include <vector>

namespace velmora {

/// What a box of the window draws of a frame's graphics, back to front: from the frontmost quad that paints over all of
/// it, and without the quads that leave it as it was there, so that each of its pixels is shaded by fewer layers. A
/// picture of many shapes, such as a skeleton's, often has a sky at its back and wide shapes that are clear but for a
/// corner.
class BoxLayers {
public:
    /// From `first` on, of `visible`, back to front; `box` in window pixels.
    void Find(std::span<const Drawable> visible, std::size_t first, const Rect& box);
    /// Batches what was found, which must be of the same `visible`.
    void AddTo(Batcher& batcher, std::span<const Drawable> visible) const;

private:
    /// Indices of one graphic drawn together.
    struct Run {
        std::size_t drawable;
        std::size_t begin;
        std::size_t end;
    };

    void AddRuns(std::size_t drawable, const Drawable& of, std::size_t firstQuad, const Rect& box);

    std::vector<Run> runs;
};

} // namespace velmora
