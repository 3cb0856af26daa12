#pragma once

#include <random>

namespace velmora {

/// Gives the player of a new game some history before its first frame: picture levels won, the first chapter told and
/// the next one begun, story pieces in hand, boosters, and a finished and a half-done jigsaw. How much of each comes
/// from `random`. Needs the device, and no game code may have run yet.
void WriteAdvancedProfile(std::mt19937& random);

} // namespace velmora
