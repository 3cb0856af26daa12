#pragma once

#include "support/Player.h"

#include <map>

namespace velmora {

/// A jigsaw cell, as the driver names its piece: "PuzzlePiece: column:row".
struct Cell {
    int column;
    int row;
    auto operator<=>(const Cell&) const = default;
};

/// The board's pieces in sight, by the cell where each belongs.
std::map<Cell, SeenObject> JigsawPieces(Player& player);
/// The middle of a cell of a square board of `side` cells, in the driver's pixels.
Vec2 CellCentre(const Rect& board, int side, Cell cell);
/// Moves a held pointer in even steps and lets go; without `press` the pointer is down already.
void Slide(Player& player, Vec2 from, Vec2 to, int steps = 8, double rest = 0.4, bool press = true);

} // namespace velmora
