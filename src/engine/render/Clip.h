#pragma once

#include "engine/Maths.h"

namespace velmora {

/// What the screen's edges and the masks leave visible, in screen positions.
struct Clip {
    Rect rect;
    /// The innermost rounded mask, when `radius` is above 0.
    Rect rounded;
    float radius = 0;

    bool Contains(Vec2 screenPosition) const;
    /// Whether the rounded corners take anything from `bounds`.
    bool RoundsOff(const Rect& bounds) const;
};

} // namespace velmora
