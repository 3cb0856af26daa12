#include "engine/render/Solid.h"

#include "engine/Screen.h"
#include "engine/ui/Graphic.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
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

/// Whether the quad of `mesh` whose six indices start at `first` is drawn opaquely, and where, in screen positions.
std::optional<Rect> SolidQuad(const Drawable& drawable, std::size_t first)
{
    const GraphicMesh& mesh = *drawable.mesh;
    const std::uint32_t corner = mesh.indices[first];
    // Split along either diagonal: a sprite's way, or a fan of a skeleton's shape.
    const std::array<std::uint32_t, 6> sprite{corner, corner + 1, corner + 2, corner + 2, corner + 3, corner};
    const std::array<std::uint32_t, 6> fan{corner, corner + 1, corner + 2, corner, corner + 2, corner + 3};
    if (corner + 3 >= mesh.vertices.size() || (!std::equal(sprite.begin(), sprite.end(), &mesh.indices[first]) &&
                                               !std::equal(fan.begin(), fan.end(), &mesh.indices[first]))) {
        return std::nullopt;
    }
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
    const auto stretch = std::ranges::find_if(mesh.stretches | std::views::reverse,
                                              [&](const auto& s) { return s.firstIndex <= first; });
    const Texture* texture = stretch == mesh.stretches.rend() ? nullptr : stretch->texture.get();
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

} // namespace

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
