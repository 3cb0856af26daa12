#include "engine/render/Solid.h"

#include "engine/Screen.h"
#include "engine/render/Damage.h"
#include "engine/ui/Graphic.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>

namespace velmora {
namespace {

/// In reference pixels: what rounding may take from a graphic that is meant to fill the screen.
constexpr float CoverTolerance = 0.05f;
/// For each texel that a pixel spans: how far a sample of a coarser level, and its filter, reach.
constexpr float RimTexels = 4;

bool IsUprightQuad(const Mesh& mesh, const Affine& toScreen)
{
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6 || toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0) {
        return false;
    }
    const auto at = [&](int corner) { return mesh.vertices[corner].position; };
    return at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y;
}

/// As many quads as a sliced sprite has. Of a mesh of more, such as a picture of many shapes, only its first are looked
/// into: those at the back, where a picture has its sky.
constexpr std::size_t MostQuadsLookedInto = 9;
/// In window pixels: a quad smaller than this is not looked into, and one whose corners stray further from a
/// parallelogram is not either.
constexpr float SmallestArea = 1.0f / 64;
constexpr float ShapeTolerance = 1.0f / 64;
/// In screen positions: a solid part this large, a panel's, is grown into the rims around it; a button's rims hide too
/// little to be worth looking into every frame.
constexpr float SmallestGrown = 256 * 256;
constexpr std::size_t SlicesOfASprite = 9;
/// Of a strip's area, for rounding where slices meet.
constexpr float AreaTolerance = 1.0f / 65536;

/// Around the corners of `rect` carried through `map`, an affine mapping.
template <class Map>
Rect AroundCorners(const Rect& rect, const Map& map)
{
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {rect.Min(), rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
        min = glm::min(min, map(corner));
        max = glm::max(max, map(corner));
    }
    return Rect::Between(min, max);
}

/// The first of the four corners of the quad whose six indices start at `first`, if they make one.
std::optional<std::uint32_t> QuadCorner(const GraphicMesh& mesh, std::size_t first)
{
    const std::uint32_t corner = mesh.indices[first];
    // Split along either diagonal: a sprite's way, or a fan of a skeleton's shape.
    const std::array<std::uint32_t, 6> sprite{corner, corner + 1, corner + 2, corner + 2, corner + 3, corner};
    const std::array<std::uint32_t, 6> fan{corner, corner + 1, corner + 2, corner, corner + 2, corner + 3};
    if (corner + 3 >= mesh.vertices.size() || (!std::equal(sprite.begin(), sprite.end(), &mesh.indices[first]) &&
                                               !std::equal(fan.begin(), fan.end(), &mesh.indices[first]))) {
        return std::nullopt;
    }
    return corner;
}

/// What the triangles from index `first` are drawn with; null for plain colour.
const Texture* TextureAt(const GraphicMesh& mesh, std::size_t first)
{
    const auto stretch = std::ranges::find_if(mesh.stretches | std::views::reverse,
                                              [&](const auto& s) { return s.firstIndex <= first; });
    return stretch == mesh.stretches.rend() ? nullptr : stretch->texture.get();
}

/// Whether the quad of `mesh` whose six indices start at `first` is drawn opaquely, and where, in screen positions.
std::optional<Rect> SolidQuad(const Drawable& drawable, std::size_t first)
{
    const GraphicMesh& mesh = *drawable.mesh;
    const auto found = QuadCorner(mesh, first);
    if (!found) {
        return std::nullopt;
    }
    const std::uint32_t corner = *found;
    const auto at = [&](std::uint32_t i) -> const Vertex& { return mesh.vertices[corner + i]; };
    const auto x = [&](std::uint32_t i) { return at(i).position.x; };
    const auto y = [&](std::uint32_t i) { return at(i).position.y; };
    const bool upright = (x(0) == x(1) && y(1) == y(2) && x(2) == x(3) && y(3) == y(0)) ||
                         (y(0) == y(1) && x(1) == x(2) && y(2) == y(3) && x(3) == x(0));
    if (!upright || at(0).color.a < 1 || at(1).color.a < 1 || at(2).color.a < 1 || at(3).color.a < 1) {
        return std::nullopt;
    }
    const Rect place = drawable.toScreen.Bounds(
        Rect::Between(glm::min(at(0).position, at(2).position), glm::max(at(0).position, at(2).position)));
    const Texture* texture = TextureAt(mesh, first);
    if (texture) {
        const Rect uv = Rect::Between(glm::min(at(0).uv, at(2).uv), glm::max(at(0).uv, at(2).uv));
        const Rect texels{uv.x * float(texture->Width()), uv.y * float(texture->Height()),
                          uv.width * float(texture->Width()), uv.height * float(texture->Height())};
        const Vec2 pixels = place.Size() * Screen::PixelScale();
        const float texelsPerPixel = std::max(texels.width / pixels.x, texels.height / pixels.y);
        if (texture->GetFormat() != Texture::Format::Rgba) {
            return std::nullopt;
        }
        if (!texture->IsOpaqueOver(texels, texelsPerPixel)) {
            // Its rim may be sampled together with what lies beside it in an atlas: its middle may still be solid.
            const float rim = RimTexels * std::max(texelsPerPixel, 1.0f) + 1;
            if (!texture->IsOpaqueOver(texels.Grown({-rim, -rim}), texelsPerPixel)) {
                return std::nullopt;
            }
            return place.Grown(-rim * place.Size() / texels.Size());
        }
    }
    return place;
}

/// How much of `part`, in screen positions, the quad of `drawable` whose six indices start at `first` holds, if it
/// paints all of that opaquely; nothing if it lets something through there. Only a quad whose texture lies along it
/// unturned is looked into.
std::optional<float> OpaqueArea(const Drawable& drawable, std::size_t first, const Rect& part)
{
    const GraphicMesh& mesh = *drawable.mesh;
    const auto corner = QuadCorner(mesh, first);
    if (!corner) {
        return std::nullopt;
    }
    const auto at = [&](std::uint32_t i) -> const Vertex& { return mesh.vertices[*corner + i]; };
    const Vec2 low = drawable.toScreen * at(0).position;
    const Vec2 high = drawable.toScreen * at(2).position;
    const Rect place = Rect::Between(glm::min(low, high), glm::max(low, high));
    const Rect held = place.Intersection(part);
    if (held.IsEmpty()) {
        return 0.0f;
    }
    const auto x = [&](std::uint32_t i) { return at(i).position.x; };
    const auto y = [&](std::uint32_t i) { return at(i).position.y; };
    const auto u = [&](std::uint32_t i) { return at(i).uv.x; };
    const auto v = [&](std::uint32_t i) { return at(i).uv.y; };
    const bool unturned = (x(0) == x(1) && y(1) == y(2) && x(2) == x(3) && y(3) == y(0) && u(0) == u(1) &&
                           v(1) == v(2) && u(2) == u(3) && v(3) == v(0)) ||
                          (y(0) == y(1) && x(1) == x(2) && y(2) == y(3) && x(3) == x(0) && v(0) == v(1) &&
                           u(1) == u(2) && v(2) == v(3) && u(3) == u(0));
    const Texture* texture = TextureAt(mesh, first);
    if (!unturned || at(0).color.a < 1 || at(1).color.a < 1 || at(2).color.a < 1 || at(3).color.a < 1 ||
        (texture && texture->GetFormat() != Texture::Format::Rgba)) {
        return std::nullopt;
    }
    const float area = held.width * held.height;
    if (!texture) {
        return area;
    }
    const Vec2 size(texture->Size());
    const auto texelAt = [&](Vec2 position) {
        return glm::mix(at(0).uv, at(2).uv, (position - low) / (high - low)) * size;
    };
    const Vec2 a = texelAt(held.Min());
    const Vec2 b = texelAt(held.Max());
    const Vec2 texels = glm::abs(at(2).uv - at(0).uv) * size;
    const Vec2 pixels = place.Size() * Screen::PixelScale();
    const bool opaque = texture->IsOpaqueOver(Rect::Between(glm::min(a, b), glm::max(a, b)),
                                              std::max(texels.x / pixels.x, texels.y / pixels.y));
    return opaque ? std::optional(area) : std::nullopt;
}

/// Grows a solid part of a sliced sprite out into the rims around it, as far as each rim paints opaquely along the
/// part's whole side: a panel's middle leaves out its edges, which are opaque but for their outer rounding. The quads
/// of a sliced sprite do not overlap, so a strip whose area they hold whole has no gap between them.
Rect GrownIntoRims(const Drawable& drawable, const Rect& solid, bool acrossFirst)
{
    const std::size_t quads = drawable.mesh->indices.size() / 6;
    const auto opaque = [&](const Rect& strip) {
        float held = 0;
        for (std::size_t quad = 0; quad < quads; ++quad) {
            const auto area = OpaqueArea(drawable, quad * 6, strip);
            if (!area) {
                return false;
            }
            held += *area;
        }
        return held >= strip.width * strip.height * (1 - AreaTolerance);
    };
    const Rect& bounds = drawable.bounds;
    Rect grown = solid;
    // Left, right, down, up: the side's outward direction, and how far the bounds lie past it.
    const auto grow = [&](int side) {
        const bool across = side < 2;
        const float room = side == 0   ? grown.x - bounds.x
                           : side == 1 ? bounds.Max().x - grown.Max().x
                           : side == 2 ? grown.y - bounds.y
                                       : bounds.Max().y - grown.Max().y;
        const auto strip = [&](float depth) {
            switch (side) {
            case 0:
                return Rect{grown.x - depth, grown.y, depth, grown.height};
            case 1:
                return Rect{grown.Max().x, grown.y, depth, grown.height};
            case 2:
                return Rect{grown.x, grown.y - depth, grown.width, depth};
            default:
                return Rect{grown.x, grown.Max().y, grown.width, depth};
            }
        };
        // Each deeper strip holds the shallower, so the deepest opaque one is found by halving.
        float reached = 0;
        for (float step = std::exp2(std::ceil(std::log2(std::max(room, 1.0f)))); step >= 1; step /= 2) {
            if (reached + step <= room && opaque(strip(reached + step))) {
                reached += step;
            }
        }
        const Rect taken = strip(reached);
        grown = across ? Rect::Between({std::min(grown.x, taken.x), grown.y},
                                       {std::max(grown.Max().x, taken.Max().x), grown.Max().y})
                       : Rect::Between({grown.x, std::min(grown.y, taken.y)},
                                       {grown.Max().x, std::max(grown.Max().y, taken.Max().y)});
    };
    for (const int side : acrossFirst ? std::array{0, 1, 2, 3} : std::array{2, 3, 0, 1}) {
        grow(side);
    }
    return grown;
}

} // namespace

