#pragma once

#include "engine/Maths.h"

/// Named colours, for the log. Those of the screens are in the theme.
namespace velmora::ColorDefine {

inline constexpr Color Brown{0.52f, 0.24f, 0.13f, 1};
inline constexpr Color Lima{0.506f, 0.69f, 0.118f, 1};
inline constexpr Color Emerald{0.275f, 0.8f, 0.384f, 1};
inline constexpr Color Purple{0.384f, 0.275f, 0.8f, 1};
inline constexpr Color HoiDo{0.945f, 0.224f, 0.239f, 1};
inline constexpr Color KhaDo{0.961f, 0.098f, 0.118f, 1};
inline constexpr Color DoDen{0.333f, 0, 0.008f, 1};

} // namespace velmora::ColorDefine
