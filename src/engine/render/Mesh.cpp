/*
 * Builds indexed triangles by appending, so that earlier vertices and indices keep their places,
 * and measures the box around the vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace velmora {

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color)
{
    // Grown first and written in place, as a text adds a quad for each glyph whenever it changes.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.resize(first + 4);
    Vertex* vertex = vertices.data() + first;
    // Each corner is a fraction of the rectangle, used alike for position and texture, so the two
    // stay matched.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertex->position = rect.Min() + rect.Size() * corner;
        vertex->uv = uv.Min() + uv.Size() * corner;
        vertex->color = color;
        ++vertex;
    }
    const std::size_t at = indices.size();
    indices.resize(at + 6);
    // Two triangles share the diagonal from lower left to upper right: in a mesh that had 4
    // vertices, the indices are 4, 5, 6 and 6, 7, 4.
    std::ranges::copy(std::initializer_list<std::uint32_t>{first, first + 1, first + 2, first + 2, first + 3, first},
                      indices.begin() + static_cast<std::ptrdiff_t>(at));
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

Rect Mesh::Bounds() const
{
    if (vertices.empty()) {
        return {};
    }
    // Starting from a real vertex rather than zero keeps the origin out of the bounds.
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const auto& vertex : vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::Between(min, max);
}

} // namespace velmora
