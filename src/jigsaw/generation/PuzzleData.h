#pragma once

#include "jigsaw/generation/Edge.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class Texture;

/// A side of a piece, or the way a piece is turned. Saved games hold these numbers.
enum class PuzzlePieceDirection { Up, Right, Down, Left };

/// A piece's outline, clockwise around the centre of its cell, which is a unit square with y up.
struct Polygon {
    static constexpr int EdgeCount = 4;

    /// Column and row, from the lower left.
    Vec2i location{0, 0};
    /// In the order of `PuzzlePieceDirection`.
    std::array<Edge, EdgeCount> edges;

    Edge& operator[](int side) { return edges.at(side); }
    const Edge& operator[](int side) const { return edges.at(side); }
    bool operator==(const Polygon&) const = default;
};

/// A picture's cut.
struct PuzzleData {
    /// Row by row from the bottom, left to right.
    std::vector<Polygon> polygons;
    int rows = 0;
    int columns = 0;
    std::string puzzleId;
    std::string settingsId;
};

struct PuzzleDataPackage {
    std::shared_ptr<Texture> puzzleTexture;
    /// Null when the size has no rows or columns.
    std::shared_ptr<const PuzzleData> puzzleData;
};

/// One size in which a puzzle can be played.
struct PuzzleSettings {
    std::string id;
    int rows = 2;
    int columns = 2;
    /// The presets from which inner edges are drawn. Each runs from 0,0 to 1,0.
    std::vector<Edge> edgeOptions;
};

struct PuzzleSettingsPackage {
    std::shared_ptr<Texture> puzzleTexture;
    PuzzleSettings puzzleSettings;
    int seed = 0;
    std::string puzzleId;
};

} // namespace velmora