LaidQuad LayQuad(const Drawable& drawable, std::size_t first)
{
    const GraphicMesh& mesh = *drawable.mesh;
    LaidQuad quad{.place = ToPixels(drawable.bounds), .clip = ToPixels(drawable.clip->rect)};
    const auto corner = drawable.material ? std::nullopt : QuadCorner(mesh, first);
    if (!corner) {
        return quad;
    }
    const auto vertex = [&](std::uint32_t i) -> const Vertex& { return mesh.vertices[*corner + i]; };
    std::array<Vec2, 4> at{};
    for (std::uint32_t i = 0; i < at.size(); ++i) {
        at[i] = ToPixels(drawable.toScreen * vertex(i).position);
    }
    quad.place = Rect::Between(glm::min(glm::min(at[0], at[1]), glm::min(at[2], at[3])),
                               glm::max(glm::max(at[0], at[1]), glm::max(at[2], at[3])));
    const Vec2 across = at[1] - at[0];
    const Vec2 up = at[3] - at[0];
    const float determinant = across.x * up.y - across.y * up.x;
    quad.texture = TextureAt(mesh, first);
    if (std::abs(determinant) < SmallestArea || Length(at[0] + across + up - at[2]) > ShapeTolerance ||
        (quad.texture && quad.texture->GetFormat() != Texture::Format::Rgba)) {
        return quad;
    }
    quad.lookedInto = true;
    const bool upright = (at[0].x == at[1].x && at[1].y == at[2].y && at[2].x == at[3].x && at[3].y == at[0].y) ||
                         (at[0].y == at[1].y && at[1].x == at[2].x && at[2].y == at[3].y && at[3].x == at[0].x);
    quad.covers = upright && !drawable.clip->RoundsOff(drawable.bounds) && drawable.tint.a >= 1 &&
                  vertex(0).color.a >= 1 && vertex(1).color.a >= 1 && vertex(2).color.a >= 1 && vertex(3).color.a >= 1;
    if (!quad.texture) {
        return quad;
    }
    const Vec2 size(quad.texture->Size());
    const Vec2 texelsAcross = (vertex(1).uv - vertex(0).uv) * size;
    const Vec2 texelsUp = (vertex(3).uv - vertex(0).uv) * size;
    // Texels for each pixel along x and along y: the inverse of (across, up), then on to the texels.
    quad.perX = (texelsAcross * up.y - texelsUp * across.y) / determinant;
    quad.perY = (texelsUp * across.x - texelsAcross * up.x) / determinant;
    quad.origin = vertex(0).uv * size - quad.perX * at[0].x - quad.perY * at[0].y;
    quad.texels = Rect::Between(glm::min(glm::min(vertex(0).uv, vertex(1).uv), glm::min(vertex(2).uv, vertex(3).uv)),
                                glm::max(glm::max(vertex(0).uv, vertex(1).uv), glm::max(vertex(2).uv, vertex(3).uv)));
    quad.texels = {quad.texels.x * size.x, quad.texels.y * size.y, quad.texels.width * size.x,
                   quad.texels.height * size.y};
    // A device may reckon the span of a turned pixel as the sum of its sides.
    const bool turned = quad.perX.y != 0 || quad.perY.x != 0;
    quad.span =
        turned ? std::max(std::abs(quad.perX.x) + std::abs(quad.perX.y), std::abs(quad.perY.x) + std::abs(quad.perY.y))
               : std::max(std::abs(quad.perX.x), std::abs(quad.perY.y));
    return quad;
}

