/*
 * Plays picture levels through the driver by carrying pieces from the strip to their posts. A
 * piece and its post share the end of their names, and a post that the driver finds counts as
 * open. The strip is read from the object tree, and the choosing functions take the first piece in
 * its order that fits.
 */
#include "support/PictureHands.h"

namespace velmora {
namespace {

/// A piece dragged out of the strip rides this far above the pointer.
constexpr float RideAbovePointer = 300;
// How far the pointer goes up before it heads for the target.
constexpr float Lift = 60;
constexpr float ScreenWidth = 1080;

std::string PostOf(const SeenObject& piece)
{
    // Drops the six characters of "Piece ", so "Piece 12" gives "GoalsPost 12". The name must have
    // that prefix, as those from StripPieces do.
    return "GoalsPost " + piece.name.substr(6);
}

} // namespace

void CarryFromStrip(Player& player, const SeenObject& piece, Vec2 target, const Carrying& how)
{
    const Vec2 from = piece.Center();
    player.Down(from);
    for (int step = 1; step <= how.liftMoves; ++step) {
        // Up is towards smaller y here. Four moves take the pointer 15, 30, 45 and 60 pixels above
        // where it pressed.
        player.Move(from - Vec2{0, Lift * float(step) / float(how.liftMoves)});
    }
    const Vec2 start = from - Vec2{0, Lift};
    // The pointer ends below the target by as much as the piece rides above it: for a target at y
    // 600 it stops at 900.
    const Vec2 end = target + Vec2{0, RideAbovePointer};
    for (int step = 1; step <= how.carryMoves; ++step) {
        player.Move(start + (end - start) * (float(step) / float(how.carryMoves)));
    }
    player.Wait(how.rest);
    player.Up();
    if (how.after > 0) {
        player.Wait(how.after);
    }
}

void OpenLevel(Player& player, std::string_view cell)
{
    player.Tap(cell);
    player.UntilScene("GamePlay");
    player.UntilShown("GoalsPost 0");
    player.Wait(0.5);
}

std::vector<SeenObject> StripPieces(Player& player)
{
    std::vector<SeenObject> pieces;
    for (auto& object : player.Tree("contentInScrollView")) {
        if (object.name.starts_with("Piece ")) {
            pieces.push_back(std::move(object));
        }
    }
    return pieces;
}

std::vector<SeenObject> StripPiecesInSight(Player& player)
{
    auto pieces = StripPieces(player);
    // Only the right edge is tested: a piece at x 900 that is 200 wide ends at 1100 and is
    // dropped.
    std::erase_if(pieces, [](const SeenObject& piece) { return piece.rect.x + piece.rect.width > ScreenWidth; });
    return pieces;
}

std::string PlaceOneFromStrip(Player& player, const Carrying& how)
{
    for (const auto& piece : StripPiecesInSight(player)) {
        // A piece whose post is not open is skipped, and the search goes on with the next one.
        if (const auto post = player.TryFind(PostOf(piece))) {
            CarryFromStrip(player, piece, post->Center(), how);
            return piece.name;
        }
    }
    return {};
}

std::optional<std::pair<SeenObject, Vec2>> ReachableWithOpenPost(Player& player, const std::vector<SeenObject>& strip)
{
    for (const auto& piece : strip) {
        // The middle must lie between 40 and 1040, so a piece partly past an edge can still be
        // chosen.
        if (piece.reachable && piece.Center().x > 40 && piece.Center().x < ScreenWidth - 40) {
            if (const auto post = player.TryFind(PostOf(piece))) {
                return std::pair{piece, post->Center()};
            }
        }
    }
    return std::nullopt;
}

std::string DescribeStrip(Player& player, const std::vector<SeenObject>& strip)
{
    std::string described;
    for (const auto& piece : strip) {
        // Asks the driver about the posts now, while `strip` may have been read earlier. Two
        // pieces could give " Piece 3 (open) Piece 7".
        described += " " + piece.name + (player.Sees(PostOf(piece)) ? " (open)" : "");
    }
    return described;
}

} // namespace velmora
