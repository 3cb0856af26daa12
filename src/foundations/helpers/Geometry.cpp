#include "foundations/helpers/Geometry.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"

#include <glm/geometric.hpp>

#include <stdexcept>
#include <utility>

namespace velmora::Helper {

namespace {

constexpr float ShortestDirection = 0.00001f;
constexpr int FirstRowSize = 5;

Vec3 Norm(Vec3 v)
{
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : Vec3(0);
}

Vec3 Clockwise(Vec3 v)
{
    return {v.y, -v.x, 0};
}

float Degrees(float y, float x)
{
    return std::atan2(y, x) / RadiansPerDegree;
}

float Yaw(glm::quat q)
{
    return Degrees(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
}

Vec3 Turned(Vec3 vector, float angle, Vec3 start, bool reachesBehind)
{
    if (angle == 0 || angle == 180) {
        return angle == 0 ? vector : -vector;
    }
    if (angle == 90 || angle == 360) {
        return Norm(Clockwise(angle == 90 ? vector : -vector));
    }
    const float turn = std::abs(angle > 360 ? angle - 360 : angle);
    if (reachesBehind && turn > 90 && turn < 270) {
        vector = -vector;
    }
    const Vec3 ahead = GetPointDistanceFromObject(1, vector, start);
    return Norm(GetPointDistanceFromObject(std::tan(turn * Pi / 180), Clockwise(vector), ahead) - start);
}

void SpreadOver(std::vector<int>& rows, int rest, int widest)
{
    while (rest > 0) {
        const int first = std::min(rest, FirstRowSize);
        rows.insert(rows.begin(), first);
        rest -= first;
        for (std::size_t row = 1; rest > 0 && row < rows.size() && rows[row] < widest; ++row, --rest) {
            ++rows[row];
        }
    }
}

/// One half of a layout, widest row last.
std::vector<int> PosHandle(int numCount, int MaxERow)
{
    std::vector<int> rows;
    for (int size = FirstRowSize; numCount >= size; size = std::min(size + 1, MaxERow)) {
        rows.push_back(size);
        numCount -= size;
    }
    if (!rows.empty() && numCount >= rows.back()) {
        rows.push_back(numCount);
    } else {
        SpreadOver(rows, numCount, MaxERow);
    }
    return rows;
}

bool HasAspect(Vec2i aspect)
{
    const Vec2i size = Screen::WindowSize();
    const int divisor = gcd(size.x, size.y);
    return divisor != 0 && size / divisor == aspect;
}

} // namespace

Vec3 GetPointDistanceFromObject_new(float distance, Vec3 direction, Vec3 fromPoint)
{
    return fromPoint + Norm(direction) * distance;
}

Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint)
{
    return GetPointDistanceFromObject_new(distance - 1, direction, fromPoint + direction);
}

Vec3 GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart)
{
    return Turned(vectorP, angle, positionStart, false);
}

Vec3 GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart)
{
    return Turned(vectorP, angle, positionStart, true);
}

bool GetRotateDirection(glm::quat from, glm::quat to)
{
    return std::fmod(Yaw(to) - Yaw(from) + 360, 360.0f) <= 180;
}

void LookAtToDirection(Vec3 diretion, SceneObject& objLookAt, float speedLockAt)
{
    LookAtToDirectionAngleDetal(diretion, objLookAt, 0, speedLockAt);
}

void LookAtToDirectionAngleDetal(Vec3 diretion, SceneObject& objLookAt, float AngleDetal, float speedLockAt)
{
    float turn = Degrees(diretion.y, diretion.x) + 90 + AngleDetal;
    for (const auto* object = &objLookAt; object; object = object->Parent()) {
        turn -= object->Rotation();
    }
    objLookAt.SetRotation(objLookAt.Rotation() + std::remainder(turn, 360.0f) * Clamp01(Time::Delta() * speedLockAt));
}

void LookAtToPosition(Vec3 position, SceneObject& objLookAt, float speedRotate)
{
    LookAtToDirection({position.x - objLookAt.WorldPosition().x, position.z, 0}, objLookAt, speedRotate);
}

void LookAtToPositionAngleDetal(Vec3 position, SceneObject& objLookAt, float AngleDetal, float speedRotate)
{
    LookAtToDirectionAngleDetal(position - Vec3(objLookAt.WorldPosition(), 0), objLookAt, AngleDetal, speedRotate);
}

float DecimalRounding(float Num, int Round)
{
    const double power = std::pow(10.0, Round);
    return static_cast<float>(std::trunc(static_cast<double>(Num) * power)) / static_cast<float>(power);
}

std::vector<int> SetPos(int numCount, int MaxERow)
{
    static const std::vector<std::vector<int>> fixed{
        {}, {1}, {2}, {1, 2}, {2, 2}, {1, 2, 2}, {1, 2, 2, 1}, {1, 2, 2, 2}, {1, 2, 3, 2}, {1, 2, 3, 3}, {2, 3, 3, 2}};
    if (numCount < std::ssize(fixed)) {
        return fixed[std::max(numCount, 0)];
    }
    if (MaxERow < 1) {
        throw std::invalid_argument("A row must hold at least one item");
    }
    auto rows = PosHandle(numCount / 2, MaxERow);
    const auto bottom = PosHandle(numCount - numCount / 2, MaxERow);
    rows.insert(rows.end(), bottom.rbegin(), bottom.rend());
    return rows;
}

bool IsFourThreeAspect()
{
    return HasAspect({3, 4});
}

bool IsSixteenNineAspect()
{
    return HasAspect({9, 16});
}

int gcd(int a, int b)
{
    while (b != 0) {
        a = std::exchange(b, a % b);
    }
    return a;
}

} // namespace velmora::Helper
