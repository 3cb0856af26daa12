#include "engine/assets/Package.h"
#include "engine/scene/Scenes.h"
#include "picture/DataLevelSave.h"
#include "picture/GamePlayController.h"
#include "picture/GoalsPost.h"
#include "picture/Level.h"
#include "picture/LevelTemplate.h"
#include "picture/Piece.h"
#include "platform/Preferences.h"
#include "support/Game.h"

namespace velmora {
namespace {

Options OpeningThePictureLevel()
{
    auto options = Options::ForTests();
    options.settings.scene = "GamePlay";
    return options;
}

/// Opens the scene by itself, which plays the current level, the first unless the test chooses another.
class PictureLevel : public Game {
public:
    PictureLevel() : Game(OpeningThePictureLevel()) {}

    void Open()
    {
        ASSERT_TRUE(RunUntil([] { return GamePlayController::Instance && GamePlayController::Instance->level; }));
        RunUntilScene("GamePlay");
        RunSeconds(0.5);
    }

    static Ref<Level> Playing() { return GamePlayController::Instance->level; }

    /// Lifts the strip's first piece and lets it rest at `target`, a screen position.
    void DragFirstPieceTo(Vec2 target)
    {
        const auto piece = Playing()->pieces.front();
        const Vec2 from = piece->Object().ScreenRect().Center();
        Down(from);
        Slide(from + Vec2{0, 60}, 0.1);
        Slide(target - Vec2{0, Piece::RideAbovePointer}, 0.3);
        RunSeconds(0.6);
        Up();
        RunSeconds(0.6);
    }
};

TEST_F(PictureLevel, PieceDroppedOnItsPostStaysAndIsStored)
{
    Open();
    const auto level = Playing();
    const auto piece = level->pieces.front();
    const int id = piece->id;
    const auto post = level->PostsOf(id).front();
    DragFirstPieceTo(post->Object().ScreenPosition());
    EXPECT_TRUE(post->wasActive);
    EXPECT_TRUE(piece->isDone);
    EXPECT_EQ(DataLevelSave::Placements(1), std::vector<int>{id});
}

TEST_F(PictureLevel, PieceDroppedElsewhereReturnsToTheStrip)
{
    Open();
    const auto level = Playing();
    const auto piece = level->pieces.front();
    const Vec2 resting = piece->Object().LocalPosition();
    DragFirstPieceTo({100, 1700});
    EXPECT_FALSE(piece->isDone);
    EXPECT_NEAR(piece->Object().LocalPosition().x, resting.x, 1);
    EXPECT_TRUE(DataLevelSave::Placements(1).empty());
}

} // namespace
} // namespace velmora
