#pragma once

/// Tags of scene objects.
namespace velmora::TagName {

inline constexpr char TARGET[] = "Target";

} // namespace velmora::TagName
