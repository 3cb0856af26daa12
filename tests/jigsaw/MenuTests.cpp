/*
 * Exercises the building blocks of the jigsaw menus on a small stage, without loading a game
 * scene: tweens, sounds and volume, menu controllers, overlays and the data handler. Each test
 * adds the components it needs, runs a frame where they have to start first, then steps time and
 * reads their state. The screen tests share a fixture in which one controller knows three
 * overlays. Tweens matter to the controllers too, since a controller fades its object with the
 * tween found beside it and hides the object only when the fade has ended.
 */
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Widgets.h"
#include "jigsaw/menus/MenuController.h"
#include "jigsaw/menus/TweenBase.h"
#include "jigsaw/services/AudioService.h"
#include "jigsaw/services/DataHandler.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace velmora {
namespace {

using JigsawTweens = EngineTest;
using JigsawSounds = EngineTest;
using JigsawMenus = EngineTest;

// Turning a run round mirrors its progress instead of restarting it. A quarter into the run from
// 10 to 20 the value is 12.5; backward, the same value lies at progress 0.75, because 20 - 0.75 *
// 10 = 12.5. The value therefore doesn't jump at the turn.
TEST_F(JigsawTweens, ARunTurnedAroundGoesOnFromWhereItWas)
{
    const auto tween = Stage().AddChild("Value").Add<ValueTween>();
    tween->playbackTime = 1;
    tween->from = 10;
    tween->to = 20;
    tween->PlayForward(true);
    // 10 + 0.25 * (20 - 10) = 12.5; the tolerance leaves room for whole frames.
    RunSeconds(0.25);
    const float before = tween->CurrentValue();
    EXPECT_NEAR(before, 12.5f, 0.3f);
    tween->PlayBackward(false);
    EXPECT_NEAR(tween->Value(), 0.75f, 0.02f);
    EXPECT_NEAR(tween->CurrentValue(), before, 1e-4f);
    // Only a quarter of a second is left on the way back, so the run has ended at its start value
    // and stopped.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(tween->CurrentValue(), 10);
    EXPECT_FALSE(tween->IsPlaying());

    // Forward again while running forward mirrors too, as it always does.
    tween->PlayForward(true);
    RunSeconds(0.25);
    // The direction doesn't change here, yet progress 0.25 still becomes 0.75, so this time the
    // value does jump.
    tween->PlayForward(false);
    EXPECT_NEAR(tween->Value(), 0.75f, 0.02f);
}

TEST_F(JigsawTweens, PingPongGoesBackAndForthWithoutEnd)
{
    const auto tween = Stage().AddChild("Value").Add<ValueTween>();
    tween->playbackTime = 1;
    tween->repeat = RepeatType::PING_PONG;
    std::vector<float> seen;
    tween->onProgress.Add(tween.Get(), [&seen](float at) { seen.push_back(at); });
    tween->PlayForward(true);
    // One second takes the run to its end and the next half second brings it halfway back, hence
    // progress 0.5 while playing backward.
    RunSeconds(1.5);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_EQ(tween->playbackDirection, PlaybackDirection::BACKWARD);
    EXPECT_NEAR(seen.back(), 0.5f, 0.05f);
    // The highest progress seen shows that the run reached its end before it turned.
    EXPECT_NEAR(*std::ranges::max_element(seen), 1, 1e-4f);
}

TEST_F(JigsawTweens, UnscaledTweensRunWhileTheGameIsPausedAndScalesMayOvershoot)
{
    auto& object = Stage().AddChild("Object");
    const auto scale = object.Add<ScaleTween>();
    scale->to = {2, 2};
    scale->playbackTime = 1;
    scale->unscaledTime = true;
    // The middle key lies above 1 on purpose: halfway through, the curve gives 1.5, and the scale
    // becomes 1 + 1.5 * (2 - 1) = 2.5. Clamping the curve to 1 would stop it at 2.
    scale->curve = AnimationCurve{{{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}}};
    // With game time at a standstill, only a tween on unscaled time can move.
    Time::SetScale(0);
    scale->PlayForward(true);
    RunSeconds(0.5);
    EXPECT_NEAR(object.Scale().x, 2.5f, 0.1f);
    Time::SetScale(1);

    const auto turn = object.Add<RotationTween>();
    turn->from = -90;
    turn->to = 90;
    turn->PlayForward(true);
    // From -90 to 90 is exactly half a turn. The tween rewrites its target to 90 - 360 = -270, the
    // same angle, and so turns by -180 instead of +180.
    EXPECT_FLOAT_EQ(turn->to, -270);
}

TEST_F(JigsawSounds, ARepeatedSoundWaitsForAShareOfItself)
{
    auto& object = Stage().AddChild("Audio");
    const auto service = object.Add<AudioService>();
    RunFrames(1);
    // The waits below are shares of the clip's length, so they fit a clip of another length too.
    const float length = AudioClip("menu-back").Length();
    ASSERT_GT(length, 0.1f);
    int played = 0;
    AudioSource::OnPlayed().Add(service.Get(), [&played](const AudioClip&, float) { ++played; });
    service->PlaySfx("menu-back", 1, 0);
    RunSeconds(length * 0.1);
    // A tenth of the clip has passed, which is too soon, so this request is dropped rather than
    // queued.
    service->PlaySfx("menu-back", 1, 0);
    EXPECT_EQ(played, 1);
    RunSeconds(length * 0.2);
    // About three tenths have passed since the sound that played, which is enough for it to play
    // again.
    service->PlaySfx("menu-back", 1, 0);
    EXPECT_EQ(played, 2);
    // An unknown name plays nothing and raises no played event.
    service->PlaySfx("no-such-sound", 1, -1);
    EXPECT_EQ(played, 2);
}

TEST_F(JigsawSounds, TheMasterVolumeRunsFromSilenceToFullAndStopsAtEitherEnd)
{
    // This is set before the service below exists, and its mixer still starts at 0 decibels rather
    // than the -40 that 0.5 would give.
    AudioService::SetMasterVolume(0.5f);
    auto& object = Stage().AddChild("Audio");
    const auto service = object.Add<AudioService>();
    RunFrames(1);
    ASSERT_TRUE(service->mixer);
    EXPECT_FLOAT_EQ(service->mixer->Decibels(), 0);
    // Decibels run in a straight line from -80 at 0 to 0 at 1, so 0.5 gives -80 + 0.5 * 80 = -40.
    // Values outside that range count as the nearer end: 2 as 1 and -1 as 0.
    for (const auto [value, decibels] :
         {std::pair{0.5f, -40.0f}, {1.0f, 0.0f}, {0.0f, -80.0f}, {2.0f, 0.0f}, {-1.0f, -80.0f}}) {
        AudioService::SetMasterVolume(value);
        EXPECT_FLOAT_EQ(service->mixer->Decibels(), decibels) << value;
    }
}

TEST_F(JigsawMenus, AControllerTakesPressesOnlyWhileItIsShown)
{
    auto& menu = ui::Area(ui::ScreenCanvas(Stage()), "Menu");
    const auto fade = menu.Add<AlphaTween>();
    fade->playbackTime = 1;
    const auto button = ui::PrimaryButton(menu, "press", "Press");
    int presses = 0;
    button->onClick.Add(button.Get(), [&presses] { ++presses; });
    const auto controller = menu.Add<MenuController>();
    RunFrames(1);
    // The place is noted while the menu is shown, because the taps below aim at it after the menu
    // has been hidden as well.
    const Vec2 at = button->Object().ScreenRect().Center();
    Tap(at);
    EXPECT_EQ(presses, 1);

    controller->SetActive(false);
    // Presses stop as soon as the controller is switched off, although the menu stays visible for
    // the second its fade takes.
    Tap(at);
    ASSERT_TRUE(fade->IsPlaying()) << "still fading out";
    EXPECT_EQ(presses, 1);
    RunSeconds(1.5);
    EXPECT_FALSE(menu.IsActive());

    controller->SetActive(true);
    RunSeconds(1.5);
    Tap(at);
    EXPECT_EQ(presses, 2);

    // One that starts hidden lets presses through to what lies behind it.
    auto& asleep = ui::Area(ui::ScreenCanvas(Stage()), "Asleep");
    const auto other = ui::PrimaryButton(asleep, "press", "Press");
    int missed = 0;
    other->onClick.Add(other.Get(), [&missed] { ++missed; });
    // The object sleeps while its controller is added, so that active is already false when the
    // controller wakes. Set after waking, it would not test a hidden start.
    asleep.SetActive(false);
    asleep.Add<MenuController>()->active = false;
    asleep.SetActive(true);
    RunFrames(1);
    Tap(at);
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(presses, 3);
}

// One controller with three overlays, of which the third leaves the previous one open. The
// controller is added last, and the frame run at the end lets it start and find the overlays.
class JigsawScreens : public EngineTest {
public:
    void SetUp() override
    {
        auto& root = Stage().AddChild("Menu");
        for (const char* name : {"first", "second", "third"}) {
            overlays.push_back(root.AddChild(name).Add<MenuOverlay>());
        }
        overlays[2]->closePreviousWhenOpened = false;
        // This overlay sits on an inactive object when the controller starts, so it is not among
        // the three that the controller knows.
        root.AddChild("asleep").SetActive(false).Add<MenuOverlay>();
        controller = root.Add<MenuController>();
        RunFrames(1);
    }

