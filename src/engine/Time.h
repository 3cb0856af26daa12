#pragma once

#include <cstdint>

/// The frame's clock. Its readings stay the same throughout a frame.
namespace velmora::Time {

inline constexpr float FixedDelta = 0.02f;

/// Seconds of game time since the start. Game time follows the time scale, and a long pause counts as a short frame.
double Now();
float Delta();
/// Seconds since the start, whatever the time scale, pauses included.
double RealNow();
/// The frame's length whatever the time scale; a long pause counts as a short frame here too.
float UnscaledDelta();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// Begins a frame at a reading of the device's clock. Only the frame loop calls this.
void BeginFrame(double clockSeconds);
/// Whether a fixed step is due; takes it if so.
bool TakeFixedStep();

} // namespace velmora::Time
