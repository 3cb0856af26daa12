#include "engine/render/BoxLayers.h"

#include "engine/render/Damage.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

constexpr std::size_t IndicesInAQuad = 6;
/// Past this many, a graphic such as a long text is drawn whole, as looking into each of its quads would cost more
/// than it saves.
constexpr std::size_t MostQuadsLookedInto = 64;
/// In window pixels, on the rasteriser's own tiles: a box is looked at in squares of the first side once it is as
/// large as the first area, and of the second past the second. Each square that draws otherwise than its neighbours
/// costs calls of its own, which a small box would not win back; in a large one, the smaller squares hug a sky or a
/// ground better. Measured on the win screen, both while its picture zooms and once it is still.
constexpr std::array<std::pair<float, float>, 2> CellSideFromArea{{{64, 128 * 128}, {32, 256 * 256}}};

/// What a call costs the rasteriser, in pixels shaded: each graphic that a piece draws takes one at most.
constexpr double PixelsACallCosts = 1024;

/// How many quads of its first `indices` are looked into one by one; none for a graphic drawn whole.
std::size_t QuadsOf(const Drawable& drawable, std::size_t indices)
{
    const bool inQuads = indices % IndicesInAQuad == 0 && indices / IndicesInAQuad <= MostQuadsLookedInto;
    return drawable.material || !inQuads ? 0 : indices / IndicesInAQuad;
}

/// Where the next square begins along one side, on the grid of squares, or the box's end.
float NextEdge(float at, float end, float side)
{
    return std::min(end, (std::floor(at / side) + 1) * side);
}

/// The side of the squares that `box` is looked at in, or nothing for one looked at whole.
std::optional<float> CellSideFor(const Rect& box)
{
    std::optional<float> side;
    for (const auto& [cell, area] : CellSideFromArea) {
        if (box.width * box.height >= area) {
            side = cell;
        }
    }
    return side;
}

} // namespace

void BoxLayers::Lay(std::span<const Drawable> frame, std::optional<std::size_t> lastEnds)
{
    visible = frame;
    this->lastEnds = lastEnds;
    laid.clear();
    quads.clear();
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const Drawable& drawable = visible[i];
        const std::size_t count = QuadsOf(drawable, EndOf(i));
        laid.push_back({quads.size(), count, ToPixels(drawable.bounds.Intersection(drawable.clip->rect))});
        for (std::size_t quad = 0; quad < count; ++quad) {
            quads.push_back(LayQuad(drawable, quad * IndicesInAQuad));
        }
    }
}

std::span<const BoxLayers::Piece> BoxLayers::Plan(From from, const Rect& box)
{
    ForgetPlans();
    PlanToo(from, box);
    return pieces;
}

void BoxLayers::ForgetPlans()
{
    runs.clear();
    pieces.clear();
}

std::size_t BoxLayers::PlanToo(From from, const Rect& box)
{
    const std::size_t whole = pieces.size();
    AddPiece(from, box);
    const auto side = CellSideFor(box);
    if (!side) {
        return whole;
    }
    std::size_t lastRowStart = pieces.size();
    for (float y = box.y; y < box.Max().y;) {
        const float top = NextEdge(y, box.Max().y, *side);
        const std::size_t rowStart = pieces.size();
        for (float x = box.x; x < box.Max().x;) {
            const float right = NextEdge(x, box.Max().x, *side);
            AddPiece(from, Rect::Between({x, y}, {right, top}));
            x = right;
        }
        Join(rowStart, lastRowStart);
        lastRowStart = rowStart;
        y = top;
    }
    // The box whole, or in its squares, whichever costs less.
    double inSquares = 0;
    for (const Piece& piece : std::span(pieces).subspan(whole + 1)) {
        inSquares += Cost(piece);
    }
    if (inSquares < Cost(pieces[whole])) {
        pieces.erase(pieces.begin() + std::ptrdiff_t(whole));
    } else {
        pieces.resize(whole + 1);
    }
    return whole;
}

double BoxLayers::Cost(const Piece& piece) const
{
    const auto area = [&](const Rect& rect) {
        const Rect inside = rect.Intersection(piece.rect);
        return inside.IsEmpty() ? 0.0 : double(inside.width) * inside.height;
    };
    double pixels = 0;
    for (const Run& run : std::span(runs).subspan(piece.firstRun, piece.runCount)) {
        const Laid& of = laid[run.drawable];
        bool wholly = of.quadCount == 0 || run.begin % IndicesInAQuad != 0;
        for (std::size_t quad = run.begin / IndicesInAQuad; !wholly && quad < run.end / IndicesInAQuad; ++quad) {
            const LaidQuad& laidQuad = quads[of.firstQuad + quad];
            wholly = !laidQuad.lookedInto;
            pixels += area(laidQuad.place.Intersection(laidQuad.clip));
        }
        if (wholly) {
            pixels += area(of.shows);
        }
    }
    return pixels + PixelsACallCosts * double(piece.runCount);
}

