/*
 * Checks the audio manager's clip table and fades, the feedback of a held button, the fitting of
 * canvas and camera to the screen, a stored value that does not fit its type, and the splash
 * screen's bar. Components are added and given their references first, and a Step then lets them
 * start. The timed tests read values part of the way as well as at the end, because the course of
 * a movement matters as much as its goal.
 */
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/audio/AudioManager.h"
#include "foundations/feedback/ButtonScaler.h"
#include "foundations/saves/GameData.h"
#include "foundations/saves/SaveUtility.h"
#include "foundations/scenes/SplSceneManager.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <map>

namespace velmora::GameTool {
namespace {

using TemplateAudioTest = EngineTest;

// Builds a manager with a speaker each for music and sound. Speakers and table are filled in
// before the caller's first Step, so they are in place when frames begin to run.
Ref<AudioManager> MakeManager(SceneObject& stage, AudioTable table)
{
    auto& object = stage.AddChild("audio");
    const auto manager = object.Add<AudioManager>();
    manager->musicSpeaker = object.AddChild("music").Add<AudioSource>();
    manager->soundSpeaker = object.AddChild("sound").Add<AudioSource>();
    manager->Serializers = std::move(table);
    return manager;
}

TEST_F(TemplateAudioTest, EachNamePlaysOneOfItsClipsAtRandomAndMuteOnlyStoresTheSetting)
{
    const TrackAudio clicks{{AudioClip("click"), AudioClip("click2"), AudioClip("click3")}};
    const auto manager =
        MakeManager(Stage(), {{{"SplMusic", {{AudioClip("music-home")}}}}, {{"ButtonClick", clicks}, {"0", {}}}});
    Step();
    std::map<std::string, int> played;
    for (int i = 0; i < 300; ++i) {
        ++played[manager->GetAudioClip(eSoundName::ButtonClick).Name()];
    }
    ASSERT_EQ(played.size(), 3U);
    for (const auto& [name, times] : played) {
        // 300 draws from three clips average 100 each, with a spread of about 8. A limit of 60
        // lies almost five spreads below, so chance hardly ever fails the test.
        EXPECT_GT(times, 60) << name;
    }
    EXPECT_THROW(manager->GetAudioClip(eSoundName::None), std::out_of_range);
    EXPECT_THROW(manager->GetAudioClip(eMusicName::Lobby), std::out_of_range);

    // The game data joins only now, as the mute setting needs a place to be stored. The music
    // speaker's own volume stays at 1.
    const auto data = Stage().AddChild("data").Add<GameData>();
    Step();
    manager->PlayMusic(eMusicName::SplMusic);
    manager->Mute(true);
    EXPECT_TRUE(data->MuteAll());
    EXPECT_EQ(manager->musicSpeaker->Volume(), 1);
}

TEST_F(TemplateAudioTest, AFadeStopsTheOneBeforeWhereItStands)
{
    const auto manager = MakeManager(Stage(), {{{"Lobby", {{AudioClip("music-home")}}}}, {}});
    Step();
    manager->Fade(0, 1);
    RunSeconds(0.5);
    const float halfway = manager->musicSpeaker->Volume();
    // Eased out, as tweens are unless told otherwise.
    EXPECT_NEAR(halfway, 0.25f, 0.1f);
    // The new fade has to start from the volume reached so far, without a jump. The last check
    // comes 1.12 seconds after the first fade began, past that fade's end, so a volume of 1 shows
    // that it no longer pulls towards 0.
    manager->Fade(1, 0.5f);
    RunSeconds(0.02);
    EXPECT_NEAR(manager->musicSpeaker->Volume(), halfway, 0.1f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(manager->musicSpeaker->Volume(), 1);
}

TEST_F(TemplateAudioTest, ATableThatNamesNothingOrANameTwiceIsRefused)
{
    const auto manager = MakeManager(Stage(), {});
    Step();
    // A name given twice is refused, and so is Click below, which is no sound name; the sound used
    // above is ButtonClick.
    manager->Serializers = {{{"Lobby", {}}, {"Lobby", {}}}, {}};
    EXPECT_THROW(manager->UpdateKey(), std::invalid_argument);
    manager->Serializers = {{}, {{"Click", {}}}};
    EXPECT_THROW(manager->UpdateKey(), std::invalid_argument);
}

TEST_F(TemplateAudioTest, AHeldButtonShrinksAndBouncesBackWithAClickWhileTimeStandsStill)
{
    // The manager is not handed to the button: the scaler finds it by itself when it plays the
    // click.
    MakeManager(Stage(), {{}, {{"ButtonClick", {{AudioClip("click")}}}}});
    auto& button = Stage().AddChild("button");
    const auto scaler = button.Add<ButtonScaler>();
    Step();
    std::vector<std::string> played;
    AudioSource::OnPlayed().Add(Stage(), [&](const AudioClip& clip, float) { played.push_back(clip.Name()); });
    // With game time stopped, the shrinking and the bounce can only move on real time.
    Time::SetScale(0);

    PointerEvent press;
    scaler->OnPointerDown(press);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(button.Scale().x, 0.85f);
    scaler->OnPointerUp(press);
    EXPECT_EQ(played, std::vector<std::string>{"click"}) << "the click does not wait for the bounce";
    float highest = 0;
    float lowestAfterIt = 2;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        highest = std::max(highest, button.Scale().x);
        // Lows count only once the scale has passed 1.02, otherwise the pressed 0.85 would pass
        // for the dip after the overshoot. The start value 2 lies above the scales expected here.
        // The bounce thus has to go above 1, below it, and then settle.
        lowestAfterIt = highest > 1.02f ? std::min(lowestAfterIt, button.Scale().x) : lowestAfterIt;
    }
    EXPECT_GT(highest, 1.02f);
    EXPECT_LT(lowestAfterIt, 0.98f);
    EXPECT_FLOAT_EQ(button.Scale().x, 1);
}

TEST_F(TemplateAudioTest, ANarrowScreenMatchesTheWidthAndWidensTheCamera)
{
    auto& canvas = Stage().AddChild("canvas");
    const auto scaler = canvas.Add<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    const auto fit = canvas.Add<CanvasFollowDevice>();
    fit->protectHorizontal = true;
    Step();
    // The test device is 9:16, the reference's own aspect: the height is matched and the camera is left alone.
    EXPECT_FLOAT_EQ(fit->Aspect(), fit->RefAspect());
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1);
    EXPECT_FLOAT_EQ(Camera::HalfHeight(), Camera::DefaultHalfHeight);

