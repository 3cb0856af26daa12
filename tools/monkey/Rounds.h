#pragma once

#include "monkey/Monkey.h"

#include <string>

namespace velmora {

/// A long run: many rounds, each in a process of its own, since a process holds one game in its life.
struct RoundsPlan {
    /// The seed of the first round; the others count up from it. Its profile and adverts are not used.
    MonkeyRound first;
    int rounds = 0;
    int jobs = 1;
    /// This program, which plays each round.
    std::string program;
};

/// Round i has the seed first.seed + i, an advanced profile when i is odd, and no adverts when i is a multiple of
/// three less one. Prints a line for each round as it ends, with the end of the log of one that failed and how to
/// play it again. True when every round passed.
bool PlayRounds(const RoundsPlan& plan);

} // namespace velmora
