#include "engine/render/Clip.h"

#include <algorithm>

namespace velmora {

namespace {

/// Whether a point that is `distance` from the middle of the rounded mask, on each axis, lies beyond a corner.
bool IsPastCorner(const Clip& clip, Vec2 distance)
{
    const Vec2 past = distance - (clip.rounded.Size() / 2.0f - clip.radius);
    return clip.radius > 0 && past.x > 0 && past.y > 0 && Length(past) > clip.radius;
}

Vec2 Absolute(Vec2 v)
{
    return {std::abs(v.x), std::abs(v.y)};
}

} // namespace

bool Clip::Contains(Vec2 screenPosition) const
{
    return rect.Contains(screenPosition) && !IsPastCorner(*this, Absolute(screenPosition - rounded.Center()));
}

bool Clip::RoundsOff(const Rect& bounds) const
{
    return IsPastCorner(*this, Absolute(bounds.Center() - rounded.Center()) + bounds.Size() / 2.0f);
}

} // namespace velmora
