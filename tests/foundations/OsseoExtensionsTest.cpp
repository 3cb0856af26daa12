/*
 * Runs SetAnimation on one SkeletonView that holds the sample skeleton. The tests check which
 * animation it reports when requests of different priority compete, when the view is initialised
 * again, and how a mix of skins and a tint change the pose.
 */
#include "foundations/animation/OsseoExtensions.h"

#include "SamplePackage.h"
#include "engine/animation/SkeletonView.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using OsseoExtensions::SetAnimation;

class OsseoExtensionsTest : public EngineTest {
public:
    // Member initialisers run before this body, so the view already exists here.
    OsseoExtensionsTest() { view->SetData(SampleSkeleton()); }

    std::string Ask(const char* name, int priority)
    {
        return SetAnimation(*view, name, true, {view, [this] { ++completions; }}, priority).animName;
    }

    Ref<SkeletonView> view = Stage().AddChild("figure").Add<SkeletonView>();
    int completions = 0;
};

TEST_F(OsseoExtensionsTest, APriorityHoldsUntilTheFirstCompletion)
{
    EXPECT_EQ(SetAnimation(*view, "hop", true, {}, 5).duration, 2);
    const auto first = view->State().Current(1);
    EXPECT_EQ(Ask("hop", 9), "hop");
    EXPECT_EQ(Ask("walk", 3), "hop");
    EXPECT_TRUE(first);
    // The hop still holds priority 5: asking for it at 9 kept the running entry and did not raise
    // the bar. So 3 was refused, while an equal 5 gets through.
    EXPECT_EQ(Ask("walk", 5), "walk");
    RunSeconds(2.2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Ask("hop", 0), "hop");
}

TEST_F(OsseoExtensionsTest, AnAnimationThatWasCutShortBlocksNothing)
{
    Ask("hop", 5);
    OsseoExtensions::Initialize(*view, false);
    // After Initialize with false the hop of priority 5 still blocks; after true it no longer
    // counts, and even priority 0 is granted.
    EXPECT_EQ(Ask("walk", 0), "hop");
    OsseoExtensions::Initialize(*view, true);
    EXPECT_EQ(Ask("walk", 0), "walk");
}

TEST_F(OsseoExtensionsTest, AMixWearsEverySkinAndTintsOnlyTheFigure)
{
    const Color red = Color::Hex(0xff0000);
    SetAnimation(*view, {"summer", "winter"}, red);
    const Skeleton& pose = view->Pose();
    EXPECT_EQ(pose.GetSkin().name, "summer");
    EXPECT_EQ(pose.ShapeOf(1).color, red);
    EXPECT_EQ(pose.ShapeOf(2).color, Color::White());

    SetAnimation(*view, "walk", {"winter"}, false, {});
    EXPECT_EQ(pose.ShapeOf(0).color, Color::White());
    EXPECT_TRUE(pose.ShapeOf(1).Corners().empty());
    EXPECT_EQ(view->State().Current(1)->Name(), "walk");
}

} // namespace
} // namespace velmora
