/*
 * Does the plane geometry behind the header's vectors, rectangles and affine maps, with zero
 * results where a length or a determinant is too small to divide by.
 */
#include "engine/Maths.h"

#include <glm/common.hpp>

#include <algorithm>

namespace velmora {

Vec2 Normalized(Vec2 v)
{
    constexpr float Shortest = 0.00001f;
    const float length = Length(v);
    return length > Shortest ? v / length : Vec2{0, 0};
}

float AngleBetween(Vec2 a, Vec2 b)
{
    const float lengths = Length(a) * Length(b);
    // Rounding can push the quotient just past 1, where `acos` gives NaN, hence the clamp.
    return lengths > 0 ? std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) / RadiansPerDegree : 0;
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 min = glm::max(Min(), other.Min());
    // Rectangles that miss each other give no negative size: spans 0 to 2 and 5 to 8 become 5 to
    // 5.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float sine = std::sin(degrees * RadiansPerDegree);
    const float cosine = std::cos(degrees * RadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    // Turns away infinite, NaN and subnormal determinants as well as zero.
    if (!std::isnormal(determinant)) {
        return {{0, 0}, {0, 0}, {0, 0}};
    }
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 center = *this * rect.Center();
    // Half the size of the image: a 4 by 2 rectangle turned by 90 degrees reaches 1 across and 2
    // up.
    const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
    return Rect::Between(center - reach, center + reach);
}

} // namespace velmora
