#pragma once

#include "engine/ui/DrawOrder.h"

namespace velmora {

/// The object of the frontmost graphic that catches pointers at a screen position, or null. Masks cut, and a canvas
/// group that does not block lets the pointer through.
SceneObject* HitTest(Vec2 screenPosition);
/// For many tests of one unchanged scene.
SceneObject* HitTest(std::span<const DrawOrder::Entry> backToFront, Vec2 screenPosition);

} // namespace velmora
