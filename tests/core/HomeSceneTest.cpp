/*
 * Plays the home screen from the outside: tests tap buttons by name, run frames, and then read
 * widgets, preferences and the device's records of haptics and links. What the screen reads while
 * opening, such as flags, chapters and unclaimed pieces, has to be stored before Open(), which
 * waits until taps are accepted. HandOver adds pieces won in a story, Leaderboard swaps in a page
 * with scripted fetches, and SettingsLinks starts the game with a terms address. The date test at
 * the end needs no game.
 */
#include "core/home/HomeScene.h"

#include "core/boxes/BoxController.h"
#include "core/effects/MoneyEffectController.h"
#include "core/home/HomeController.h"
#include "core/home/HomeTabPage.h"
#include "core/home/UIHomeScene.h"
#include "core/popups/SettingToggleButton.h"
#include "core/popups/SettingsBox.h"
#include "core/profile/UseProfile.h"
#include "core/sound/MusicManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/SceneName.h"
#include "foundations/scenes/Button2State.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "story/DataChapterSave.h"
#include "story/HelpStory.h"
#include "story/JigsawGiftRecive.h"
#include "story/ScrollSpeedDetector.h"
#include "story/StoryControllerUI.h"
#include "story/StoryElementUI.h"
#include "support/HomeGame.h"

#include <array>

namespace velmora {
namespace {

class Home : public HomeGame {
protected:
    // The reference is good until the next scene load, which builds a new home screen.
    HomeScene& Open()
    {
        UntilHomeTakesTaps();
        return *HomeController::Instance->homeScene;
    }

