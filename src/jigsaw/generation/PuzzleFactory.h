#pragma once

#include "jigsaw/generation/PuzzleData.h"

#include <span>

/// Cuts a picture into interlocking pieces. Saved games hold no shapes, so the same input must always give the same
/// cut.
namespace velmora::PuzzleFactory {

PuzzleDataPackage ToPuzzleDataPackage(const PuzzleSettingsPackage& package);
std::shared_ptr<PuzzleData> FromPuzzleSettings(const PuzzleSettings& settings, int seed, std::string puzzleId);
/// Null without rows or columns. Without presets the pieces are squares.
std::shared_ptr<PuzzleData> FromEdgePresets(int rows, int columns, std::span<const Edge> edges, int seed,
                                            std::string puzzleId, std::string settingsId);

/// A preset laid on each side of the cell.
std::array<Edge, Polygon::EdgeCount> BuildEdgeRotations(Edge edge);
/// The step in the grid to the neighbour on that side.
Vec2i DirectionFromEdgeIndex(int side);
/// The opposite side.
int EdgeIndexInversed(int side);

} // namespace velmora::PuzzleFactory
