#pragma once

#include "picture/GamePlayController.h"
#include "picture/GoalsPost.h"
#include "picture/Level.h"
#include "picture/Piece.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace velmora {

inline Options OpeningThePictureLevel()
{
    auto options = Options::ForTests();
    options.settings.scene = "GamePlay";
    return options;
}

/// The whole game, opening the scene "GamePlay" by itself, which plays the current level: the first, unless the test
/// stores another before `Open`.
class PictureLevel : public Game {
public:
    PictureLevel() : Game(OpeningThePictureLevel()) {}

    void Open()
    {
        ASSERT_TRUE(RunUntil([] { return GamePlayController::Instance && GamePlayController::Instance->level; }));
        RunUntilScene("GamePlay");
        RunSeconds(0.5);
    }

    static GamePlayController& Controller() { return *GamePlayController::Instance; }
    static Level& Playing() { return *GamePlayController::Instance->level; }

    /// Lifts the strip's first piece and lets it rest at `target`, a screen position.
    void DragFirstPieceTo(Vec2 target)
    {
        const auto piece = Playing().pieces.front();
        const Vec2 from = piece->Object().ScreenRect().Center();
        Down(from);
        Slide(from + Vec2{0, 60}, 0.1);
        Slide(target - Vec2{0, Piece::RideAbovePointer}, 0.3);
        RunSeconds(0.6);
        Up();
        RunSeconds(0.6);
    }
};

} // namespace velmora
