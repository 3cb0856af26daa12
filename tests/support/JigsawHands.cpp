/*
 * Plays jigsaws through the driver: it opens one from the home screen, reads the pieces from the
 * object tree and moves them with the pointer. Cells are read from object names and turned into
 * positions by CellCentre.
 */
#include "support/JigsawHands.h"

#include <charconv>
#include <string_view>

namespace velmora {

std::map<Cell, SeenObject> JigsawPieces(Player& player)
{
    std::map<Cell, SeenObject> pieces;
    for (auto& object : player.Tree()) {
        constexpr std::string_view prefix = "PuzzlePiece: ";
        if (!object.name.starts_with(prefix)) {
            continue;
        }
        const std::string cell = object.name.substr(prefix.size());
        Cell at{};
        // "PuzzlePiece: 3:12" leaves "3:12", which gives column 3 and row 12.
        const auto colon = cell.find(':');
        std::from_chars(cell.data(), cell.data() + colon, at.column);
        std::from_chars(cell.data() + colon + 1, cell.data() + cell.size(), at.row);
        pieces[at] = object;
    }
    return pieces;
}

Vec2 CellCentre(const Rect& board, int side, Cell cell)
{
    const float size = board.width / float(side);
    // Row 0 lies at the board's greatest y. On a board at 0, 0 that is 400 wide and high with 4
    // cells a side, cell 1:0 has its centre at 150, 350.
    return {board.x + size * (float(cell.column) + 0.5f), board.Max().y - size * (float(cell.row) + 0.5f)};
}

void Slide(Player& player, Vec2 from, Vec2 to, int steps, double rest, bool press)
{
    if (press) {
        player.Down(from);
    }
    for (int step = 1; step <= steps; ++step) {
        // The fraction reaches exactly 1 on the last step, so the pointer is let go at `to`
        // itself.
        player.Move(from + (to - from) * (float(step) / float(steps)));
    }
    player.Up();
    player.Wait(rest);
}

void OpenJigsaw(Player& player, std::string_view cell)
{
    player.UntilHome(0.6);
    player.Tap("Tab 3");
    player.Wait(0.5);
    player.Tap(cell);
    player.UntilScene("JigsawGamePlay");
    player.UntilShown("Board");
    player.Wait(0.5);
}

bool PullFromTray(Player& player, float lift)
{
    for (const auto& object : player.Tree("Tray")) {
        // A piece cut off by either edge of the window is passed over.
        if (object.name.starts_with("PuzzlePiece: ") && object.rect.x >= 0 && object.rect.Max().x <= 540) {
            player.Drag(object.Center(), player.Find("Board").Center() + Vec2(0, lift), 0.4);
            return true;
        }
    }
    return false;
}

} // namespace velmora
