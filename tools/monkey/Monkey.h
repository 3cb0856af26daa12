#pragma once

#include "platform/Window.h"

#include <cstdint>
#include <optional>

namespace velmora {

/// One round of random play on a new game.
struct MonkeyRound {
    /// Both the monkey's choices and the game's own random generator follow it, so a round can be played again.
    std::uint32_t seed = 1;
    int actions = 1000;
    /// A player with some history, or a first start with the consent form still to answer.
    bool advanced = false;
    /// The game's house adverts, or none at all.
    bool adverts = true;
    std::optional<PixelSize> size;
    /// How many actions lie between two walks back to the home screen; the round also ends with one.
    int walkHomeEvery = 250;
    /// Prints each command as it is sent.
    bool trace = false;
};

/// Plays the round on the whole game in this process, which can hold only one game in its life. Every action is
/// followed by a check that no fault was counted, and every walk home must reach the home screen within a bounded
/// number of presses of back, close and escape. Prints what it did, or why it stopped; false when it failed.
bool PlayRound(const MonkeyRound& round);

} // namespace velmora