    /// Which pages are active, and which tab buttons are drawn selected.
    static std::array<bool, HomeScene::TabCount> Pages(const HomeScene& home)
    {
        std::array<bool, HomeScene::TabCount> shown{};
        for (int tab = 0; tab < HomeScene::TabCount; ++tab) {
            shown[tab] = home.objTab[tab]->IsActiveSelf();
            // Checked here so that a test comparing pages checks the buttons too, with the tab
            // named on failure.
            EXPECT_EQ(home.btnTab[tab]->State(), shown[tab]) << "tab " << tab;
        }
        return shown;
    }
};

TEST_F(Home, EachTabShowsItsOwnPageAlone)
{
    auto& home = Open();
    // With no flag set, the screen opens on tab 1.
    EXPECT_EQ(Pages(home), (std::array{false, true, false, false}));
    // The leaderboard last, as its fetch holds the screen for a moment.
    for (int tab : {3, 0, 1, 2}) {
        Tap("Tab " + std::to_string(tab));
        std::array<bool, HomeScene::TabCount> expected{};
        expected[tab] = true;
        EXPECT_EQ(Pages(home), expected) << "after tapping tab " << tab;
    }
}

TEST_F(Home, ComingBackFromAStoryShowsTheStoryPageAloneAndLeavesTheJigsawFlagForLater)
{
    // With both flags set the story wins and clears its own flag alone, so the jigsaw flag is
    // still there for the next opening.
    Prefs().SetBool("STORY_TO_HOME", true);
    Prefs().SetBool("JIGSAW_TO_HOME", true);
    auto& home = Open();
    EXPECT_EQ(Pages(home), (std::array{true, false, false, false}));
    EXPECT_FALSE(Prefs().GetBool("STORY_TO_HOME"));
    EXPECT_TRUE(Prefs().GetBool("JIGSAW_TO_HOME"));
}

TEST_F(Home, ComingBackFromAJigsawShowsTheJigsawPageAlone)
{
    Prefs().SetBool("JIGSAW_TO_HOME", true);
    auto& home = Open();
    EXPECT_EQ(Pages(home), (std::array{false, false, false, true}));
    EXPECT_FALSE(Prefs().GetBool("JIGSAW_TO_HOME"));
}

TEST_F(Home, TheLeaderboardTabShowsThePodiumAndThePlayersOwnRow)
{
    Open();
    Tap("Tab 2");
    EXPECT_TRUE(IsShown("LeaderboardPage"));
    EXPECT_TRUE(IsShown("Podium"));
    EXPECT_TRUE(IsShown("myLeaderboard"));
}

TEST_F(Home, ASettingsSwitchStoresItsStateAndSetsTheVolume)
{
    Open();
    Tap("settingBtn");
    RunSeconds(0.6);
    auto& box = *SettingsBox::instance;
    EXPECT_TRUE(box.musicSettingToggleButton->state);

    Tap("musicBtn");
    RunSeconds(0.5);
    EXPECT_FALSE(box.musicSettingToggleButton->state);
    // The default given is the opposite of the expected value, so a setting that was not stored
    // cannot pass. The sound check below does the same.
    EXPECT_EQ(Prefs().GetInt("ONOFF_MUSIC", 1), 0);
    EXPECT_EQ(MusicManager::Instance->musicSource->Volume(), 0);

    // Two taps switch the sound off and on again, which has to end in a stored 1 and full volume.
    Tap("soundBtn");
    Tap("soundBtn");
    RunSeconds(0.5);
    EXPECT_EQ(Prefs().GetInt("ONOFF_SOUND", 0), 1);
    EXPECT_EQ(MusicManager::Instance->effectSource->Volume(), 1);

    Tap("homeBtn");
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("SettingsBox"));
    Tap("settingBtn");
    RunSeconds(0.6);
    // Closing hides the box and opening shows the same one again, with its switches as they were
    // left.
    EXPECT_EQ(SettingsBox::instance.Get(), &box);
    EXPECT_FALSE(box.musicSettingToggleButton->state);
}

TEST_F(Home, TheSwitchesShakeOnlyWhileVibrationIsOnAndTurningItOnWarns)
{
    Open();
    // Counted first, so that haptics from opening the game are left out of the comparison.
    const auto before = Device::Current().Controls().PlayedHaptics().size();
    Tap("settingBtn");
    RunSeconds(0.6);
    Tap("vibrationBtn");
    Tap("musicBtn");
    Tap("vibrationBtn");
    Tap("soundBtn");
    const auto played = Device::Current().Controls().PlayedHaptics();
    // One Success comes before vibration is off, the music tap is then silent, turning vibration
    // on gives the Warning, and the sound tap the last Success.
    EXPECT_EQ(std::vector(played.begin() + static_cast<long>(before), played.end()),
              (std::vector{Haptic::Success, Haptic::Warning, Haptic::Success}));
    EXPECT_TRUE(Prefs().GetBool("ONOFF_VIBRATION"));
}

TEST_F(Home, ALoadedSceneStartsWithNoPopupAndBuildsItsOwn)
{
    Open();
    Tap("settingBtn");
    RunSeconds(0.6);
    ASSERT_FALSE(BoxController::Instance->IsEmptyStackBox());
    Scenes::Load(SceneName::HOME_SCENE);
    RunUntilScene(SceneName::HOME_SCENE);
    RunFrames(2);
    EXPECT_TRUE(BoxController::Instance->IsEmptyStackBox());
    // The new screen ignores taps for ClickBlockTime, so the tap below would be lost without this
    // wait.
    RunSeconds(UIHomeScene::ClickBlockTime + 0.1);
    // The old box went with its scene, so the next tap has to build another.
    EXPECT_FALSE(SettingsBox::instance);
    Tap("settingBtn");
    RunSeconds(0.6);
    EXPECT_TRUE(IsShown("SettingsBox"));
    EXPECT_EQ(BoxController::Instance->Stack().size(), 1U);
}

TEST_F(Home, TheStoryListShowsDoneChaptersTheCurrentOneWithItsProgressAndLocksTheRest)
{
    DataChapterSave::SetLevelStoryComplete(1, 1);
    UseProfile::SetLevelUnlockStory(2);
    UseProfile::SetCurrentChapter(1);
    // Each entry is a step and its state, and state 2 counts as done. Steps 0 and 1 have it and
    // step 3 does not, so the chapter stands at 2 of 7.
    DataChapterSave::SetSaveChapter(2, "0_2,1_2,3_1,");
    Open();
    Tap("Tab 0");
    const auto& cells = StoryControllerUI::Instance->listUIStory;
    ASSERT_EQ(cells.size(), 3U);
    const auto& done = *cells[0];
    EXPECT_EQ(done.Shown(), StoryElementUI::State::Done);
    EXPECT_TRUE(done.passImage->IsActiveSelf());
    EXPECT_EQ(done.depObj->GetText(), done.storyElement.content);
    EXPECT_FALSE(done.btnSelectStoryLevel->Object().IsActiveSelf());

    const auto& current = *cells[1];
    EXPECT_EQ(current.Shown(), StoryElementUI::State::Current);
    EXPECT_EQ(current.processText->GetText(), "2/7");
    // The bar's width follows the same fraction, two sevenths of the full width.
    EXPECT_FLOAT_EQ(current.processBar->Size().x, 2 * StoryElementUI::ProcessWidth / 7);
    EXPECT_TRUE(current.help->IsActiveSelf());
    EXPECT_FALSE(current.isLock->IsActiveSelf());

    const auto& locked = *cells[2];
    EXPECT_EQ(locked.Shown(), StoryElementUI::State::Locked);
    EXPECT_EQ(locked.depObj->GetText(), "Complete the previous level to unlock level");
    EXPECT_TRUE(locked.isLock->IsActiveSelf());
    EXPECT_FALSE(locked.process->IsActiveSelf());
    EXPECT_EQ(StoryControllerUI::Instance->txtJigsaw->GetText(), "x3");
}

TEST_F(Home, AChapterWithEveryStepDoneShowsItsFinishedPictureAndPopsItsBadgeInOnce)
{
    DataChapterSave::SetSaveChapter(1, "0_2,1_2,2_2,3_2,4_2,5_2,");
    // The chapter is complete but its badge has not been shown, which is the case the animation is
    // for.
    DataChapterSave::SetLevelStoryAnimComplete(1, 0);
    Open();
    Tap("Tab 0");
    auto& cell = *StoryControllerUI::Instance->listUIStory.front();
    cell.ChangeUIProcess();
    EXPECT_EQ(cell.processText->GetText(), "6/6");
    EXPECT_TRUE(cell.passImage->IsActiveSelf());
    EXPECT_FLOAT_EQ(cell.processBar->Size().x, StoryElementUI::ProcessWidth);

    cell.StartRoutine(cell.AnimUnlockNewChapter());
    // Halfway through the delay the badge is still hidden and nothing is stored, so leaving now
    // would not use the animation up.
    RunSeconds(StoryElementUI::BadgeDelay / 2);
    EXPECT_FALSE(cell.passImage->IsActiveSelf());
    EXPECT_FALSE(DataChapterSave::IsLevelStoryAnimComplete(1));
    // Together with the first half this is one and a half delays plus the badge's own time, enough
    // for it to reach full size.
    RunSeconds(StoryElementUI::BadgeDelay + StoryElementUI::BadgeTime);
    EXPECT_FLOAT_EQ(cell.passImage->Scale().x, 1);
    EXPECT_TRUE(DataChapterSave::IsLevelStoryAnimComplete(1));
}

TEST_F(Home, TheFirstPressOfTheCurrentChapterPlaysTheIntro)
{
    DataChapterSave::SetIsFirstStory(true);
    Open();
    Tap("Tab 0");
    StoryControllerUI::Instance->listUIStory.front()->OnClickSelectLevel();
    // The flag is cleared by the press itself, before the intro has had a frame to appear.
    EXPECT_FALSE(DataChapterSave::IsFirstStory());
    RunFrames(2);
    EXPECT_TRUE(IsShown("IntroController"));
    EXPECT_EQ(Scenes::ActiveName(), SceneName::HOME_SCENE);
}

/// Story pieces won meanwhile, as the home screen finds them.
class HandOver : public Home {
protected:
    // Two pieces are in the store and three are still to be handed over, so a correct hand-over
    // ends at 5 and a repeated one at more.
    HandOver()
    {
        DataChapterSave::SetTotalJigsaw(2);
        DataChapterSave::CurrentJigsaw = 3;
        UseProfile::isReciveJigsaw = true;
    }

