#include "bake/drawing/Cutouts.h"

#include <algorithm>
#include <optional>

namespace velmora::bake {
namespace {

constexpr Color SilhouetteFill = Color::Hex(0xfdf1e0);
constexpr Color SilhouetteEdge = Color::Hex(0xa06a48);
constexpr float SilhouetteEdgeWidth = 3;

constexpr float StickerBorder = 8;
constexpr Color StickerShadow = Color::Hex(0x4d2038).WithAlpha(0.3f);
constexpr float ShadowBlur = 7;
constexpr int ShadowDrop = 3;
constexpr float StickerMargin = 15;

constexpr Color OutlineColor = Color::Hex(0xfff8e8);
/// The outline is soft, and as large as the picture, so it is kept at half size. Its lengths are in those pixels.
constexpr float OutlineScale = 0.5f;
/// Gaps of up to twice this are bridged.
constexpr float OutlineReach = 45;
constexpr float OutlineGap = 10;
constexpr float OutlineWidth = 2.5f;
constexpr float OutlineGlow = 6;

/// Low, so that glass counts as part of a shape.
constexpr float SolidAlpha = 0.12f;

using Field = std::vector<float>;

/// How far each pixel is from a shape. `start` gives that distance for the pixels on or in the shape, and nothing for
/// the others. Two sweeps hand the nearest such pixel on from neighbour to neighbour.
template <class Start>
Field Distances(const Picture& grid, Start start)
{
    struct Seed {
        Vec2 place{-1e6f, -1e6f};
        float offset = 0;
    };
    std::vector<Seed> seeds(grid.pixels.size());
    Field field(seeds.size(), 1e5f);
    for (int i = 0; i < std::ssize(seeds); ++i) {
        if (const std::optional<float> offset = start(i)) {
            seeds[i] = {{i % grid.width, i / grid.width}, *offset};
            field[i] = *offset;
        }
    }
    const auto offer = [&](int x, int y, int fromX, int fromY) {
        if (fromX >= 0 && fromX < grid.width && fromY >= 0 && fromY < grid.height) {
            const Seed& seed = seeds[fromY * grid.width + fromX];
            const float distance = Distance(Vec2(x, y), seed.place) + seed.offset;
            if (const int i = y * grid.width + x; distance < field[i]) {
                field[i] = distance;
                seeds[i] = seed;
            }
        }
    };
    for (const int step : {1, -1}) {
        const auto along = [&](int count, int length) { return step > 0 ? count : length - 1 - count; };
        for (int row = 0; row < grid.height; ++row) {
            const int y = along(row, grid.height);
            for (int column = 0; column < grid.width; ++column) {
                const int x = along(column, grid.width);
                offer(x, y, x - step, y);
                for (const int aside : {-1, 0, 1}) {
                    offer(x, y, x + aside, y - step);
                }
            }
            for (int column = grid.width - 1; column >= 0; --column) {
                offer(along(column, grid.width), y, along(column, grid.width) + step, y);
            }
        }
    }
    return field;
}

/// A half-covered pixel lies on the edge, which keeps the lines that follow it smooth.
Field DistancesFrom(const Picture& shape)
{
    return Distances(shape, [&](std::size_t i) {
        return shape.Alpha(i) > SolidAlpha ? std::optional(0.5f - shape.Alpha(i)) : std::nullopt;
    });
}

/// How far each pixel is from those that are more than `reach` away from a shape.
Field DistancesFromBeyond(const Picture& grid, const Field& fromShape, float reach)
{
    return Distances(grid, [&](std::size_t i) {
        return fromShape[i] > reach ? std::optional(std::max(-1.0f, reach - fromShape[i])) : std::nullopt;
    });
}

/// From 1 at a distance of 0 down to 0 at `width`.
float Fade(float distance, float width)
{
    const float t = Clamp01(1 - distance / width);
    return t * t * (3 - 2 * t);
}

} // namespace

Cutouts CutOut(const Picture& tightBody)
{
    const Picture body = tightBody.Reframed(tightBody.box.Grown(Vec2(StickerMargin)));
    const Field outside = DistancesFrom(body);
    const Field inside = DistancesFromBeyond(body, outside, 0.5f);
    Cutouts cutouts{Picture(body.box), Picture(body.box)};

    cutouts.silhouette.Fill(SilhouetteEdge, [&](std::size_t i) { return inside[i] > 2 ? 1 : 0.5f - outside[i]; });
    cutouts.silhouette.Fill(SilhouetteFill, [&](std::size_t i) { return inside[i] - SilhouetteEdgeWidth; });

    const auto drop = static_cast<std::size_t>(ShadowDrop) * body.width;
    cutouts.sticker.Fill(StickerShadow, [&](std::size_t i) {
        return i < drop ? 0 : Fade(outside[i - drop] - StickerBorder + ShadowDrop, ShadowBlur);
    });
    cutouts.sticker.Fill(Color::White(), [&](std::size_t i) { return StickerBorder + 0.5f - outside[i]; });
    cutouts.sticker.Draw(body);
    return cutouts;
}

Picture OutlineAround(const std::vector<const Picture*>& bodies, const Rect& frame)
{
    Picture shape(frame.Grown(Vec2((OutlineReach + 2) / OutlineScale)), OutlineScale);
    for (const Picture* body : bodies) {
        shape.Draw(*body);
    }
    // Growing the shape and shrinking it again joins neighbours and rounds off the notches between them.
    const Field depth = DistancesFromBeyond(shape, DistancesFrom(shape), OutlineReach);
    const auto fromLine = [&](std::size_t i) { return std::abs(depth[i] - (OutlineReach - OutlineGap)); };
    Picture line(shape.box, OutlineScale);
    line.Fill(SilhouetteEdge.WithAlpha(0.3f), [&](std::size_t i) { return Fade(fromLine(i), OutlineGlow); });
    line.Fill(OutlineColor.WithAlpha(0.9f), [&](std::size_t i) { return (OutlineWidth + 1) / 2 - fromLine(i); });
    return line.Reframed(frame, OutlineScale).Trimmed();
}

} // namespace velmora::bake
