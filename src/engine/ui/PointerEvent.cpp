/*
 * Converts a pointer's screen position to world coordinates through the camera.
 */
#include "engine/ui/PointerEvent.h"

#include "engine/Screen.h"

namespace velmora {

Vec2 PointerEvent::WorldPosition() const
{
    return Camera::ScreenToWorld(position);
}

} // namespace velmora
