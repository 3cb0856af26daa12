#pragma once

#include "foundations/collections/KyMaths.h"

#include <glm/ext/quaternion_float.hpp>

#include <vector>

namespace velmora {
class SceneObject;
}

/// Directions, turning and layout. Angles are degrees.
namespace velmora::Helper {

using KyMaths::Vec3;

Vec3 GetPointDistanceFromObject_new(float distance, Vec3 direction, Vec3 fromPoint);
/// The whole of `direction` counts as the first unit of the distance.
Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint);
/// `vectorP` turned clockwise, for angles up to 90. An angle of 360 is a quarter turn anticlockwise.
Vec3 GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart);
/// Also for the angles between 90 and 270.
Vec3 GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart);
/// Whether the short way about the y axis is that of the growing angle.
bool GetRotateDirection(glm::quat from, glm::quat to);

// Each turns the object's underside one frame's step towards its target.

void LookAtToDirection(Vec3 diretion, SceneObject& objLookAt, float speedLockAt);
void LookAtToDirectionAngleDetal(Vec3 diretion, SceneObject& objLookAt, float AngleDetal, float speedLockAt);
/// Takes the position's z for its height.
void LookAtToPosition(Vec3 position, SceneObject& objLookAt, float speedRotate);
void LookAtToPositionAngleDetal(Vec3 position, SceneObject& objLookAt, float AngleDetal, float speedRotate);

/// Cuts off after `Round` decimals.
float DecimalRounding(float Num, int Round);
/// The sizes of the rows for `numCount` items, top row first and widest in the middle.
std::vector<int> SetPos(int numCount, int MaxERow);

// Of the window, upright.

bool IsFourThreeAspect();
bool IsSixteenNineAspect();

int gcd(int a, int b);

} // namespace velmora::Helper