    static std::string Count() { return HomeController::Instance->homeScene->helpStory->txtJigsaw->GetText(); }
    static Ref<JigsawGiftRecive> Gift() { return SceneObject::Stage().GetInChildren<JigsawGiftRecive>(); }
};

TEST_F(HandOver, TheGiftWaitsThenThePiecesChangeHandsAtOnceAndAreCountedAsTheyLand)
{
    auto& home = Open();
    // Opening takes the flag and puts up the gift, but the pieces have not moved yet: the store
    // still has 2 and the gift 3.
    EXPECT_FALSE(UseProfile::isReciveJigsaw);
    EXPECT_EQ(Gift()->txtNumber->GetText(), "x3");
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 2);
    EXPECT_EQ(DataChapterSave::CurrentJigsaw, 3);

    // The gift opens a second after the screen, and the store holds the pieces from then on, whatever follows.
    ASSERT_TRUE(RunUntil([] { return Gift()->click; }));
    // The store jumps to 5 at once while the counter stays at 2, since the counter follows the
    // pieces in flight. Leaving during the flight therefore loses nothing.
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 5);
    EXPECT_EQ(DataChapterSave::CurrentJigsaw, 0);
    EXPECT_EQ(Count(), "2");
    EXPECT_FALSE(Gift()->txtNumber->Object().IsActiveSelf());

    // One piece leaves every 0.3 s and lands 1.5 s later.
    RunSeconds(JigsawGiftRecive::FlightTime + 0.05);
    EXPECT_EQ(Count(), "3");
    // The first piece has landed, making 3. The others land 0.3 s apart, so 0.6 s later the count
    // is 5.
    RunSeconds(2 * JigsawGiftRecive::PieceInterval);
    EXPECT_EQ(Count(), "5");
    RunSeconds(HelpStory::FillTime + 0.05);
    // The bar shows the pieces as a share of totaljig and stops at full when there are more than
    // needed.
    EXPECT_FLOAT_EQ(home.helpStory->fillProgress->FillAmount(),
                    std::min(1.0f, 5.0f / static_cast<float>(home.helpStory->totaljig)));

    RunSeconds(JigsawGiftRecive::SettleTime);
    EXPECT_FALSE(Gift());
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 5);
}

