/*
 * Runs scene objects, components, scene changes, pools, routines and timers through whole frames,
 * and checks which hooks ran and what is still alive. Recorder and LateRecorder write their hooks
 * to a log that the tests empty before the frames they compare. Vandal instead changes the scene
 * at random from inside its hooks, an event, a tween and a routine, with static state that
 * outlasts its instances. Destroy and background loading take effect as frames run, so the tests
 * step between asking for a change and checking it.
 */
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using SceneTest = EngineTest;

// Logs each hook as the object's name and the hook, such as "a.start ". It holds only a reference
// to the log, which must outlive it because the disable and destroy hooks write too.
struct Recorder : Component {
    explicit Recorder(std::string& log) : log(log) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* hook) { log += Object().Name() + '.' + hook + ' '; }

    std::string& log;
};

TEST_F(SceneTest, HooksRunInOrderOnceTheViewIsBuilt)
{
    std::string log;
    const Ref<SceneObject> root = Instantiate([&](SceneObject& parent) -> SceneObject& {
        auto& a = parent.AddChild("a");
        a.Add<Recorder>(log);
        a.AddChild("b").Add<Recorder>(log);
        a.AddChild("asleep").SetActive(false).Add<Recorder>(log);
        // Hooks wait until the builder has returned, so nothing is logged yet. After that, a gets
        // its create and enable before its child b gets any, and the inactive child gets none.
        EXPECT_EQ(log, "");
        return a;
    });
    EXPECT_EQ(std::exchange(log, ""), "a.create a.enable b.create b.enable ");
    Step();
    EXPECT_EQ(std::exchange(log, ""), "a.start b.start a.update b.update ");
    // Destroy is deferred: the reference still holds, both objects get one more update, and only
    // then do the hooks run, parent first.
    root->Destroy();
    EXPECT_TRUE(root);
    Step();
    EXPECT_EQ(log, "a.update b.update a.disable a.destroy b.disable b.destroy ");
    EXPECT_THROW(root->Name(), NullRefError);
}

/// Updates only in its late update, so that its update is the one that does nothing.
struct LateRecorder : Component {
    explicit LateRecorder(std::string& log) : log(log) {}

    void LateUpdate() override { log += Object().Name() + ".late "; }

    std::string& log;
};

TEST_F(SceneTest, UpdatesKeepTheirOrderOnceComponentsThatHaveNoneAreLeftOut)
{
    std::string log;
    auto& root = Stage().AddChild("root");
    auto& a = root.AddChild("a");
    a.Add<Recorder>(log);
    a.Add<Component>();
    auto& b = root.AddChild("b");
    b.Add<LateRecorder>(log);
    auto& c = root.AddChild("c");
    const Ref<Recorder> later = c.Add<Recorder>(log);
    // The first step also runs the start hooks, so it is cleared away and a settled frame is
    // compared.
    Step();
    log.clear();
    Step();
    EXPECT_EQ(std::exchange(log, ""), "a.update c.update b.late ");

    // Off and on again, and woken after the others, each still gets its own hooks, in order.
    later->SetEnabled(false);
    Step();
    later->SetEnabled(true);
    root.AddChild("d").Add<LateRecorder>(log);
    b.Add<Recorder>(log);
    Step();
    log.clear();
    Step();
    // The new recorder on b updates after c, although b stands before c in the tree: the order is
    // not that of the hierarchy. Late updates follow once the updates are through.
    EXPECT_EQ(std::exchange(log, ""), "a.update c.update b.update b.late d.late ");
    a.Destroy();
    Step();
    log.clear();
    Step();
    EXPECT_EQ(log, "c.update b.update b.late d.late ");
    // Before the log goes.
    root.Destroy();
    // Destroy needs this step to take effect; without it the recorders' last hooks could run when
    // the string they write to is gone.
    Step();
}

TEST_F(SceneTest, AnchorsFollowTheWindowAndReparentingKeepsThePlace)
{
    auto& panel = Stage().AddChild("panel").Stretch({10, 20, 30, 40});
    auto& corner = panel.AddChild("corner").AnchorTopRight({-5, -5});
    device->Controls().Resize({540, 1200});
    Step();
    // A window of 540 by 1200 gives a stage of 1080 by 2400. The panel ends 30 short of the right
    // and 40 short of the top, and the corner 5 further in: 1080 - 30 - 5 = 1045 and 2400 - 40 - 5
    // = 2355.
    EXPECT_NEAR(Distance(corner.ScreenRect().Max(), {1045, 2355}), 0, 0.01);

    const Rect before = corner.ScreenRect();
    corner.SetParent(Stage().AddChild("turned").SetScale(2).SetRotation(30));
    EXPECT_NEAR(Distance(corner.ScreenRect().Min(), before.Min()), 0, 0.01);
    EXPECT_NEAR(Distance(corner.ScreenRect().Max(), before.Max()), 0, 0.01);

    device->Controls().Resize({2000, 1000});
    Step();
    // In a very wide window the view is held to three quarters of the height, 750 of 1000, and
    // centred: (2000 - 750) / 2 = 625.
    EXPECT_EQ(Screen::Viewport(), (Rect{625, 0, 750, 1000}));
}

TEST_F(SceneTest, OnlyKeptRootsSurviveAChangeThatWasHeldBack)
{
    Scenes::Register("Next", [](SceneObject& stage) { stage.AddChild("new"); });
    const Ref<SceneObject> plain = Stage().AddChild("plain");
    const Ref<SceneObject> kept = Stage().AddChild("kept");
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadInBackground("Next");
    // The old scene must stay up for as long as this is false, however many frames pass; once it
    // is true, a single step completes the change.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_TRUE(plain);
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && kept && Stage().Find("new"));
    EXPECT_FALSE(plain);
}

