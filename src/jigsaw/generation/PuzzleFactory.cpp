/*
 * Turns a grid size, a list of edge presets and a seed into one closed outline per cell. The entry
 * points lead to FromEdgePresets, which lets Cut do the work. Cut visits the sides in a shuffled
 * order: the first visit to a joint draws a preset, and the second copies the neighbour's edge, so
 * both pieces share one curve. One generator, made from the seed, serves the shuffle and the
 * draws, so an extra draw or another order would change the cuts under existing saves.
 */
#include "jigsaw/generation/PuzzleFactory.h"

#include "engine/Random.h"
#include "jigsaw/generation/PuzzleTools.h"
#include "platform/Log.h"

#include <chrono>
#include <numeric>

namespace velmora::PuzzleFactory {
namespace {

using Rotations = std::array<Edge, Polygon::EdgeCount>;

bool EdgeHaveNeighbour(const PuzzleData& puzzle, Vec2i location, int side)
{
    const Vec2i next = location + DirectionFromEdgeIndex(side);
    return next.x >= 0 && next.x < puzzle.columns && next.y >= 0 && next.y < puzzle.rows;
}

/// The neighbour's edge as seen from this piece, or a new preset if the joint has not been cut yet.
Edge InnerEdge(const PuzzleData& puzzle, Vec2i location, int side, const std::vector<Rotations>& presets,
               Random& random)
{
    const Vec2i step = DirectionFromEdgeIndex(side);
    const Vec2i next = location + step;
    // Empty points mean that the neighbour's side has not been visited yet. This is a copy, so the
    // changes below leave the neighbour as it is.
    Edge edge = puzzle.polygons[next.y * puzzle.columns + next.x][EdgeIndexInversed(side)];
    if (edge.points.empty()) {
        return presets[random.Range(0, int(presets.size()))][side];
    }
    // The neighbour's centre lies one step away: its left side at x -0.5 becomes x 0.5 seen from
    // here. Both outlines run clockwise and so pass the joint in opposite directions, hence the
    // reversal.
    PuzzleTools::Move(edge, Vec2(step));
    PuzzleTools::ReverseOrder(edge);
    return edge;
}

void Cut(PuzzleData& puzzle, std::span<const Edge> edges, Random random)
{
    const Rotations border = BuildEdgeRotations(PuzzleTools::FlatEdge());
    std::vector<Rotations> presets;
    for (const Edge& edge : edges) {
        presets.push_back(BuildEdgeRotations(edge));
    }
    if (presets.empty()) {
        presets.push_back(border);
    }

    // The piece that reaches a joint first gets the tab, so the order scatters tabs and blanks.
    puzzle.polygons.resize(std::size_t(puzzle.rows) * puzzle.columns);
    std::vector<int> sides(puzzle.polygons.size() * Polygon::EdgeCount);
    std::iota(sides.begin(), sides.end(), 0);
    random.Shuffle(sides);

    // A number holds a piece and a side: with 3 columns, 14 is side 2 (Down) of piece 3, at column
    // 0, row 1.
    for (const int item : sides) {
        const int piece = item / Polygon::EdgeCount;
        const int side = item % Polygon::EdgeCount;
        Polygon& polygon = puzzle.polygons[piece];
        polygon.location = {piece % puzzle.columns, piece / puzzle.columns};
        polygon[side] = EdgeHaveNeighbour(puzzle, polygon.location, side)
                            ? InnerEdge(puzzle, polygon.location, side, presets, random)
                            : border[side];
    }
}

} // namespace

PuzzleDataPackage ToPuzzleDataPackage(const PuzzleSettingsPackage& package)
{
    return {package.puzzleTexture, FromPuzzleSettings(package.puzzleSettings, package.seed, package.puzzleId)};
}

std::shared_ptr<PuzzleData> FromPuzzleSettings(const PuzzleSettings& settings, int seed, std::string puzzleId)
{
    return FromEdgePresets(settings.rows, settings.columns, settings.edgeOptions, seed, std::move(puzzleId),
                           settings.id);
}

std::shared_ptr<PuzzleData> FromEdgePresets(int rows, int columns, std::span<const Edge> edges, int seed,
                                            std::string puzzleId, std::string settingsId)
{
    // Checked before Cut, where a negative count would turn into a huge size.
    if (rows <= 0 || columns <= 0) {
        return nullptr;
    }
    const auto start = std::chrono::steady_clock::now();
    auto puzzle = std::make_shared<PuzzleData>(PuzzleData{
        .rows = rows, .columns = columns, .puzzleId = std::move(puzzleId), .settingsId = std::move(settingsId)});
    Cut(*puzzle, edges, Random(seed));
    Log::Info("Generated puzzle data from settings in {} ms",
              (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
    return puzzle;
}

Rotations BuildEdgeRotations(Edge edge)
{
    // The preset from 0,0 to 1,0 becomes the top side, from -0.5,0.5 to 0.5,0.5. Turning it by -90
    // degrees gives the right side, from 0.5,0.5 down to 0.5,-0.5, which starts where the top
    // ended.
    PuzzleTools::Move(edge, {-0.5f, 0.5f});
    Rotations rotations{edge, edge, edge, edge};
    for (int side = 1; side < Polygon::EdgeCount; ++side) {
        PuzzleTools::Rotate(rotations[side], -90.0f * float(side));
    }
    return rotations;
}

Vec2i DirectionFromEdgeIndex(int side)
{
    switch (PuzzlePieceDirection(side)) {
    case PuzzlePieceDirection::Up:
        return {0, 1};
    case PuzzlePieceDirection::Right:
        return {1, 0};
    case PuzzlePieceDirection::Down:
        return {0, -1};
    default:
        return {-1, 0};
    }
}

int EdgeIndexInversed(int side)
{
    // Up (0) pairs with Down (2), and Left (3) wraps round to Right (1).
    return (side + 2) % Polygon::EdgeCount;
}

} // namespace velmora::PuzzleFactory
