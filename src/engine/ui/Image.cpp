/*
 * Builds an image's mesh from its sprite, mode and fill. `BuildMesh` first settles the rectangle
 * and the texture area, then hands them to one helper: a sector for a partial radial fill, nine
 * slices, tiles, or a single quad. Linear fills cut the rectangle through `FilledFraction`, in
 * fractions of the whole. Slices and tiles are measured in sprite units times `detailScale`, so
 * they keep their size when the rectangle grows.
 */
#include "engine/ui/Image.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

using Fill = Image::Fill;

/// Keeps a tiny tile from making a huge mesh.
constexpr float MostTilesAcross = 256;
/// A slice squeezed further would be read from a blurred mipmap, so it is cropped instead.
constexpr float MostSqueeze = 1.5f;

// Gives a rectangle of the wanted size with the same centre; a smaller size crops, since the
// growth is then negative.
Rect AroundMiddle(const Rect& rect, Vec2 size)
{
    return rect.Grown((size - rect.Size()) / 2.0f);
}

Vec2 BorderSize(const Insets& border)
{
    return {border.left + border.right, border.bottom + border.top};
}

bool IsRadial(Fill fill)
{
    return fill == Fill::Clockwise || fill == Fill::Anticlockwise;
}

Rect FilledFraction(Fill fill, float amount)
{
    switch (fill) {
    case Fill::Leftwards:
        return {1 - amount, 0, amount, 1};
    case Fill::Upwards:
        return {0, 0, 1, amount};
    case Fill::Downwards:
        return {0, 1 - amount, 1, amount};
    // Radial fills land here too, but their result is used only once they are full, when it is the
    // whole rectangle.
    default:
        return {0, 0, amount, 1};
    }
}

/// How far a border must shrink to fit a size.
float BorderScale(const Sprite& sprite, Vec2 size, float wanted)
{
    const Vec2 border = BorderSize(sprite.border);
    // Borders of 20 and 20 in a width of 30 give 0.75. A side without borders sets no limit and is
    // not divided by. One scale serves both axes, so corners keep their proportions.
    return std::min({wanted, border.x > 0 ? size.x / border.x : wanted, border.y > 0 ? size.y / border.y : wanted});
}

/// The part of `rect` that a bar takes, which is never less than its two ends.
Rect BarRect(const Rect& rect, Vec2 ends, Fill fill, float amount)
{
    const Vec2 least = ends / rect.Size();
    const bool upright = fill == Fill::Upwards || fill == Fill::Downwards;
    // A bar 100 wide with ends of 20 in all stays 20 wide at an amount of 0.1, so its ends are not
    // squashed.
    return PartOf(rect, FilledFraction(fill, std::max(amount, upright ? least.y : least.x)));
}

void AddSlices(Mesh& mesh, const Rect& rect, const Sprite& sprite, float scale)
{
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    const auto cuts = [&](const Rect& of, Vec2 unit) {
        // Four cut points make three bands on each axis. The same cuts are applied to the place
        // and to the texture, so equal indices match.
        return std::array{of.Min(), of.Min() + low * unit, of.Max() - high * unit, of.Max()};
    };
    const auto places = cuts(rect, Vec2(scale));
    const auto uvs = cuts(sprite.uv, sprite.uv.Size() / sprite.size);
    const Vec2 uvPerUnit = sprite.uv.Size() / (sprite.size * scale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const auto& at) {
                return Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            const Rect place = slice(places);
            const Rect uv = slice(uvs);
            // At scale 1, a middle of 60 sprite units drawn 30 wide may show 45 at most, so the
            // central 45 are used. Slices that are stretched keep their whole texture area.
            const Vec2 most = place.Size() * uvPerUnit * MostSqueeze;
            // Borders of zero, or ones that use up the whole size, leave empty bands, which get no
            // quad.
            if (!place.IsEmpty()) {
                mesh.AddQuad(place, AroundMiddle(uv, {std::min(uv.width, most.x), std::min(uv.height, most.y)}));
            }
        }
    }
}

void AddTiles(Mesh& mesh, const Rect& rect, const Rect& uv, Vec2 tile)
{
    // Enlarges the tiles when there would be too many: a width of 1000 with tiles of 1 gets tiles
    // of about 3.9, which makes 256.
    tile = {std::max(tile.x, rect.width / MostTilesAcross), std::max(tile.y, rect.height / MostTilesAcross)};
    const Vec2i count(std::ceil(rect.width / tile.x), std::ceil(rect.height / tile.y));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = rect.Min() + tile * Vec2(column, row);
            const Rect piece = Rect::Between(corner, corner + tile).Intersection(rect);
            // The last tiles are cut, not squeezed: 250 wide with tiles of 100 ends in a piece of
            // 50, which shows the first half of the texture.
            mesh.AddQuad(piece, PartOf(uv, Rect::Between({0, 0}, piece.Size() / tile)));
        }
    }
}

