/*
 * Turns points about a pivot, and offers random draws, a sum and a clamped step.
 */
#include "foundations/collections/KyMaths.h"

#include "engine/Random.h"

#include <algorithm>
#include <numeric>

namespace velmora::KyMaths {
namespace {

/// Turns from the first axis towards the second.
void Turn(float& first, float& second, float degrees)
{
    const Vec2 turned = Affine::From({0, 0}, degrees, {1, 1}) * Vec2{first, second};
    first = turned.x;
    second = turned.y;
}

} // namespace

Vec3 RandomVector3(Vec3 minimum, Vec3 maximum)
{
    auto& random = Random::Shared();
    return {random.Range(minimum.x, maximum.x), random.Range(minimum.y, maximum.y), random.Range(minimum.z, maximum.z)};
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, float angle)
{
    return Vector2ToVector3(Vector3ToVector2(RotatePointAroundPivot(point, pivot, Vec3{0, 0, angle})));
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angle)
{
    Vec3 arm = point - pivot;
    // Each turn works on the arm as the one before left it, so the order matters: with 90 about z
    // and 90 about x, the arm (1, 0, 0) goes to (0, 1, 0) and then to (0, 0, 1).
    Turn(arm.x, arm.y, angle.z);
    Turn(arm.y, arm.z, angle.x);
    Turn(arm.z, arm.x, angle.y);
    return pivot + arm;
}

int Sum(std::span<const int> values)
{
    // The unsigned 0u makes the additions unsigned, where overflow wraps; in int it would be
    // undefined.
    return static_cast<int>(std::accumulate(values.begin(), values.end(), 0u));
}

int RollADice(int sides)
{
    return Random::Shared().Range(0, sides) + 1;
}

bool Chance(int percent)
{
    return Random::Shared().Range(0, 100) < percent;
}

float Approach(float from, float to, float amount)
{
    // From 5 to 3 by 4, the step gives 1 and max holds it at 3.
    return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

} // namespace velmora::KyMaths
