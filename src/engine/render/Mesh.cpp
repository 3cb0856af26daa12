#include "engine/render/Mesh.h"

#include <algorithm>

namespace velmora {

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back({rect.Min() + rect.Size() * corner, uv.Min() + uv.Size() * corner, color});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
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
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const auto& vertex : vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::Between(min, max);
}

} // namespace velmora
