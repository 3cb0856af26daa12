#pragma once

#include "support/Player.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A finger on a picture level, through the driver. Positions are the driver's: the reference screen's pixels.

namespace velmora {

/// How a finger carries a piece out of the strip: in how many moves it lifts the piece and then carries it, how long
/// it rests over the target before letting go, and how long it waits after.
struct Carrying {
    int liftMoves = 4;
    int carryMoves = 8;
    double rest = 0.4;
    double after = 0.6;
};

/// A slower hand, for tests that look at what each placed piece brings.
inline constexpr Carrying Unhurried{.liftMoves = 6, .carryMoves = 12, .rest = 0.6, .after = 0.8};

/// Lifts a piece straight up out of the strip, carries it so that it rides over `target`, rests and lets go.
void CarryFromStrip(Player& player, const SeenObject& piece, Vec2 target, const Carrying& how = {});

/// Opens a level from the pictures list and waits until its pieces can be played.
void OpenLevel(Player& player, std::string_view cell = "Level 1");

/// Every piece of the strip, in the strip's order, in sight or not.
std::vector<SeenObject> StripPieces(Player& player);
/// The pieces of the strip that do not reach past the right edge of the screen.
std::vector<SeenObject> StripPiecesInSight(Player& player);

/// Carries the first piece of `StripPiecesInSight` whose post is open onto that post, and names it; empty when there
/// is none.
std::string PlaceOneFromStrip(Player& player, const Carrying& how = {});

/// The first piece of `strip` that a finger can reach, well inside the screen, whose post is open, with the middle of
/// that post.
std::optional<std::pair<SeenObject, Vec2>> ReachableWithOpenPost(Player& player, const std::vector<SeenObject>& strip);

/// The pieces of `strip` by name, each marked "(open)" whose post is open: what a failure shows.
std::string DescribeStrip(Player& player, const std::vector<SeenObject>& strip);

} // namespace velmora