/// A fan from the middle, in eighths of a turn so that each triangle's far side lies on one edge.
void AddSector(Mesh& mesh, const Rect& rect, const Rect& uv, float amount, bool clockwise)
{
    const auto vertexAt = [&](Vec2 fromMiddle) {
        return Vertex{rect.Center() + rect.Size() * fromMiddle, uv.Center() + uv.Size() * fromMiddle};
    };
    const auto onEdge = [&](float turns) {
        const Vec2 way(std::sin(turns * 2 * Pi) * (clockwise ? 1.0f : -1.0f), std::cos(turns * 2 * Pi));
        // Dividing by twice the larger part moves the direction onto the edge of a unit square
        // around the middle: an eighth of a turn ends at (0.5, 0.5), a corner. Zero turns points
        // straight up.
        return vertexAt(way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };
    constexpr float Eighth = 0.125f;
    // An amount of 0.3 makes three triangles, up to 0.125, 0.25 and 0.3.
    for (int i = 0; float(i) * Eighth < amount; ++i) {
        mesh.AddTriangle(vertexAt({0, 0}), onEdge(float(i) * Eighth), onEdge(std::min(float(i + 1) * Eighth, amount)));
    }
}

} // namespace

// The mode reads the member, because the parameter has been moved from by then; `sprite` must
// therefore be declared before `mode`.
Image::Image(Sprite sprite, Color color)
    : sprite(std::move(sprite)), mode(this->sprite.border == Insets() ? Mode::Simple : Mode::Sliced)
{
    SetColor(color);
}

Image::Image(Color color) : Image(Sprite(), color) {}

void Image::SetSprite(Sprite value)
{
    if (Change(sprite, std::move(value))) {
        onPreferredSizeChanged();
    }
}

void Image::SetNativeSize()
{
    if (sprite) {
        Object().SetSize(sprite.size);
    }
}

Vec2 Image::PreferredSize(float /*width*/) const
{
    // A sliced image asks only for its borders, as its middle can shrink to nothing.
    return mode == Mode::Sliced ? BorderSize(sprite.border) * detailScale : sprite.size;
}

void Image::BuildMesh(GraphicMesh& mesh)
{
    Rect rect = Object().LocalRect();
    if (rect.IsEmpty() || fillAmount <= 0) {
        return;
    }
    mesh.Use(sprite.texture);
    Rect uv = sprite.uv;
    // The other modes divide by the sprite's size, so a sprite without one, as for a plain colour,
    // is drawn as a simple quad.
    const Mode shape = sprite.size.x > 0 && sprite.size.y > 0 ? mode : Mode::Simple;
    if (shape == Mode::PreserveAspect) {
        rect = AroundMiddle(rect, sprite.size * std::min(rect.width / sprite.size.x, rect.height / sprite.size.y));
    } else if (shape == Mode::Cover) {
        const Vec2 stretch = rect.Size() / sprite.size;
        // For a square sprite in a 200 by 100 rectangle the stretch is in the ratio 2 to 1, so the
        // full width and the middle half of the height are shown.
        uv = AroundMiddle(uv, uv.Size() * stretch / std::max(stretch.x, stretch.y));
    }

    const Rect filled = FilledFraction(fill, fillAmount);
    // A full radial fill goes on to the branches below and so keeps its slices or tiles; a partial
    // one spreads the texture plainly over the rectangle.
    if (IsRadial(fill) && fillAmount < 1) {
        AddSector(mesh, rect, uv, fillAmount, fill == Fill::Clockwise);
    } else if (shape == Mode::Sliced) {
        const float scale = BorderScale(sprite, rect.Size(), detailScale);
        AddSlices(mesh, BarRect(rect, BorderSize(sprite.border) * scale, fill, fillAmount), sprite, scale);
    } else if (shape == Mode::Tiled) {
        AddTiles(mesh, PartOf(rect, filled), uv, sprite.size * detailScale);
    } else {
        // Cutting the place and the texture by the same fraction uncovers the picture instead of
        // squeezing it.
        mesh.AddQuad(PartOf(rect, filled), PartOf(uv, filled));
    }
}

} // namespace velmora
