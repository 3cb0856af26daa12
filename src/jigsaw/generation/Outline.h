#pragma once

#include "jigsaw/generation/Edge.h"

#include <cstdint>
#include <span>
#include <vector>

/// From curves to triangles. Outlines are closed and run clockwise, with y up.
namespace velmora::Outline {

constexpr float CrossFloat2(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// For a clockwise triangle. A point on a side is not inside.
constexpr bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c)
{
    return CrossFloat2(b - a, p - a) < 0 && CrossFloat2(c - b, p - b) < 0 && CrossFloat2(a - c, p - c) < 0;
}

/// Up to `maxPoints` points along the edge, both ends among them. Nearly straight runs keep only their ends.
std::vector<Vec2> SampleEdge(const Edge& edge, int maxPoints);
/// Moves each corner outward along its bisector.
std::vector<Vec2> Inflate(std::span<const Vec2> outline, float distance);
/// Three indices for each clockwise triangle. An outline that crosses itself may be left with gaps.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

} // namespace velmora::Outline
