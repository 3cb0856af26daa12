/*
 * Shapes progress in two ways: by named eases, looked up in one table, and by curves through keys
 * with slopes. Most eases are built from a few starting curves, which `Out` and `InOut` mirror.
 */
#include "engine/animation/Ease.h"

#include "engine/Maths.h"

#include <algorithm>

namespace velmora {
namespace {

using Curve = float (*)(float);

float Line(float t)
{
    return t;
}

float Sine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

float Circ(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t)
{
    constexpr float Overshoot = 1.70158f;
    // Dips below 0 before it rises: at 0.5 it gives about -0.088.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Elastic(float t)
{
    // Already an easing out, so the table uses it without `Out`. At 1 it is slightly off, which
    // `Evaluate` hides by answering the ends itself.
    return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * 2 * Pi / 3) + 1;
}

float Bounce(float t)
{
    const float x = t * 2.75f;
    // Each depth is the square of half the arc's width, so every arc starts and ends at 1. The
    // first one spans 1 to 2 and falls to 0.75 at 1.5.
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    return x < 1 ? x * x : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float Hold(float)
{
    return 0;
}

template <Curve In>
float Out(float t)
{
    // With `Quad`, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t)
{
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Entry {
    std::string_view name;
    Curve curve;
};

// In the order of `Ease`.
constexpr Entry Eases[] = {
    {"linear", Line},           {"inSine", Sine},
    {"outSine", Out<Sine>},     {"inOutSine", InOut<Sine>},
    {"inQuad", Quad},           {"outQuad", Out<Quad>},
    {"inOutQuad", InOut<Quad>}, {"inCubic", Cubic},
    {"outCubic", Out<Cubic>},   {"inOutCubic", InOut<Cubic>},
    {"inCirc", Circ},           {"outCirc", Out<Circ>},
    {"inBack", Back},           {"outBack", Out<Back>},
    {"inOutBack", InOut<Back>}, {"outElastic", Elastic},
    {"outBounce", Bounce},      {"step", Hold},
};
// This checks the count, not the order. A swapped pair would still compile, yet `Evaluate` and
// `EaseNamed` both rely on the position.
static_assert(std::size(Eases) == static_cast<std::size_t>(Ease::Step) + 1);

} // namespace

float Evaluate(Ease ease, float t)
{
    // The curves see only what lies between 0 and 1, so `Circ` never takes the root of a negative
    // number and `Hold` still ends at 1.
    return t <= 0 || t >= 1 ? Clamp01(t) : Eases[static_cast<int>(ease)].curve(t);
}

std::optional<Ease> EaseNamed(std::string_view name)
{
    const auto* found = std::ranges::find(Eases, name, &Entry::name);
    return found == std::end(Eases) ? std::nullopt : std::optional(static_cast<Ease>(found - Eases));
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // Slopes are left at 0, so the curve is flat at both keys.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty()) {
        return 0;
    }
    // The key found is later than `time` and the one before it is not, so `span` is above 0 even
    // where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& last = *(next - 1);
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Adds what the slopes contribute; it is 0 at both keys. On a line from 0 to 1 over 2 seconds,
    // at a quarter, 0.15625 from the blend and 0.09375 from here make 0.25.
    const float bend = span * t * (1 - t) * (last.outSlope * (1 - t) - next->inSlope * t);
    return Lerp(last.value, next->value, t * t * (3 - 2 * t)) + bend;
}

} // namespace velmora
