#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>

namespace velmora {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec4 = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float RadiansPerDegree = Pi / 180;

constexpr float Clamp01(float value)
{
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// Not clamped, so that an overshooting ease overshoots.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

constexpr float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

inline float Length(Vec2 v)
{
    return std::sqrt(Dot(v, v));
}

inline float Distance(Vec2 a, Vec2 b)
{
    return Length(a - b);
}

/// The zero vector for one too short to have a direction.
Vec2 Normalized(Vec2 v);
/// From 0 to 180 degrees; 0 when either has no direction.
float AngleBetween(Vec2 a, Vec2 b);

/// A rectangle by its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// Touching edges do not overlap.
    constexpr bool Overlaps(const Rect& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    constexpr Rect Grown(Vec2 by) const { return {x - by.x, y - by.y, width + 2 * by.x, height + 2 * by.y}; }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A distance from each edge of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float by) { return {by, by, by, by}; }

    bool operator==(const Insets&) const = default;
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(unsigned red, unsigned green, unsigned blue, unsigned alpha = 255)
    {
        return {float(red) / 255, float(green) / 255, float(blue) / 255, float(alpha) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float by) const { return {r * by, g * by, b * by, a * by}; }

    bool operator==(const Color&) const = default;
};

/// A map of the plane: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    constexpr Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that has collapsed (a scale of 0) has no inverse, and gives one that sends everything to 0,0.
    Affine Inverse() const;
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

} // namespace velmora
