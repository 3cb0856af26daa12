#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    /// Stays at the start until the very end.
    Step,
};

/// Maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);
/// From a name such as "outBack".
std::optional<Ease> EaseNamed(std::string_view name);

/// A smooth curve through keys in the order of their times. It holds its end values beyond them.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    std::vector<Key> keys;
};

} // namespace velmora