Paints QuadPaints(const LaidQuad& quad, const Rect& box)
{
    const Rect inside = quad.place.Intersection(box).Intersection(quad.clip);
    if (inside.IsEmpty()) {
        return Paints::Nothing;
    }
    if (!quad.lookedInto) {
        return Paints::Some;
    }
    // Every pixel of the box is wholly inside it, and none is cut off by its clip.
    const bool holdsTheBox = quad.covers && inside == box;
    if (!quad.texture) {
        return holdsTheBox ? Paints::Everything : Paints::Some;
    }
    const Rect texels =
        AroundCorners(inside, [&](Vec2 pixel) { return quad.origin + quad.perX * pixel.x + quad.perY * pixel.y; });
    if (quad.texture->IsClearOver(texels, quad.span)) {
        return Paints::Nothing;
    }
    return holdsTheBox && quad.texture->IsOpaqueOver(texels, quad.span) ? Paints::Everything : Paints::Some;
}

namespace {

/// `texels` with each side moved in as far as the strip that it leaves behind is wholly clear, or empty where all of it
/// is.
Rect Tightened(const LaidQuad& quad, const Rect& texels)
{
    const auto clear = [&](const Rect& strip) { return quad.texture->IsClearOver(strip, quad.span); };
    if (clear(texels)) {
        return {};
    }
    Rect inked = texels;
    for (int side = 0; side < 4; ++side) {
        const auto strip = [&](float depth) {
            switch (side) {
            case 0:
                return Rect{inked.x, inked.y, depth, inked.height};
            case 1:
                return Rect{inked.Max().x - depth, inked.y, depth, inked.height};
            case 2:
                return Rect{inked.x, inked.y, inked.width, depth};
            default:
                return Rect{inked.x, inked.Max().y - depth, inked.width, depth};
            }
        };
        // A deeper strip holds a shallower, so the deepest clear one is found by halving.
        const float room = side < 2 ? inked.width : inked.height;
        float reached = 0;
        for (float step = std::exp2(std::ceil(std::log2(std::max(room, 1.0f)))); step >= 1; step /= 2) {
            if (reached + step < room && clear(strip(reached + step))) {
                reached += step;
            }
        }
        const Rect left = strip(reached);
        inked = side == 0   ? Rect::Between({left.Max().x, inked.y}, inked.Max())
                : side == 1 ? Rect::Between(inked.Min(), {left.x, inked.Max().y})
                : side == 2 ? Rect::Between({inked.x, left.Max().y}, inked.Max())
                            : Rect::Between(inked.Min(), {inked.Max().x, left.y});
    }
    return inked;
}

/// In texels: the strips looked at for a clear gap, each as wide as a square of the texture's map of clear squares.
constexpr float GapStrip = 8;
/// Of what is inked across: a gap narrower than this, such as between strokes of rain, is not split at, as each place
/// apart may become a box that costs calls of its own for little that it leaves out.
constexpr float SmallestGapShare = 0.25f;

/// The widest run of wholly clear strips across `texels`, from its start to its end along x (`axis` 0) or y.
std::pair<float, float> WidestGap(const LaidQuad& quad, const Rect& texels, int axis)
{
    const float from = axis == 0 ? texels.x : texels.y;
    const float to = axis == 0 ? texels.Max().x : texels.Max().y;
    std::pair<float, float> widest{from, from};
    float start = from;
    bool open = false;
    for (float at = from; at < to; at += GapStrip) {
        const float end = std::min(to, at + GapStrip);
        const Rect strip = axis == 0 ? Rect::Between({at, texels.y}, {end, texels.Max().y})
                                     : Rect::Between({texels.x, at}, {texels.Max().x, end});
        if (!quad.texture->IsClearOver(strip, quad.span)) {
            open = false;
            continue;
        }
        start = open ? start : at;
        open = true;
        if (end - start > widest.second - widest.first) {
            widest = {start, end};
        }
    }
    return widest;
}

/// Adds the inked parts of `texels`, split where a clear gap runs across them, to `into`; tells how many.
std::size_t AddInked(const LaidQuad& quad, const Rect& texels, std::span<Rect> into)
{
    const Rect inked = Tightened(quad, texels);
    if (inked.IsEmpty()) {
        return 0;
    }
    if (into.size() > 1) {
        const auto across = WidestGap(quad, inked, 0);
        const auto up = WidestGap(quad, inked, 1);
        const bool alongX = across.second - across.first >= up.second - up.first;
        const auto [gapStart, gapEnd] = alongX ? across : up;
        if (gapEnd - gapStart >= SmallestGapShare * (alongX ? inked.width : inked.height)) {
            const Rect before = alongX ? Rect::Between(inked.Min(), {gapStart, inked.Max().y})
                                       : Rect::Between(inked.Min(), {inked.Max().x, gapStart});
            const Rect after =
                alongX ? Rect::Between({gapEnd, inked.y}, inked.Max()) : Rect::Between({inked.x, gapEnd}, inked.Max());
            const std::size_t first = AddInked(quad, before, into.first(into.size() - 1));
            return first + AddInked(quad, after, into.subspan(first));
        }
    }
    into[0] = inked;
    return 1;
}

} // namespace

