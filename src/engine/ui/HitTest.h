#pragma once

#include "engine/Maths.h"

namespace velmora {

class SceneObject;

/// The object of the frontmost graphic that catches pointers at a screen position, or null. Masks cut, and a canvas
/// group that does not block lets the pointer through.
SceneObject* HitTest(Vec2 screenPosition);

} // namespace velmora
