#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Solid.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace velmora {

/// What a box of the window draws of a frame's graphics, back to front: from the frontmost quad that paints over all of
/// it, and without the quads that leave it as it was there, so that each of its pixels is shaded by fewer layers. A
/// picture of many shapes, such as a skeleton's, often has a sky or a ground at its back and wide shapes that are clear
/// but for a corner, so a large box is looked at in squares, those that draw alike are drawn together, and the box is
/// drawn in them where that costs less than drawing it whole.
class BoxLayers {
public:
    /// Where drawing may start: a graphic, and its first index drawn.
    struct From {
        std::size_t drawable;
        std::size_t firstIndex;
    };
    /// A part of a box, and what it draws.
    struct Piece {
        Rect rect;
        std::size_t firstRun;
        std::size_t runCount;
        /// Whether it paints over all that lies behind where drawing may start, so that none of that shows.
        bool covered;
    };

    /// Takes in the frame's graphics, back to front, before its boxes are planned: all of each, or of the last only
    /// the indices before `lastEnds`, as a backdrop holds the front graphic's parts behind its first that changed.
    void Lay(std::span<const Drawable> visible, std::optional<std::size_t> lastEnds = std::nullopt);
    /// The pieces that `box`, in window pixels, is drawn in, drawing nothing before `from`.
    std::span<const Piece> Plan(From from, const Rect& box);
    /// Plans `box` as `Plan` does, keeping what was planned since the last `ForgetPlans`, so that several boxes can be
    /// planned before any is drawn. Its pieces are those of `Planned()` from the index that it returns.
    std::size_t PlanToo(From from, const Rect& box);
    void ForgetPlans();
    std::span<const Piece> Planned() const { return pieces; }
    /// Batches what `piece` draws.
    void AddTo(Batcher& batcher, const Piece& piece) const;
    /// Whether what is drawn from `from` on paints over every pixel of `box`, so that nothing behind it shows there.
    bool Covers(From from, const Rect& box) const;

private:
    /// Indices of one graphic drawn together.
    struct Run {
        std::size_t drawable;
        std::size_t begin;
        std::size_t end;

        bool operator==(const Run&) const = default;
    };
    /// Where a graphic's quads are in `quads`, none for one drawn whole, and where it may paint, in window pixels.
    struct Laid {
        std::size_t firstQuad;
        std::size_t quadCount;
        Rect shows;
    };

    /// The graphic from `from` on, and its quad, that is the frontmost to paint over all of `cell`.
    std::optional<std::pair<std::size_t, std::size_t>> FrontmostCover(From from, const Rect& cell) const;
    /// Adds a piece for `cell`, with the runs that it draws.
    void AddPiece(From from, const Rect& cell);
    void AddRunsOf(std::size_t drawable, std::size_t firstIndex, const Rect& cell);
    bool DrawAlike(const Piece& a, const Piece& b) const;
    /// The end of what is drawn of a graphic's indices.
    std::size_t EndOf(std::size_t drawable) const;
    /// About what drawing it costs, in pixels shaded.
    double Cost(const Piece& piece) const;
    /// Joins the pieces of a row, and then each with the one below it, where they draw alike.
    void Join(std::size_t rowStart, std::size_t lastRowStart);

    std::span<const Drawable> visible;
    std::vector<Laid> laid;
    std::vector<LaidQuad> quads;
    std::vector<Run> runs;
    std::vector<Piece> pieces;
    std::optional<std::size_t> lastEnds;
};

} // namespace velmora