std::size_t InkMap::Hash::operator()(const Key& key) const
{
    std::size_t hash = key.revision;
    for (const float value : {key.texels.x, key.texels.y, key.texels.width, key.texels.height, key.span}) {
        hash = hash * 31 + std::hash<float>{}(value);
    }
    return hash;
}

std::size_t InkMap::Places(const LaidQuad& quad, std::span<Rect, MostPlaces> into)
{
    const float determinant = quad.perX.x * quad.perY.y - quad.perY.x * quad.perX.y;
    if (!quad.lookedInto || !quad.texture || determinant == 0) {
        into[0] = quad.place;
        return 1;
    }
    // Textures come and go, and each new picture has a revision of its own, so the oldest are let go now and then.
    constexpr std::size_t MostRemembered = 4096;
    if (found.size() > MostRemembered) {
        found.clear();
    }
    const Key key{quad.texture->Revision(), quad.texels, quad.span};
    auto known = found.find(key);
    if (known == found.end()) {
        Inked inked{};
        inked.count = AddInked(quad, quad.texels, inked.places);
        known = found.emplace(key, inked).first;
    }
    // Back to the window through the inverse of the texels' own mapping.
    const auto pixelAt = [&](Vec2 texel) {
        const Vec2 from = texel - quad.origin;
        return Vec2(from.x * quad.perY.y - from.y * quad.perY.x, from.y * quad.perX.x - from.x * quad.perX.y) /
               determinant;
    };
    const auto& [places, count] = known->second;
    for (std::size_t i = 0; i < count; ++i) {
        into[i] = AroundCorners(places[i], pixelAt).Intersection(quad.place);
    }
    return count;
}