    scaler->referenceResolution = {1200, 1920};
    // Enabling the component again makes it measure against the changed reference.
    fit->SetEnabled(false);
    fit->SetEnabled(true);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0);
    // The reference is now 1200 / 1920 = 0.625 against the device's 0.5625, a ratio of 0.9, so the
    // half height grows to 8 / 0.9, about 8.89.
    EXPECT_FLOAT_EQ(Camera::HalfHeight(), 8 / (fit->Aspect() / fit->RefAspect()));
}

TEST_F(TemplateAudioTest, AValueFileOutOfRangeGivesTheDefault)
{
    using Codec = SaveUtility<int>;
    // The file's name is the encoded key with an ending, so it is built with the same codec that
    // the save code uses.
    const auto gold = device->DataFolder() / (Codec::ByteString(Codec::ToByte("Gold")) + ".dat");
    // 1099511627776 is 2 to the power of 40, too large for a 32-bit int. The caller's 7 stays as
    // the default and is also written back to the file.
    ASSERT_TRUE(Files::Write(gold, Codec::ToByte(R"({"value":1099511627776})")));
    int value = 7;
    SaveUtility<int>().LoadData(eData::Gold, value);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(Codec::ByteToString(Files::Read(gold).value()), R"({"value":7})");
}

} // namespace
} // namespace velmora::GameTool

namespace velmora {
namespace {

using SplashTest = EngineTest;

TEST_F(SplashTest, TheContinueTextComesOnceTheBarIsFull)
{
    auto& root = Stage().AddChild("splash");
    const auto splash = root.Add<SplSceneManager>();
    splash->slider = root.AddChild("slider").Add<Image>(Color::White());
    splash->continueBtn = root.AddChild("continueBtn").Add<Button>();
    splash->textContinue = root.AddChild("textContinue").Add<Text>("Tap to continue", TextStyle{});
    Step();
    EXPECT_FALSE(splash->textContinue->Object().IsActiveSelf());
    RunSeconds(1);
    // Half full after one second means two seconds for the whole bar; the text is checked 0.1
    // seconds after that.
    EXPECT_NEAR(splash->slider->FillAmount(), 0.5f, 0.05f);
    RunSeconds(1.1);
    EXPECT_TRUE(splash->textContinue->Object().IsActiveSelf());
}

} // namespace
} // namespace velmora