void BoxLayers::Join(std::size_t rowStart, std::size_t lastRowStart)
{
    std::size_t kept = rowStart;
    for (std::size_t i = rowStart + 1; i < pieces.size(); ++i) {
        if (DrawAlike(pieces[kept], pieces[i])) {
            pieces[kept].rect.width += pieces[i].rect.width;
        } else {
            pieces[++kept] = pieces[i];
        }
    }
    pieces.resize(kept + 1);
    const auto rowBelow = std::span(pieces).subspan(lastRowStart, rowStart - lastRowStart);
    for (std::size_t i = rowStart; i < pieces.size();) {
        const Piece& piece = pieces[i];
        const auto below = std::ranges::find_if(rowBelow, [&](const Piece& under) {
            return under.rect.x == piece.rect.x && under.rect.width == piece.rect.width &&
                   under.rect.Max().y == piece.rect.y && DrawAlike(under, piece);
        });
        if (below == rowBelow.end()) {
            ++i;
            continue;
        }
        below->rect.height += piece.rect.height;
        pieces.erase(pieces.begin() + std::ptrdiff_t(i));
    }
}

bool BoxLayers::DrawAlike(const Piece& a, const Piece& b) const
{
    const auto runsOf = [&](const Piece& piece) { return std::span(runs).subspan(piece.firstRun, piece.runCount); };
    return a.covered == b.covered && std::ranges::equal(runsOf(a), runsOf(b));
}

std::optional<std::pair<std::size_t, std::size_t>> BoxLayers::FrontmostCover(From from, const Rect& cell) const
{
    for (std::size_t i = visible.size(); i-- > from.drawable;) {
        if (!laid[i].shows.Overlaps(cell)) {
            continue;
        }
        const std::size_t lowest = i == from.drawable ? (from.firstIndex + IndicesInAQuad - 1) / IndicesInAQuad : 0;
        for (std::size_t quad = laid[i].quadCount; quad-- > lowest;) {
            if (QuadPaints(quads[laid[i].firstQuad + quad], cell) == Paints::Everything) {
                return std::pair(i, quad);
            }
        }
    }
    return std::nullopt;
}

void BoxLayers::AddPiece(From from, const Rect& cell)
{
    const std::size_t firstRun = runs.size();
    const auto cover = FrontmostCover(from, cell);
    const From back = cover ? From{cover->first, cover->second * IndicesInAQuad} : from;
    for (std::size_t i = back.drawable; i < visible.size(); ++i) {
        if (laid[i].shows.Overlaps(cell)) {
            AddRunsOf(i, i == back.drawable ? back.firstIndex : 0, cell);
        }
    }
    pieces.push_back({cell, firstRun, runs.size() - firstRun, cover.has_value()});
}

void BoxLayers::AddRunsOf(std::size_t drawable, std::size_t firstIndex, const Rect& cell)
{
    const Laid& of = laid[drawable];
    const std::size_t indices = EndOf(drawable);
    // Begun inside a quad, it is drawn from there on as a whole.
    if (of.quadCount == 0 || firstIndex % IndicesInAQuad != 0) {
        if (firstIndex < indices) {
            runs.push_back({drawable, firstIndex, indices});
        }
        return;
    }
    bool open = false;
    for (std::size_t quad = firstIndex / IndicesInAQuad; quad < of.quadCount; ++quad) {
        if (QuadPaints(quads[of.firstQuad + quad], cell) == Paints::Nothing) {
            open = false;
            continue;
        }
        if (!open) {
            runs.push_back({drawable, quad * IndicesInAQuad, quad * IndicesInAQuad});
            open = true;
        }
        runs.back().end += IndicesInAQuad;
    }
}

std::size_t BoxLayers::EndOf(std::size_t drawable) const
{
    const std::size_t indices = visible[drawable].mesh->indices.size();
    return lastEnds && drawable + 1 == visible.size() ? std::min(*lastEnds, indices) : indices;
}

bool BoxLayers::Covers(From from, const Rect& box) const
{
    // On the finest squares that a box is drawn in, as each is drawn from its own frontmost cover.
    constexpr float Side = CellSideFromArea.back().first;
    for (float y = box.y; y < box.Max().y;) {
        const float top = NextEdge(y, box.Max().y, Side);
        for (float x = box.x; x < box.Max().x;) {
            const float right = NextEdge(x, box.Max().x, Side);
            if (!FrontmostCover(from, Rect::Between({x, y}, {right, top}))) {
                return false;
            }
            x = right;
        }
        y = top;
    }
    return true;
}

void BoxLayers::AddTo(Batcher& batcher, const Piece& piece) const
{
    batcher.Begin();
    for (const Run& run : std::span(runs).subspan(piece.firstRun, piece.runCount)) {
        batcher.Add(visible[run.drawable], run.begin, run.end);
    }
}

} // namespace velmora
