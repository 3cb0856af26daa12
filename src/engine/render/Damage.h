#pragma once

#include "engine/Maths.h"
#include "engine/render/Solid.h"
#include "platform/Window.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace velmora {

struct Drawable;
struct GraphicMesh;

/// A run of a large mesh's triangles, told apart so that a change in one place of it, a limb of a skeleton or a
/// drop of rain, does not draw the whole graphic again.
struct ShownPart {
    std::uint64_t look;
    Rect seen;
    /// Where in `seen` it may paint, when it is known to paint only there: a sprite of a few clouds apart paints little
    /// between them.
    std::array<Rect, InkMap::MostPlaces> inked{};
    std::uint8_t inkedCount = 0;

    /// Where it may paint.
    std::span<const Rect> Places() const
    {
        return inkedCount == 0 ? std::span(&seen, 1) : std::span(inked).first(inkedCount);
    }
};

/// What a frame showed of one graphic: enough to tell whether the next shows it alike.
struct Shown {
    const void* graphic;
    /// All that decides its own pixels, folded into one number.
    std::uint64_t look;
    /// In window pixels, clipped.
    Rect seen;
    /// What its parts have in common: all but the triangles, for a mesh that has parts.
    std::uint64_t setting = 0;
    std::uint32_t firstPart = 0;
    std::uint32_t partCount = 0;
    /// Window pixels that it paints over whatever lies under them, perhaps none.
    Rect solid;
    /// Its pictures were all at hand when `solid` was found, so that it holds for as long as the graphic looks alike.
    bool solidHolds = false;
};

/// Adds its parts, if it is large enough to have them, looking up in `inks` where the large ones paint. `last`, what
/// the last frame showed of the same graphic, lends its solid part where the graphic looks just as it did.
Shown Describe(const Drawable& drawable, std::vector<ShownPart>& parts, InkMap& inks, const Shown* last = nullptr);
/// How many of its indices make one part, or 0 when it is compared whole.
std::size_t IndicesInAPart(const GraphicMesh& mesh);
/// What its parts from `first` to before `end` show: a graphic of which only those are drawn.
Shown Slice(const Shown& whole, std::span<const ShownPart> parts, std::uint32_t first, std::uint32_t end);

/// The graphic that changed over most of the window between two frames, and its first part that changed.
struct Change {
    const void* graphic = nullptr;
    std::uint32_t firstPart = 0;
    std::int64_t area = 0;
};
/// To the nearest whole pixels.
PixelBox Snapped(const Rect& pixels);
/// From screen positions to the window pixels of the graphics device, which count from the lower left.
Rect ToPixels(const Rect& screenRect);
Vec2 ToPixels(Vec2 screenPosition);

/// Where one frame differs from the last, as a few boxes of whole window pixels.
///
/// A pixel that no box holds shows the same graphics, in the same order and each drawn alike, in both frames, so it
/// keeps its colour.
class Damage {
public:
    /// Past this many, the two boxes that joining grows least become one, counting what a cover hides there as dear; a
    /// few more are kept around such a cover.
    static constexpr std::size_t MostBoxes = 6;

    /// Empties it; boxes are kept inside `limits`.
    void Reset(const PixelBox& limits);
    /// Adds where the graphics are or were that do not keep their look and place in the order between the frames,
    /// leaving out what a graphic drawn after them in both frames, alike in both, hides.
    void Compare(std::span<const Shown> before, std::span<const ShownPart> partsBefore, std::span<const Shown> now,
                 std::span<const ShownPart> partsNow);
    void Add(const Rect& windowPixels);

    std::span<const PixelBox> Boxes() const { return boxes; }
    /// Of the last `Compare`.
    const Change& Largest() const { return largest; }
    /// Counting twice what two boxes share.
    std::int64_t Area() const;

private:
    /// A place where the graphic at `index` of one frame's list shows.
    struct Changed {
        Rect seen;
        bool before;
        std::size_t index;
    };
    /// A solid part of a graphic that is the same in both frames, by its place in each frame's list.
    struct Cover {
        Rect solid;
        std::size_t before;
        std::size_t now;
        /// Whether it hides some of what changed.
        bool hides = false;
    };

    /// Adds what of `changed` no cover in front of it hides.
    void AddUncovered(const Changed& changed, std::size_t firstCover);
    /// A graphic in one frame's list.
    struct Place {
        std::span<const Shown> frame;
        std::span<const ShownPart> parts;
        std::size_t index;
    };

    /// Whether the graphic keeps its place, having changed in its parts alone, which it adds.
    bool AddChangedParts(const Place& before, const Place& now);
    /// Where `graphic` is in `before` at `next` or later, else the end.
    std::size_t Find(std::span<const Shown> before, const void* graphic, std::size_t next);
    void Join(PixelBox box);
    void Note(const Shown& shown, std::uint32_t firstPart, std::int64_t area);

    PixelBox limits;
    std::vector<PixelBox> boxes;
    /// Of the last frame's graphics, with their places in order, once a frame has needed them.
    std::vector<std::pair<const void*, std::size_t>> found;
    std::vector<bool> kept;
    std::vector<Changed> changes;
    std::vector<Cover> covers;
    /// What changed and no cover hides, before it joins the boxes.
    std::vector<Rect> pieces;
    /// The solid parts of the covers that hide some of it, while it joins them.
    std::vector<Rect> holes;
    Change largest;
};

} // namespace velmora
