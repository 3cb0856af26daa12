/*
 * Checks singletons, scene fades, delayed and repeating routines and small turning helpers by
 * stepping the engine and looking at what is left. Scenes are registered under a name with a
 * builder that runs on load, and results are read after the frames they need. Most callbacks are
 * the fixture's one counting action, so the order of starting, running and checking decides what
 * each number means.
 */
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/scene/Scenes.h"
#include "foundations/helpers/Geometry.h"
#include "foundations/helpers/Helper.h"
#include "foundations/scenes/Fader.h"
#include "foundations/scenes/Initiate.h"
#include "foundations/scenes/SmallComponents.h"
#include "foundations/singletons/Singleton.h"
#include "foundations/singletons/SingletonUI.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

struct SceneHelperTest : EngineTest {
    int calls = 0;
    Action<> count{Stage(), [this] { ++calls; }};
};

struct Manager : Singleton<Manager> {
    // Static, so it counts over all instances. Three loads build three managers, yet the
    // duplicates never reach OnAwake, which leaves the count at 1.
    static inline int awakenings = 0;
    void OnAwake() override { ++awakenings; }
};

struct Menu : SingletonUI<Menu> {};

TEST_F(SceneHelperTest, AKeptSingletonOutlivesItsSceneAndItsDuplicates)
{
    Scenes::Register("Home", [](SceneObject& stage) { stage.AddChild("manager").Add<Manager>(); });
    for (int load = 0; load < 3; ++load) {
        Scenes::Load("Home");
        Step();
    }
    EXPECT_EQ(Manager::awakenings, 1);
    EXPECT_EQ(Stage().ChildCount(), 1);
    EXPECT_TRUE(Manager::Instance);
}

TEST_F(SceneHelperTest, AFoundSingletonIsReachedBeforeItWakes)
{
    // The object is inactive, so its menu cannot have woken, yet Instance() returns it. The second
    // menu is then the one that disappears.
    const auto first = Stage().AddChild("first").SetActive(false).Add<Menu>();
    EXPECT_EQ(Menu::Instance(), first);
    const auto second = Stage().AddChild("second").Add<Menu>();
    Step();
    EXPECT_FALSE(second);
    first->Object().DestroyNow();
    EXPECT_FALSE(Menu::Exists());
}

TEST_F(SceneHelperTest, AFadeLoadsItsSceneWhileOpaqueAndDropsASecondRequest)
{
    float alphaAtLoad = 0;
    // The builder runs in the middle of the load, which makes it the place to catch how opaque the
    // fader is at that moment.
    Scenes::Register("Next", [&](SceneObject&) { alphaAtLoad = FindInScene<Fader>()->alpha; });
    Initiate::OnRequestDropped.Add(count);
    Initiate::Fade("Next", Color::Black(), 2);
    Initiate::Fade("Other", Color::Black(), 2);
    EXPECT_EQ(calls, 1);
    // After 0.9 seconds the load has happened but the screen is still clearing; at 1.15 seconds
    // the fade is over and its Fader is gone.
    RunSeconds(0.9);
    EXPECT_EQ(alphaAtLoad, 1);
    EXPECT_TRUE(Initiate::IsFading());
    RunSeconds(0.25);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_FALSE(Initiate::IsFading() || FindInScene<Fader>());
}

TEST_F(SceneHelperTest, AFadeToAMissingSceneComesBack)
{
    const Ref<SceneObject> screen = Stage().AddChild("screen");
    Initiate::FadeTemp("Nowhere", Color::Black(), 2);
    RunSeconds(1.2);
    // Nothing was loaded, so the objects of the current scene must still be there when the fade
    // has ended.
    EXPECT_TRUE(screen);
    EXPECT_FALSE(Initiate::IsFading() || FindInScene<Fader>());
}

TEST_F(SceneHelperTest, ADelayedActionEndsForGoodWithItsObjectsActivity)
{
    const auto host = Stage().AddChild("host").Add<SelfDefine>();
    host->StartRoutine(Helper::StartAction(count, [] { return true; }));
    host->StartRoutine(Helper::StartAction(count, 0.0f));
    EXPECT_EQ(calls, 1);
    // One of the two actions has fired by now. Switching the object off ends the other for good,
    // so switching it on again does not bring it back.
    host->Object().SetActive(false).SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneHelperTest, RealTimeDelaysRunWhileGameTimeStandsStill)
{
    Time::SetScale(0);
    StartRoutine(Stage(), Helper::StartAction(count, 0.5f));
    StartRoutine(Stage(), Helper::StartActionRealTime(count, 0.5f));
    // An empty action is accepted and adds nothing to the count; the three others fire one after
    // another in the checks below.
    StartRoutine(Stage(), Helper::StartNextFrame({}));
    StartRoutine(Stage(), Helper::StartNextFrame(count));
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1) << "at the end of the frame";
    RunSeconds(0.6);
    EXPECT_EQ(calls, 2) << "after half a second of real time";
    Time::SetScale(1);
    RunSeconds(0.6);
    EXPECT_EQ(calls, 3) << "once game time has run again";
}

TEST_F(SceneHelperTest, RepeatersStopByTheirRules)
{
    StartRoutine(Stage(), Helper::StartThread(count, 3, {}));
    RunSeconds(5);
    EXPECT_EQ(calls, 100);
    StartRoutine(Stage(), Helper::StartThread(count, [this] { return calls >= 103; }, count, 0.1f));
    RunSeconds(1);
    // Counting goes on from 100: three repeats reach 103, where the condition ends the loop, and
    // the finishing action is the same counter, which makes 104.
    EXPECT_EQ(calls, 104);
}

TEST_F(SceneHelperTest, ObjectsTurnTheShortWayAndTheCameraFitsAWidth)
{
    auto& dial = Stage().AddChild("dial");
    StartRoutine(Stage(), Helper::TweenLocalRotateQuaternion(300, 5, dial, count));
    const auto spinner = Stage().AddChild("spinner").Add<RotateObject>();
    RunFrames(60);
    // 300 degrees is the same direction as -60, so the short way from 0 runs through negative
    // angles.
    EXPECT_NEAR(dial.Rotation(), -53, 1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(spinner->Object().Rotation(), 60);
    dial.Add<MatchWidth>()->Init();
    EXPECT_NEAR(Camera::ScreenToWorld({1080, 0}).x, 5, 0.001);
}

TEST_F(SceneHelperTest, LookingAtATargetTurnsAStepAFrameAndSettles)
{
    auto& arrow = Stage().AddChild("arrow");
    RunFrames(1);
    // Each call turns the arrow by one step only, so it has to be called every frame, as the loop
    // below does.
    Helper::LookAtToDirection({1, 0, 0}, arrow, 6);
    const float firstStep = arrow.Rotation();
    EXPECT_GT(firstStep, 0);
    EXPECT_LT(firstStep, 90);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        Helper::LookAtToDirection({1, 0, 0}, arrow, 6);
    }
    // Its underside faces along the direction once it has settled.
    EXPECT_NEAR(arrow.Rotation(), 90, 0.5);
    const Vec2i window = Screen::WindowSize();
    // Both ratios are meant upright, width before height. 1080x1920 passes the first, as 1080 * 16
    // and 1920 * 9 are both 17280. Multiplying crosswise keeps the comparison in whole numbers.
    EXPECT_EQ(Helper::IsSixteenNineAspect(), window.x * 16 == window.y * 9) << window.x << "x" << window.y;
    EXPECT_EQ(Helper::IsFourThreeAspect(), window.x * 4 == window.y * 3);
}

} // namespace
} // namespace velmora
