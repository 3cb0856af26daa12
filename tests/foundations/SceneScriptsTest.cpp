/*
 * Checks the safe area's offset as plain arithmetic and on a stretched panel, then follows
 * DisableMe as it hides its object or hands it back to a pool. Its time is set before the object
 * wakes or by the pool's recipe, and frames are then run until it is up.
 */
#include "engine/Time.h"
#include "engine/scene/ObjectPool.h"
#include "foundations/scenes/SafeAreaTop.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

TEST(SafeAreaTop, ThePanelTopMovesDownByTheBandsShare)
{
    // The band takes 2400 - 2300 = 100 of 2400 pixels, 1/24 of the height; 1/24 of the panel's
    // 1920 is 80, downwards.
    EXPECT_FLOAT_EQ(SafeAreaTop::TopOffset(1920, 2400, 2300), -80);
    EXPECT_FLOAT_EQ(SafeAreaTop::TopOffset(1920, 2400, 2400), 0);
}

using SceneScripts = EngineTest;

TEST_F(SceneScripts, AStretchedPanelKeepsItsTopWithoutABand)
{
    auto& panel = Stage().AddChild("Panel").Stretch();
    panel.Add<SafeAreaTop>();
    RunFrames(1);
    EXPECT_EQ(panel.ScreenRect(), Stage().ScreenRect());
}

TEST_F(SceneScripts, DisableMeHidesAfterItsTimeAndNeverWithinTheEnabling)
{
    auto& object = Stage().AddChild("Flash");
    object.Add<DisableMe>()->time = 0;
    object.Wake();
    EXPECT_TRUE(object.IsActiveSelf());
    RunFrames(2);
    EXPECT_FALSE(object.IsActiveSelf());

    auto& later = Stage().AddChild("Later");
    later.Add<DisableMe>()->time = 0.5f;
    // The delay counts game time: a whole second at scale 0 uses up none of the 0.5.
    Time::SetScale(0);
    later.Wake();
    RunSeconds(1);
    EXPECT_TRUE(later.IsActiveSelf());
    Time::SetScale(1);
    RunSeconds(0.6);
    EXPECT_FALSE(later.IsActiveSelf());
}

TEST_F(SceneScripts, DisableMeHandsItsObjectBackToAPoolAndOutlivesIt)
{
    auto pool = std::make_unique<ObjectPool>([](SceneObject& parent) -> Ref<SceneObject> {
        auto& copy = parent.AddChild("Coin");
        const auto disable = copy.Add<DisableMe>();
        disable->isPool = true;
        disable->time = 0.5f;
        return copy;
    });
    auto& first = pool->Spawn();
    // The recipe cannot know the pool that is being built around it, so the link is set after the
    // first Spawn.
    first.Get<DisableMe>()->pool = pool.get();
    RunSeconds(0.6);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(&pool->Spawn(), &first) << "it did not go back to its pool";

    // The copies belong to the scene and stay when their pool goes; they are then only hidden.
    pool.reset();
    // The second Spawn made the copy active again, so its half second runs out here, after the
    // pool's end.
    RunSeconds(0.6);
    EXPECT_FALSE(first.IsActiveSelf());
}

} // namespace
} // namespace velmora
