#pragma once

#include "engine/Maths.h"
#include "platform/Window.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace velmora {

struct Drawable;

/// What a frame showed of one graphic: enough to tell whether the next shows it alike.
struct Shown {
    const void* graphic;
    /// All that decides its own pixels, folded into one number.
    std::uint64_t look;
    /// In window pixels, clipped.
    Rect seen;
};

std::uint64_t LookOf(const Drawable& drawable);
/// From screen positions to the window pixels of the graphics device, which count from the lower left.
Rect ToPixels(const Rect& screenRect);

/// Where one frame differs from the last, as a few boxes of whole window pixels.
///
/// A pixel that no box holds shows the same graphics, in the same order and each drawn alike, in both frames, so it
/// keeps its colour.
class Damage {
public:
    /// Past this many, a new box joins the one that it grows least.
    static constexpr std::size_t MostBoxes = 6;

    /// Empties it; boxes are kept inside `limits`.
    void Reset(const PixelBox& limits);
    /// Adds where the graphics are or were that do not keep their look and place in the order between the frames.
    void Compare(std::span<const Shown> before, std::span<const Shown> now);
    void Add(const Rect& windowPixels);

    std::span<const PixelBox> Boxes() const { return boxes; }
    bool Touches(const Rect& windowPixels) const;
    /// Counting twice what two boxes share.
    std::int64_t Area() const;

private:
    void Join(PixelBox box);

    PixelBox limits;
    std::vector<PixelBox> boxes;
    std::unordered_map<const void*, std::size_t> found;
    std::vector<bool> kept;
};

} // namespace velmora
