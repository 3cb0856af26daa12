#pragma once

#include "engine/Maths.h"

#include <glm/vec3.hpp>

#include <iterator>
#include <span>

/// A binary search, and small vector and dice helpers. The draws use the engine's shared generator.
namespace velmora::KyMaths {

using Vec3 = glm::vec3;

/// `predicate` is negative when the sought key lies before an element, positive when after, and 0 at it. Gives a
/// default-made element (null, in a list of pointers) when there is no match.
template <class List, class Predicate>
typename List::value_type BinarySearch(const List& source, Predicate predicate)
{
    std::ptrdiff_t low = 0;
    std::ptrdiff_t high = std::ssize(source) - 1;
    while (low <= high) {
        const auto middle = (low + high) / 2;
        const auto order = predicate(source[middle]);
        if (order == 0) {
            return source[middle];
        }
        if (order < 0) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return {};
}

constexpr Vec2 Vector3ToVector2(Vec3 target)
{
    return {target.x, target.y};
}

constexpr Vec3 Vector2ToVector3(Vec2 target, float z = 0)
{
    return {target.x, target.y, z};
}

Vec3 RandomVector3(Vec3 minimum, Vec3 maximum);
/// Turns by degrees about the z axis; the result's z is 0.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle);
/// Turns by degrees about z, then x, then y.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angle);
/// Wraps on overflow.
int Sum(std::span<const int> values);
/// From 1 to `sides`.
int RollADice(int sides);
/// True `percent` times in 100.
bool Chance(int percent);
/// Moves by `amount`, but not past `to`.
float Approach(float from, float to, float amount);

} // namespace velmora::KyMaths