TEST_F(HandOver, ATapOpensTheGiftAtOnce)
{
    Open();
    // The gift would open by itself after a second, so it must still be closed here for the tap to
    // prove anything.
    ASSERT_FALSE(Gift()->click);
    Tap("giftButton");
    EXPECT_TRUE(Gift()->click);
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 5);
}

TEST_F(HandOver, LeavingTheScreenMidwayKeepsThePiecesHandedOverOnce)
{
    Open();
    ASSERT_TRUE(RunUntil([] { return Gift()->click; }));
    // Pieces leave 0.3 s apart and fly for 1.5 s, so after 0.4 s some are in the air and none has
    // landed.
    RunSeconds(0.4);
    Scenes::Load(SceneName::HOME_SCENE);
    RunUntilScene(SceneName::HOME_SCENE);
    // Longer than the one-second wait and the flight of three pieces, about 3.1 s, so a second
    // hand-over would have shown by now.
    RunSeconds(4);
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 5);
    EXPECT_EQ(DataChapterSave::CurrentJigsaw, 0);
    EXPECT_FALSE(Gift());
    EXPECT_EQ(Count(), "5");
}

TEST_F(Home, TheStoryListWatchesItsSpeedOnlyAfterAMoment)
{
    auto& home = Open();
    EXPECT_FALSE(home.speedDetector->IsEnabled());
    // Opening has already used up ClickBlockTime, so this stops about 0.3 s short of the delay and
    // the next wait crosses it.
    RunSeconds(HomeScene::SpeedDetectDelay - UIHomeScene::ClickBlockTime - 0.3);
    EXPECT_FALSE(home.speedDetector->IsEnabled());
    RunSeconds(0.3);
    EXPECT_TRUE(home.speedDetector->IsEnabled());
}

TEST_F(Home, AFlingOfTheStoryListFoldsTheHelpWidgetUntilTheListStandsStill)
{
    auto& home = Open();
    // The detector has to be enabled first, or the moves below would go unnoticed.
    RunSeconds(HomeScene::SpeedDetectDelay);
    home.SelectTable(HomeScene::StoryTab);
    RunSeconds(0.5);
    auto& list = *home.speedDetector->scrollView;
    const Vec2 start = list.Offset();
    // A slow drift is not a fling.
    list.SetOffset(start + Vec2{0, 2});
    RunFrames(2);
    EXPECT_FALSE(home.helpStory->IsFolded());
    for (int frame = 1; frame <= 3; ++frame) {
        // Moves 200 units in each of three frames, against the 2 units of the drift above.
        list.SetOffset(start + Vec2{0, 200.0f * static_cast<float>(frame)});
        RunFrames(1);
    }
    EXPECT_TRUE(home.helpStory->IsFolded());
    // Half the still time is too short to unfold the widget, so a brief halt does not make it
    // flicker.
    RunSeconds(ScrollSpeedDetector::StillTime / 2);
    EXPECT_TRUE(home.helpStory->IsFolded());
    // The list stands still from here on: that is a speed of nothing.
    RunSeconds(1);
    EXPECT_FALSE(home.helpStory->IsFolded());
    EXPECT_FLOAT_EQ(home.helpStory->Object().Scale().x, 1);
}

/// A leaderboard page whose fetches fail until told otherwise.
class FetchingPage : public HomeTabPage {
public:
    // Static because the template builds the page and the test holds no pointer to it. The values
    // outlast a test, so another one using them would have to reset both.
    static inline int fetches = 0;
    static inline bool succeed = false;

    bool Fetch(Action<> onSuccess, Action<> onFail) override
    {
        // The chosen action runs before Fetch returns, so callers must cope with an answer that
        // arrives within the call.
        ++fetches;
        (succeed ? onSuccess : onFail)();
        return true;
    }
};

