#include "support/PictureHands.h"

namespace velmora {
namespace {

/// A piece dragged out of the strip rides this far above the pointer.
constexpr float RideAbovePointer = 300;
constexpr float Lift = 60;

} // namespace

void CarryFromStrip(Player& player, const SeenObject& piece, Vec2 target)
{
    const Vec2 from = piece.Center();
    player.Down(from);
    for (int step = 1; step <= 4; ++step) {
        player.Move(from - Vec2{0, Lift * float(step) / 4});
    }
    const Vec2 start = from - Vec2{0, Lift};
    const Vec2 end = target + Vec2{0, RideAbovePointer};
    for (int step = 1; step <= 8; ++step) {
        player.Move(start + (end - start) * (float(step) / 8));
    }
    player.Wait(0.4);
    player.Up();
    player.Wait(0.6);
}

} // namespace velmora
