/*
 * Plays the sample skeleton's animations on numbered tracks and checks where the body ends up, how
 * often animations complete and what is drawn. The fixture's state advances time and then writes
 * its pose into the skeleton, which BodyAfter reads back. The expected places follow from "walk",
 * which moves the body evenly from 0 to 80 across in one second. The view tests look at the pixels
 * that such a pose produces.
 */
#include "SamplePackage.h"
#include "engine/animation/SkeletonView.h"
#include "engine/render/PixelTest.h"

namespace velmora {
namespace {

class SkeletonTest : public testing::Test {
public:
    /// Where the body's lower left corner is after some more time.
    Vec2 BodyAfter(float seconds)
    {
        state.Update(seconds);
        state.Apply(skeleton);
        return skeleton.ShapeOf(0).place * Vec2{0, 0};
    }

    void Count(const Ref<TrackEntry>& entry)
    {
        entry->completed.Add(state, [this] { ++completions; });
    }

    SkeletonDataPtr data = SampleSkeleton();
    Skeleton skeleton{data};
    AnimationState state{data};
    int completions = 0;
};

TEST_F(SkeletonTest, AnAnimationHoldsItsLastPoseAndCompletesOnce)
{
    Count(state.SetAnimation(0, "walk", false));
    state.timeScale = 0.5f;
    // At half speed, 0.5 seconds are 0.25 of the walk: a quarter of 80 is 20.
    EXPECT_EQ(BodyAfter(0.5f), Vec2(20, 0));
    EXPECT_EQ(BodyAfter(2), Vec2(80, 0));
    // Takes the change left by the moves so far, so that the check below sees only whether holding
    // the last pose counts as one.
    skeleton.TakeChange();
    EXPECT_EQ(BodyAfter(2), Vec2(80, 0));
    EXPECT_FALSE(skeleton.TakeChange());
    EXPECT_EQ(completions, 1);
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheRoundAndItsDelay)
{
    const auto loop = state.AddAnimation(0, "walk", true);
    Count(loop);
    EXPECT_EQ(BodyAfter(1.25f), Vec2(20, 0));
    // Queued at 1.25, in the loop's second round, it waits for the round's end at 2 and then 0.5
    // more. Until 2.5 the loop holds its last pose, hence 80 at 2.25 and no third completion; at
    // 2.75 the new walk is a quarter through.
    state.AddAnimation(0, "walk", false, 0.5f);
    EXPECT_EQ(BodyAfter(0.25f), Vec2(40, 0));
    EXPECT_EQ(BodyAfter(0.75f), Vec2(80, 0));
    EXPECT_EQ(BodyAfter(0.5f), Vec2(20, 0));
    EXPECT_FALSE(loop);
    EXPECT_EQ(completions, 2);
}

TEST_F(SkeletonTest, TheHigherTrackWinsUntilItIsCleared)
{
    state.SetAnimation(3, "hop", true);
    state.SetAnimation(0, "walk", true);
    EXPECT_THROW(state.SetAnimation(3, "fly", true), std::invalid_argument);
    EXPECT_EQ(BodyAfter(0.5f), Vec2(0, 10));
    state.ClearTrack(3);
    // The lower track kept advancing while it was hidden, so it shows up halfway, at 40, and not
    // at its start.
    EXPECT_EQ(BodyAfter(0), Vec2(40, 0));
    state.ClearTracks();
    EXPECT_EQ(BodyAfter(0), Vec2(0, 0));
}

TEST_F(SkeletonTest, AListenerMayChangeTheTracksOrDestroyTheState)
{
    auto own = std::make_unique<AnimationState>(data);
    // The listeners belong to the fixture's state, which outlives the one destroyed. The single
    // update reaches the new track 1, whose completion destroys its own state, and must then stop
    // before track 2 completes.
    own->SetAnimation(0, "still", true)->completed.Add(state, [&] {
        own->ClearTracks();
        own->SetAnimation(1, "still", false)->completed.Add(state, [&] { own.reset(); });
        Count(own->SetAnimation(2, "still", false));
    });
    own->Update(1);
    EXPECT_FALSE(own);
    EXPECT_EQ(completions, 0);
}

using SkeletonViewTest = PixelTest;

TEST_F(SkeletonViewTest, DrawsThePoseFittedCroppedAndInItsSkin)
{
    // The frame comes to lie from 200 to 600 across.
    const auto view = Box({0, 0, 800, 400}).Add<SkeletonView>();
    view->SetData(SampleSkeleton());
    ExpectPixels({{{190, 100}, Black}, {{210, 100}, White}, {{300, 300}, Black}, {{500, 100}, Black}});

    view->Pose().SetSkin("summer");
    view->Pose().SetSlotColor(1, Color::Hex(Red));
    view->State().SetAnimation(0, "turn", false);
    ExpectPixels({{{500, 100}, 0x808080}, {{300, 100}, 0x800000}, {{300, 300}, Black}});

    view->State().SetAnimation(0, "walk", false);
    // The walk ends after 1 second, so the body is held at its far right, where the frame's edge
    // at 600 cuts it off.
    RunSeconds(1.1);
    ExpectPixels({{{510, 100}, Black}, {{590, 100}, White}, {{590, 300}, Red}, {{610, 100}, Black}});
}

} // namespace
} // namespace velmora
