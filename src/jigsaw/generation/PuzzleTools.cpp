/*
 * Helpers that move, turn and reverse an edge in place, measure the progress of a save and form
 * its key.
 */
#include "jigsaw/generation/PuzzleTools.h"

#include "jigsaw/services/SavedGameData.h"

#include <algorithm>

namespace velmora::PuzzleTools {

Edge FlatEdge()
{
    return {.points = {{.position = {0, 0}}, {.position = {1, 0}}}, .segmentsLength = {1}};
}

void Move(Edge& edge, Vec2 offset)
{
    for (BezierPoint& point : edge.points) {
        point.position += offset;
    }
}

void Rotate(Edge& edge, float angle)
{
    for (BezierPoint& point : edge.points) {
        point.Rotate(angle);
    }
}

void ReverseOrder(Edge& edge)
{
    // Lengths belong to the gaps between points, so they turn round with them: 1, 2, 3 becomes 3,
    // 2, 1.
    std::ranges::reverse(edge.points);
    std::ranges::reverse(edge.segmentsLength);
    std::ranges::for_each(edge.points, &BezierPoint::FlipControlPoints);
}

int GetPieceDone(const SavedGameData& savedGame)
{
    return int(std::ranges::count(savedGame.data, PuzzlePieceState::Board, &PuzzlePieceSaveData::state));
}

int GetProgress(const SavedGameData& savedGame, int columns, int rows)
{
    // In whole numbers: with floats, 53 pieces of 100 round down to 52 percent.
    const int pieces = columns * rows;
    // The cap holds a save with more placed pieces than the grid has at 100, and an empty grid
    // gives 0 instead of a division by zero.
    return pieces > 0 ? std::min(GetPieceDone(savedGame), pieces) * 100 / pieces : 0;
}

std::string CombineSettingsWithId(std::string_view settingsId, std::string_view puzzleId)
{
    return std::string(puzzleId).append("-").append(settingsId);
}

} // namespace velmora::PuzzleTools
