#include "engine/Time.h"
#include "foundations/scenes/SafeAreaTop.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

TEST(SafeAreaTop, ThePanelTopMovesDownByTheBandsShare)
{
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
    Time::SetScale(0);
    later.Wake();
    RunSeconds(1);
    EXPECT_TRUE(later.IsActiveSelf());
    Time::SetScale(1);
    RunSeconds(0.6);
    EXPECT_FALSE(later.IsActiveSelf());
}

} // namespace
} // namespace velmora
