/*
 * Checks the effects a puzzle piece carries while it is loose: the lean while it is dragged and
 * the shadow beneath it. The lean is tested as plain arithmetic, without a scene. The other tests
 * put the components on one object, let them start for a frame and then raise the piece's own
 * events by hand, since those events switch the effects off and on.
 */
#include "jigsaw/board/PieceEffects.h"
#include "jigsaw/board/PuzzlePiece.h"
#include "jigsaw/board/PuzzlePieceInteraction.h"
#include "jigsaw/menus/TweenBase.h"
#include "support/EngineTest.h"

#include <glm/gtc/quaternion.hpp>

namespace velmora {
namespace {

using PieceEffects = EngineTest;

// Each axis leans by step / 10 * 20 degrees and stops at 20 either way. Vertical movement turns
// about x and horizontal movement about y with the sign reversed, so a step of 2.5 both ways gives
// 5 and -5, and -40 sideways stops at 20.
TEST(PieceTilt, LeansWithTheDragUpToItsLimit)
{
    struct Case {
        Vec2 delta;
        glm::vec3 degrees;
    };
    // A step of 10 screen units gives the whole 20 degrees.
    const Case cases[] = {
        {{0, 0}, {0, 0, 0}},    {{0, 5}, {10, 0, 0}},    {{0, -10}, {-20, 0, 0}},    {{5, 0}, {0, -10, 0}},
        {{-40, 0}, {0, 20, 0}}, {{0, 1000}, {20, 0, 0}}, {{2.5f, 2.5f}, {5, -5, 0}},
    };
    for (const auto& test : cases) {
        const glm::quat tilt = PuzzlePieceDragTilt::TiltFor(test.delta, 20, 10);
        const glm::vec3 got = glm::degrees(glm::eulerAngles(tilt));
        EXPECT_NEAR(got.x, test.degrees.x, 1e-3f) << test.delta.x << "," << test.delta.y;
        EXPECT_NEAR(got.y, test.degrees.y, 1e-3f) << test.delta.x << "," << test.delta.y;
        EXPECT_NEAR(got.z, 0, 1e-3f);
    }
    // A full step of 0 would mean dividing by zero; the result is the rotation that turns nothing,
    // whose w is 1.
    const glm::quat none = PuzzlePieceDragTilt::TiltFor({5, 5}, 20, 0);
    EXPECT_FLOAT_EQ(none.w, 1) << "no screen yet, no lean";
}

TEST_F(PieceEffects, APlacedPieceIsSetStraightAndItsEffectsStopUntilItIsReset)
{
    auto& object = Stage().AddChild("Piece");
    const auto piece = object.Add<PuzzlePiece>();
    object.Add<PuzzlePieceInteraction>();
    const auto tilt = object.Add<PuzzlePieceDragTilt>();
    const auto shadow = object.Add<PuzzlePieceShadow>();
    RunFrames(1);
    ASSERT_TRUE(tilt->IsEnabled());
    ASSERT_TRUE(shadow->ShadowComponent());
    EXPECT_FLOAT_EQ(shadow->ShadowComponent()->ShadowColor().a, 0) << "clear until its tween plays";
    EXPECT_GT(tilt->MaxTiltSpeed(), 0);

    shadow->Tween()->AtProgress(1);
    EXPECT_FLOAT_EQ(shadow->ShadowComponent()->ShadowColor().a, 1);
    // The piece is turned first, so that being set straight can be seen.
    object.SetRotation(15);
    piece->onSnappedToPuzzleCluster(*piece, PuzzlePieceEventOrigin::Player);
    EXPECT_FLOAT_EQ(object.Rotation(), 0);
    EXPECT_FALSE(tilt->IsEnabled());
    EXPECT_FALSE(shadow->IsEnabled());
    EXPECT_FLOAT_EQ(shadow->ShadowComponent()->ShadowColor().a, 0);

    piece->onPuzzlePieceReset(*piece);
    EXPECT_TRUE(tilt->IsEnabled());
    EXPECT_TRUE(shadow->IsEnabled());
}

// Without a PuzzlePieceInteraction on the object the tilt switches itself off, and a reset, which
// otherwise turns it on again, must not do so here.
TEST_F(PieceEffects, ATiltWithoutInputToFollowStaysOff)
{
    auto& object = Stage().AddChild("Piece");
    const auto piece = object.Add<PuzzlePiece>();
    const auto tilt = object.Add<PuzzlePieceDragTilt>();
    RunFrames(1);
    EXPECT_FALSE(tilt->IsEnabled());
    piece->onPuzzlePieceReset(*piece);
    EXPECT_FALSE(tilt->IsEnabled());
}

} // namespace
} // namespace velmora