    Ref<MenuController> controller;
    std::vector<Ref<MenuOverlay>> overlays;
};

// The stack grows to first, second, third; opening the first again while it is current adds
// nothing. Going back twice reopens the first, which had closed when the second opened, and a
// third step back closes it and leaves the stack without a current overlay.
TEST_F(JigsawScreens, OpenedScreensStackAndGoBackInTurn)
{
    controller->OpenOverlay(0);
    controller->OpenOverlay(0);
    EXPECT_EQ(controller->OverlaysStack().size(), 1u);
    controller->OpenOverlay(1);
    EXPECT_FALSE(overlays[0]->IsOpened());
    EXPECT_TRUE(overlays[1]->IsCurrent());
    controller->OpenOverlay(2);
    EXPECT_TRUE(overlays[1]->IsOpened()) << "the third leaves the one behind it open";
    EXPECT_EQ(controller->OverlaysStack().size(), 3u);

    controller->GoBack(false);
    controller->GoBack(false);
    EXPECT_TRUE(overlays[0]->IsCurrent());
    EXPECT_TRUE(overlays[0]->IsOpened());
    controller->GoBack(false);
    EXPECT_FALSE(controller->CurrentOverlay());
    EXPECT_FALSE(overlays[0]->IsOpened());
    // A closed overlay is still known. Asked for the base type, the controller gives the first
    // one.
    EXPECT_EQ(controller->GetOverlay<MenuOverlay>(), overlays[0]);
}

TEST_F(JigsawScreens, OnlyScreensActiveAtTheStartAndThoseAddedLaterAreKnown)
{
    EXPECT_EQ(controller->GetOverlays<MenuOverlay>().size(), 3u);
    const auto added =
        controller->AddOverlay([](SceneObject& parent) { return parent.AddChild("added").Add<MenuOverlay>(); });
    EXPECT_EQ(controller->GetOverlays<MenuOverlay>().size(), 4u);
    EXPECT_FALSE(added->IsOpened());
    // An empty builder makes no overlay, and the caller gets an empty reference back.
    EXPECT_FALSE(controller->AddOverlay({}));
    EXPECT_EQ(controller->GetMenuController<MenuController>("Menu"), controller);
    EXPECT_FALSE(controller->GetMenuController<MenuController>("Other"));
}

// The two types form a chain, so that asking for HelpOverlay can be answered with a TipsOverlay.
class HelpOverlay : public MenuOverlay {};
class TipsOverlay : public HelpOverlay {};

TEST_F(JigsawScreens, AScreenThatWasHiddenAtTheStartIsMadeFromTheScenesTemplate)
{
    // This overlay arrives after the controller has started and doesn't come through AddOverlay,
    // so the controller never learns of it.
    auto& hidden = Stage().Find("Menu")->AddChild("tips");
    hidden.Add<TipsOverlay>();
    EXPECT_FALSE(controller->GetOverlay<HelpOverlay>()) << "no handler, so nothing to make it from";

    Templates::Register("Test/Tips", [](SceneObject& parent) { return parent.AddChild("made").Add<TipsOverlay>(); });
    const auto handler = Stage().AddChild("Data").Add<DataHandler>();
    // This entry has no registered template. It is of the base type, so a request for HelpOverlay
    // has to pass over it and take the next one.
    handler->uiRepository.Add<MenuOverlay>("Test/NotRegistered");
    handler->uiRepository.Add<TipsOverlay>("Test/Tips");
    RunFrames(1);
    EXPECT_FALSE(handler->uiRepository.GetOverlay<MenuController>());

    const auto made = controller->GetOverlay<HelpOverlay>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Object().Name(), "made");
    EXPECT_EQ(made->Controller(), controller);
    EXPECT_FALSE(made->IsOpened());
    EXPECT_EQ(controller->GetOverlay<TipsOverlay>(), made) << "made once, then known";
    // The three from the fixture and the one just made.
    EXPECT_EQ(controller->GetOverlays<MenuOverlay>().size(), 4u);
}

// The first handler to start stays the instance, and a second one loses its whole object, not just
// the component. Each step is followed by a frame before the result is read. Once the first is
// destroyed the instance is empty, and the next handler to start can take its place.
TEST_F(JigsawSounds, ASecondDataHandlerTakesItsObjectAwayAndALaterOneTakesOver)
{
    auto& first = Stage().AddChild("First");
    const auto handler = first.Add<DataHandler>();
    RunFrames(1);
    auto& second = Stage().AddChild("Second");
    second.Add<DataHandler>();
    RunFrames(1);
    EXPECT_FALSE(Stage().Find("Second"));
    EXPECT_EQ(DataHandler::Instance(), handler);

    first.Destroy();
    RunFrames(1);
    EXPECT_FALSE(DataHandler::Instance());
    const auto later = Stage().AddChild("Later").Add<DataHandler>();
    RunFrames(1);
    EXPECT_EQ(DataHandler::Instance(), later);
}

} // namespace
} // namespace velmora