TEST_F(SceneTest, APoolHandsOutEachCopyOnce)
{
    ObjectPool pool([](SceneObject& parent) -> Ref<SceneObject> { return parent.AddChild("coin"); });
    auto& first = pool.Spawn();
    pool.Despawn(first);
    // Giving a copy back twice must store it once, or the two spawns below would both return it.
    pool.Despawn(first);
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_NE(&pool.Spawn(), &first);
}

/// Does something drastic to the scene from every kind of place that the engine calls.
struct Vandal : Component {
    // The fixed seed makes a run repeat the same choices, so that a failure can be found again.
    static inline Random random{7};
    static inline Event<> alarm;
    static inline std::vector<Ref<SceneObject>> crowd;
    // Deeds set off further strikes, through new vandals or the alarm, so this limit is what ends
    // the recursion.
    static inline int budget = 0;
    static inline int deeds = 0;

    static void Populate(SceneObject& parent)
    {
        auto& object = parent.AddChild("vandal");
        object.Add<Vandal>();
        crowd.emplace_back(object);
    }

    void Strike()
    {
        EXPECT_TRUE(IsAlive());
        // References to destroyed objects compare equal to null; they go first, so that the victim
        // picked below is a living one.
        std::erase(crowd, nullptr);
        if (budget <= 0 || crowd.empty() || random.Range(0, 3) != 0) {
            return;
        }
        --budget;
        ++deeds;
        auto& victim = random.Range(0, 2) == 0 ? Object() : *crowd[random.Range(0, static_cast<int>(crowd.size()))];
        // The deed may end this very component, so nothing of it is touched after the switch.
        // Rolls of 8 and 9 fall to the default, which makes spawning twice as likely as any other
        // deed.
        switch (random.Range(0, 10)) {
        case 0:
            victim.DestroyNow();
            break;
        case 1:
            victim.Destroy();
            break;
        case 2:
            victim.SetActive(!victim.IsActiveSelf());
            break;
        case 3:
            victim.SetParent(SceneObject::Stage());
            break;
        case 4:
            StopAllRoutines();
            break;
        case 5:
            alarm();
            break;
        case 6:
            Destroy();
            break;
        case 7:
            Scenes::Load("Riot");
            break;
        default:
            Instantiate(Populate, victim);
            break;
        }
    }

    // Has no end of its own: it runs until its routines are stopped or its component goes.
    Routine Prowl()
    {
        for (;;) {
            co_await RunAfter(NextFrame(), {this, &Vandal::Strike});
        }
    }

    void OnCreate() override
    {
        alarm.Add(this, &Vandal::Strike);
        // At 60 frames a second this tween lasts about two frames, so it can complete within the
        // six of a round.
        TweenScale(*this, 2, 0.03f).OnUpdate({this, &Vandal::Strike}).OnComplete(this, &Vandal::Strike);
        StartRoutine(Prowl());
        Strike();
    }
    void OnEnable() override { Strike(); }
    void Start() override { Strike(); }
    void Update() override { Strike(); }
    void OnDisable() override { Strike(); }
    void OnDestroy() override { Strike(); }
};

TEST_F(SceneTest, DestroyingAndLoadingFromInsideEveryCallbackLeavesNothingBehind)
{
    Scenes::Register("Empty", [](SceneObject&) {});
    Scenes::Register("Riot", [](SceneObject& stage) {
        for (int i = 0; i < 3; ++i) {
            Vandal::Populate(stage);
            Vandal::Populate(*Vandal::crowd.back());
        }
    });
    // The rounds allow 300 * 60 = 18000 deeds. More than 3000 must happen, so that the final count
    // of zero is not owed to an idle scene.
    for (int round = 0; round < 300; ++round) {
        Vandal::budget = 60;
        Scenes::Load("Riot");
        RunFrames(6);
    }
    // With no budget left, the hooks that run while the last riot is torn down change nothing
    // more.
    Vandal::budget = 0;
    Scenes::Load("Empty");
    RunFrames(2);
    EXPECT_GT(Vandal::deeds, 3000);
    EXPECT_EQ(Lifecycle::ObjectCount() + Routines::AliveCount() + Tweens::AliveCount(), 0);
}

Routine Throw()
{
    co_await NextFrame();
    throw std::runtime_error("on purpose");
}

Routine CountAfter(Routine inner, std::shared_ptr<int> count)
{
    // An error in the inner routine is thrown again here, which skips the count and ends this
    // routine as well.
    co_await inner;
    ++*count;
}

TEST_F(SceneTest, AnErrorEndsItsRoutineChainAndTheFrameGoesOn)
{
    const auto count = std::make_shared<int>(0);
    const auto failing = StartRoutine(Stage(), CountAfter(Throw(), count));
    StartRoutine(Stage(), CountAfter(RunAfter(NextFrame(), {}), count));
    // Both chains resume in this step: one throws and is noted as a fault, the other still counts,
    // so the failure does not cost the rest of the frame.
    Step();
    EXPECT_EQ(*count, 1);
    EXPECT_FALSE(failing.IsRunning());
    ExpectFaults(1);
}

TEST_F(SceneTest, OnlyRealTimeRunsAtATimeScaleOfZero)
{
    std::string log;
    After(0.5, {Stage(), [&] { log += "game "; }});
    AfterRealSeconds(0.5, {Stage(), [&] { log += "real "; }});
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    // The second at scale zero added nothing to game time, and 29 frames of a sixtieth come to
    // 0.483 seconds; the thirtieth reaches 0.5.
    RunFrames(29);
    EXPECT_EQ(log, "real ");
    Step();
    EXPECT_EQ(log, "real game ");
}

} // namespace
} // namespace velmora
