/*
 * Turns clock readings into limited frame lengths and scaled game time, which `TakeFixedStep` then
 * follows in equal steps.
 */
#include "engine/Time.h"

#include <algorithm>

namespace velmora::Time {
namespace {

constexpr double LongestFrame = 1.0 / 3;

double now = 0;
double realNow = 0;
double fixedNow = 0;
float delta = 0;
float unscaledDelta = 0;
float scale = 1;
std::int64_t frame = 0;

} // namespace

double Now()
{
    return now;
}

float Delta()
{
    return delta;
}

double RealNow()
{
    return realNow;
}

float UnscaledDelta()
{
    return unscaledDelta;
}

std::int64_t Frame()
{
    return frame;
}

float Scale()
{
    return scale;
}

void SetScale(float value)
{
    scale = std::max(value, 0.0f);
}

void BeginFrame(double clockSeconds)
{
    // A gap of 5 seconds counts as a third of one, and a clock that goes back counts as 0.
    const double length = std::clamp(clockSeconds - realNow, 0.0, LongestFrame);
    realNow = clockSeconds;
    now += length * scale;
    unscaledDelta = static_cast<float>(length);
    delta = unscaledDelta * scale;
    ++frame;
}

bool TakeFixedStep()
{
    if (fixedNow + FixedDelta > now) {
        return false;
    }
    // With `now` 0.05 ahead, two steps are due and the rest waits.
    fixedNow += FixedDelta;
    return true;
}

} // namespace velmora::Time
