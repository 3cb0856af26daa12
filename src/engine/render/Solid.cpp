#include "engine/render/Solid.h"

#include "engine/Screen.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace velmora {
namespace {

/// In reference pixels: what rounding may take from a graphic that is meant to fill the screen.
constexpr float CoverTolerance = 0.05f;

bool IsUprightQuad(const Mesh& mesh, const Affine& toScreen)
{
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6 || toScreen.xAxis.y != 0 || toScreen.yAxis.x != 0) {
        return false;
    }
    const auto at = [&](int corner) { return mesh.vertices[corner].position; };
    return at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y;
}

} // namespace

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
