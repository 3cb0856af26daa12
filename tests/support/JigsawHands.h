#pragma once

#include "support/Player.h"

#include <map>
#include <string_view>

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

/// By way of the home screen's jigsaw tab, opens that jigsaw and waits until its board can be played.
void OpenJigsaw(Player& player, std::string_view cell = "Jigsaw 1");
/// Drags the first piece of the tray that is wholly in sight in a window 540 pixels wide onto the middle of the board,
/// where it rides `lift` pixels above the finger. False when no such piece is there.
bool PullFromTray(Player& player, float lift);

} // namespace velmora
