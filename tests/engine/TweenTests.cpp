/*
 * Checks tweens, sequences, an animator and easing curves by running the clock to chosen moments
 * and comparing the box's transform with values worked out by hand. The fixture supplies the box
 * and an action that counts completions. Exact comparisons are made once an animation is over, and
 * those on the way allow for the length of a frame.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

struct TweenTest : EngineTest {
    SceneObject& box = Stage().AddChild("box");
    int completions = 0;
    Action<> count{Stage(), [this] { ++completions; }};
};

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheValueIsThen)
{
    TweenLocalX(box, 100, 1).Delay(0.5f).Eased(Ease::Linear).OnComplete(count);
    RunSeconds(0.25);
    // The start is read when the delay ends at 0.5, not when the tween is made: at 1 second it is
    // halfway from 50 to 100, at 75. The y given here must survive, as the tween moves x alone.
    box.SetLocalPosition({50, 7});
    RunSeconds(0.75);
    EXPECT_NEAR(box.LocalPosition().x, 75, 0.1);
    RunSeconds(1);
    EXPECT_EQ(box.LocalPosition(), Vec2(100, 7));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AYoyoComesBackAndOnlyCompletingRunsTheCompletion)
{
    TweenScale(box, 2, 0.5f).Yoyo();
    RunSeconds(0.5);
    EXPECT_NEAR(box.Scale().x, 2, 0.01);
    RunSeconds(0.6);
    EXPECT_EQ(box.Scale().x, 1);

    // Kill leaves the scale where it is and drops the completion, while Complete jumps to the end
    // and runs it, so the count is 1.
    TweenScale(box, 3, 1).OnComplete(count).Kill();
    TweenRotation(box, 90, 1).OnComplete(count).Complete();
    RunSeconds(2);
    EXPECT_EQ(box.Scale().x, 1);
    EXPECT_EQ(box.Rotation(), 90);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ALoopingSequencePlaysItsPartsInTurnAndEachCallbackOnceALeg)
{
    // A leg lasts one second: x goes to 10 with y alongside, the callback runs at 0.5, and x goes
    // on to 30. At 0.75 the last part is halfway from 10 to 30, at 20, in both legs.
    Sequence(box)
        .Append(TweenLocalX(box, 10, 0.5f))
        .Join(TweenLocalY(box, 4, 0.25f))
        .AppendCallback(count)
        .Append(TweenLocalX(box, 30, 0.5f).Eased(Ease::Linear))
        .Loop(2);
    for (int leg = 1; leg <= 2; ++leg) {
        RunSeconds(0.75);
        EXPECT_NEAR(Distance(box.LocalPosition(), {20, 4}), 0, 0.1);
        EXPECT_EQ(completions, leg);
        RunSeconds(0.25);
    }
    Step();
    EXPECT_EQ(box.LocalPosition().x, 30);
    EXPECT_EQ(Tweens::AliveCount(), 0);
}

TEST_F(TweenTest, AJumpRisesAndLandsExactly)
{
    TweenJump(box, {2, 0}, 1, 1, 1).Eased(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(Distance(box.WorldPosition(), {1, 1}), 0, 0.01);
    RunSeconds(0.6);
    EXPECT_NEAR(Distance(box.WorldPosition(), {2, 0}), 0, 0.001);
}

TEST_F(TweenTest, AnAnimatorFinishesItsClipBeforeItFollowsAFlag)
{
    const auto animator = box.Add<Animator>();
    animator->AddClip({"open", 0.5f, false, [this](float t) { box.SetScale(t); }});
    animator->AddClip({"close", 0.5f, false, [this](float t) { box.SetScale(1 - t); }});
    animator->AddTransition("open", "close", "shut", true);
    // The flag is set at once, but the last argument of the transition makes it wait for the
    // clip's end at 0.5. The closing clip then ends at 1, before the check at 1.25.
    animator->SetBool("shut", true);
    RunSeconds(0.25);
    EXPECT_EQ(animator->CurrentClip(), "open");
    RunSeconds(1);
    EXPECT_EQ(box.Scale().x, 0);
}

TEST(Ease, EveryCurveMeetsItsEndsWithoutAJump)
{
    // Relies on the curves being numbered from 0 with Step after them; Step itself is not tried.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(ease), 0.0001f), 0, 0.02) << ease;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(ease), 0.9999f), 1, 0.02) << ease;
    }
    // 1.5 is a quarter of the way from 1 to 3, so the value is 10 + 10 / 4 = 12.5.
    EXPECT_NEAR(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5, 0.001);
}

} // namespace
} // namespace velmora
