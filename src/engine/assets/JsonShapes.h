#pragma once

#include "engine/Maths.h"
#include "engine/assets/Json.h"

namespace velmora {

/// From `[x, y]`. What is missing reads as 0.
inline Vec2 ReadVec2(const Json& json)
{
    return {json[std::size_t{0}].AsFloat(), json[1].AsFloat()};
}

/// From `[x, y, width, height]`. What is missing reads as 0.
inline Rect ReadRect(const Json& json)
{
    return {json[std::size_t{0}].AsFloat(), json[1].AsFloat(), json[2].AsFloat(), json[3].AsFloat()};
}

inline Json ToJson(Vec2 point)
{
    return Json::Array{point.x, point.y};
}

inline Json ToJson(const Rect& rect)
{
    return Json::Array{rect.x, rect.y, rect.width, rect.height};
}

} // namespace velmora