class Leaderboard : public Home {
protected:
    Leaderboard()
    {
        // Registered in the constructor, before the home screen opens, so that the screen builds
        // this page for the leaderboard tab.
        Templates::Register(HomeTabPage::TemplateName(HomeScene::LeaderboardTab),
                            [](SceneObject& parent) { return ui::Area(parent, "Fetching").Add<FetchingPage>(); });
    }
};

TEST_F(Leaderboard, AFailedFetchSaysSoAndLeadsToThePicturesAndOnlyASuccessStopsFetching)
{
    auto& home = Open();
    Tap("Tab 2");
    RunSeconds(0.6);
    EXPECT_EQ(FetchingPage::fetches, 1);
    EXPECT_FALSE(IsShown("WaitingBox"));
    ASSERT_TRUE(IsShown("ConfirmBox"));
    EXPECT_EQ(Find("ConfirmBox").Find("messegerText")->Get<Text>()->GetText(),
              "Can't connect to server!\nPlease retry later!");
    // Confirming the message leads away from the empty leaderboard to the pictures.
    Tap("yesBtn");
    EXPECT_EQ(home.SelectedTab(), HomeScene::PicturesTab);

    FetchingPage::succeed = true;
    Tap("Tab 2");
    Tap("Tab 1");
    Tap("Tab 2");
    // The first fetch failed and the second succeeded. The last visit to the tab adds none, so the
    // total stays at 2.
    EXPECT_EQ(FetchingPage::fetches, 2);
    EXPECT_FALSE(home.isNeedToFetchLeaderboard);
    EXPECT_FALSE(IsShown("WaitingBox"));
}

Options WithTermsAddress()
{
    auto options = Options::ForTests();
    options.settings.termsLink = "https://example.com/terms";
    return options;
}

class SettingsLinks : public HomeGame {
protected:
    SettingsLinks() : HomeGame(OnTheHomeScreen(WithTermsAddress())) {}
};

TEST_F(SettingsLinks, OpenTheOperatorsAddressOrElseTheGamesOwnPage)
{
    UntilHomeTakesTaps();
    Tap("settingBtn");
    RunSeconds(0.6);
    Tap("privacy");
    Tap("terms");
    const auto links = Device::Current().Controls().OpenedLinks();
    ASSERT_EQ(links.size(), 2U);
    // No policy address is set in the options, so that link falls back to a page shipped with the
    // game, while terms uses the address given.
    EXPECT_TRUE(links[0].starts_with("file://"));
    EXPECT_TRUE(links[0].ends_with("/pages/policy.html"));
    EXPECT_EQ(links[1], "https://example.com/terms");
}

TEST_F(SettingsLinks, ALinkThatDoesNotOpenSaysSoWhetherTheBrowserIsMissingOrGivesUp)
{
    UntilHomeTakesTaps();
    Tap("settingBtn");
    RunSeconds(0.6);
    const auto notices = [] {
        int shown = 0;
        for (const auto& effect : MoneyEffectController::Instance->poolEffect) {
            // The pool also holds effects that are not on show, so activity is checked along with
            // the text. A match adds 1.
            shown += effect->Object().IsActive() && effect->textContent->GetText() == "Couldn't open the page";
        }
        return shown;
    };
    for (const auto opening : {LinkOpening::Opens, LinkOpening::Refused, LinkOpening::FailsLater}) {
        SCOPED_TRACE(static_cast<int>(opening));
        Device::Current().Controls().SetLinkOpening(opening);
        for (const char* link : {"privacy", "terms"}) {
            Tap(link);
            // Leaves time for a link that is refused only after the call has returned.
            RunSeconds(0.1);
            EXPECT_EQ(notices(), opening == LinkOpening::Opens ? 0 : 1) << link;
            RunSeconds(1);
            EXPECT_EQ(notices(), opening == LinkOpening::Opens ? 0 : 1) << link << ", a second on: long enough to read";
            // Lets the notice go away, so that the next link starts from a count of none.
            RunSeconds(2);
        }
    }
}

TEST(HomeDate, ReadsAsWeekdayMonthAndDay)
{
    // The arguments are weekday, month and day. Weekdays count from 0 for Sunday, which makes 4
    // Thursday, while months count from 1.
    EXPECT_EQ(HomeScene::DateText(4, 3, 5), "Thursday, March 5");
    EXPECT_EQ(HomeScene::DateText(0, 12, 31), "Sunday, December 31");
}

} // namespace
} // namespace velmora
