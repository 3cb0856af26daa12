#pragma once

#include "engine/Maths.h"

/// What the player sees, hears and feels as pieces find their places.
namespace velmora::PieceFeedback {

/// A burst of stars at a world position, when a jigsaw scene is playing.
void Star(Vec2 worldPosition);
void Click();
/// The fanfare of a finished puzzle.
void Win();
/// A short pulse, when the player allows them.
void Haptic();
/// Tells the player when the network is gone, if the game is set to.
void CheckInternet();

} // namespace velmora::PieceFeedback
