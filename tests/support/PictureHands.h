#pragma once

#include "support/Player.h"

namespace velmora {

/// Lifts a piece straight up out of a picture level's strip, carries it so that it rides over `target`, rests and lets
/// go. The driver's pixels are the reference screen's.
void CarryFromStrip(Player& player, const SeenObject& piece, Vec2 target);

} // namespace velmora
