#pragma once

#include "engine/render/Damage.h"

#include <span>
#include <vector>

namespace velmora {

/// What lies behind a graphic that is carried over a still scene, as a dragged piece is, kept in a picture apart from
/// the screen. It is taken from the screen's own pixels, square by square, once the back is drawn there and before
/// anything in front is: a box over it is then a copy, plus what is carried, and comes out just as the window would
/// have drawn it. It is filled only where boxes come, so picking a graphic up costs no frame of its own.
class KeptBehind {
public:
    /// Brings it up to the frame: wherever what lies behind the graphic at `place` of `shown` changed since the last
    /// frame, it no longer holds it. `limits` are where the frame draws, in window pixels.
    void Follow(std::span<const Shown> shown, std::span<const ShownPart> parts, std::size_t place,
                const PixelBox& limits);
    /// The box out to whole squares; where it is not all kept, grown too, so that the boxes of the next few frames,
    /// as the graphic moves on, find what they need kept.
    PixelBox Grown(const PixelBox& box) const;
    /// Whether it holds all of the box.
    bool Holds(const PixelBox& box) const;
    /// Notes that the screen's pixels in the box, which show only what lies behind, were copied into it.
    void Keep(const PixelBox& box);
    void Forget();

private:
    /// The squares that a box touches, or wholly holds, as first and past the last column and row.
    struct Span {
        int left;
        int bottom;
        int right;
        int top;
    };

    Span Touched(const PixelBox& box) const;
    Span Held(const PixelBox& box) const;
    std::vector<bool>::reference At(int x, int y) { return kept[std::size_t(y) * columns + x]; }
    bool At(int x, int y) const { return kept[std::size_t(y) * columns + x]; }

    PixelBox limits{0, 0, 0, 0};
    int columns = 0;
    std::vector<bool> kept;
    bool following = false;
    std::vector<Shown> back;
    std::vector<ShownPart> backParts;
    std::vector<Shown> backNow;
    Damage damage;
};

} // namespace velmora
