#pragma once

#include "engine/Maths.h"

#include <cstdint>
#include <vector>

namespace velmora {

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color;
    /// For materials' own use.
    Vec4 uv1{0, 0, 0, 0};
    Vec4 uv2{0, 0, 0, 0};
};

/// The texture coordinates of a whole texture.
inline constexpr Rect WholeTexture{0, 0, 1, 1};

/// The part of `whole` that `fraction` marks out, from 0,0 at its lower left corner to 1,1.
constexpr Rect PartOf(const Rect& whole, const Rect& fraction)
{
    return Rect::Between(whole.Min() + whole.Size() * fraction.Min(), whole.Min() + whole.Size() * fraction.Max());
}

/// Triangles, of either winding.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Its vertices are the lower left, upper left, upper right and lower right corner, in that order.
    void AddQuad(const Rect& rect, const Rect& uv = WholeTexture, Color color = Color::White());
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    Rect Bounds() const;
};

} // namespace velmora