Rect SolidPart(const Drawable& drawable)
{
    const GraphicMesh& mesh = *drawable.mesh;
    const Affine& toScreen = drawable.toScreen;
    if (drawable.material || drawable.tint.a < 1 || toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0 ||
        mesh.indices.size() % 6 != 0 || drawable.clip->RoundsOff(drawable.bounds)) {
        return {};
    }
    Rect largest;
    for (std::size_t first = 0; first < std::min(mesh.indices.size(), 6 * MostQuadsLookedInto); first += 6) {
        const auto quad = SolidQuad(drawable, first);
        if (quad && quad->width * quad->height > largest.width * largest.height) {
            largest = *quad;
        }
    }
    if (mesh.indices.size() == 6 * SlicesOfASprite && largest.width * largest.height >= SmallestGrown) {
        const Rect across = GrownIntoRims(drawable, largest, true);
        const Rect up = GrownIntoRims(drawable, largest, false);
        largest = across.width * across.height >= up.width * up.height ? across : up;
    }
    return largest.IsEmpty() ? Rect{} : largest.Intersection(drawable.clip->rect);
}

bool IsSolid(const Drawable& drawable)
{
    const GraphicMesh& mesh = *drawable.mesh;
    return !drawable.material && drawable.tint.a >= 1 && IsUprightQuad(mesh, drawable.toScreen) &&
           std::ranges::all_of(mesh.stretches, [](const auto& s) { return !s.texture || s.texture->IsOpaque(); }) &&
           std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; }) &&
           !drawable.clip->RoundsOff(drawable.bounds);
}

bool HidesTheScreen(const Drawable& drawable)
{
    if (!drawable.isSolid) {
        return false;
    }
    const Vec2 missing = Screen::Size() - drawable.bounds.Intersection(drawable.clip->rect).Size();
    return missing.x < CoverTolerance && missing.y < CoverTolerance;
}

} // namespace velmora
