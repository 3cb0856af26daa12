#pragma once

#include "jigsaw/generation/Edge.h"

#include <string>
#include <string_view>

namespace velmora {

struct SavedGameData;

namespace PuzzleTools {

/// Straight, from 0,0 to 1,0.
Edge FlatEdge();
void Move(Edge& edge, Vec2 offset);
/// About the origin, in degrees anticlockwise.
void Rotate(Edge& edge, float angle);
/// The same curve, travelled the other way.
void ReverseOrder(Edge& edge);

/// How many pieces lie on their cells.
int GetPieceDone(const SavedGameData& savedGame);
/// The same in percent, rounded down.
int GetProgress(const SavedGameData& savedGame, int columns, int rows);
/// The key of a saved game.
std::string CombineSettingsWithId(std::string_view settingsId, std::string_view puzzleId);

} // namespace PuzzleTools

} // namespace velmora
