/*
 * Drives the home scene through taps and direct calls, then checks what is shown, what is stored
 * and which scene is active. A test first waits for the home scene, or until it takes taps, then
 * acts and runs some seconds or frames so that boxes can open and close before it looks. Tests
 * reach the widgets through UIHomeScene::instance and read results back from UseProfile, Prefs and
 * VelmoraEventData. Most run without adverts; a second fixture starts the same home with scripted
 * ones, so that both outcomes of opening the event picture are covered.
 */
#include "content/levels/LevelConfigUtilities.h"
#include "core/events/JigsawEventUI.h"
#include "core/events/VelmoraEventData.h"
#include "core/home/UIHomeScene.h"
#include "core/popups/DialogueRate.h"
#include "core/profile/UseProfile.h"
#include "core/quests/DailyQuest.h"
#include "core/quests/RewardDailyQuestBox.h"
#include "core/root/GameController.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "foundations/constants/SceneName.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "support/HomeGame.h"

#include <array>

namespace velmora {
namespace {

class HomeWidgets : public HomeGame {
protected:
    // Waits until home accepts taps, shows the prompt and runs 0.6 seconds so that its buttons can
    // be tapped. The result refers to the object behind DialogueRate::instance, so it must not be
    // used once that box is gone.
    DialogueRate& OpenRatePrompt()
    {
        UntilHomeTakesTaps();
        DialogueRate::Setup()->Show();
        RunSeconds(0.6);
        return *DialogueRate::instance;
    }
};

TEST_F(HomeWidgets, FewerThanFiveStarsThankThePlayerAndAskAgainLater)
{
    auto& rate = OpenRatePrompt();
    // Confirming with no star chosen must leave the box up, so the same box can go on to take a
    // star.
    Tap("btnConfirm");
    EXPECT_TRUE(IsShown("RateGameBox")) << "no star chosen";
    Tap("Star 3");
    EXPECT_EQ(rate.countStar, 3);
    Tap("btnConfirm");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("RateGameBox"));
    // A lower rating closes the box but uses nothing up: the prompt may be shown again and no link
    // was opened.
    EXPECT_TRUE(UseProfile::CanShowRate());
    EXPECT_TRUE(Device::Current().Controls().OpenedLinks().empty());
}

TEST_F(HomeWidgets, FiveStarsOpenTheStorePageAndEndThePromptForGood)
{
    OpenRatePrompt();
    Tap("Star 5");
    Tap("btnConfirm");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("RateGameBox"));
    // Five stars differ from three in both lasting effects: the prompt is ruled out from now on,
    // and exactly one link is opened.
    EXPECT_FALSE(UseProfile::CanShowRate());
    EXPECT_EQ(Device::Current().Controls().OpenedLinks().size(), 1U);
}

TEST_F(HomeWidgets, TheCloseButtonLeavesThePromptForLater)
{
    OpenRatePrompt();
    // Choosing the stars commits nothing by itself. Closing with five already chosen still leaves
    // the prompt allowed, so only the confirm button may end it.
    Tap("Star 5");
    Tap("btnClose");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("RateGameBox"));
    EXPECT_TRUE(UseProfile::CanShowRate());
}

TEST_F(HomeWidgets, TheCarouselTurnsBackOnlyAtItsLastPage)
{
    RunUntilScene(SceneName::HOME_SCENE);
    const auto& pager = *UIHomeScene::instance->horizontalPageSnap;
    ASSERT_EQ(pager.PageCount(), 3);
    std::vector<int> pages;
    // Each round runs one timer interval and expects one page turn. From page 0 the carousel goes
    // to 1 and 2, steps back to 1, and then goes forward to 2 again, so page 0 does not come round
    // a second time.
    for (int step = 0; step < 6; ++step) {
        RunSeconds(UIHomeScene::instance->timer);
        pages.push_back(pager.CurrentPage());
    }
    EXPECT_EQ(pages, (std::vector{1, 2, 1, 2, 1, 2}));
    // The dot of the current page alone shows its current look.
    const auto& dots = UIHomeScene::instance->lstSteps;
    // Six turns end on page 2, so Child(0) must be active on dots 0 and 1 and inactive on dot 2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dots[i]->Child(0).IsActiveSelf(), i != 2) << i;
    }
}

TEST_F(HomeWidgets, TheWinterTouchFollowsTheChristmasSwitch)
{
    RunUntilScene(SceneName::HOME_SCENE);
    RunFrames(2);
    EXPECT_TRUE(IsShown("SnowCap")) << "on by default";
    UseProfile::SetIsEnableEventNoel(false);
    // The scene is loaded again after the switch changes, so this checks what a newly loaded home
    // shows and not a live update.
    Scenes::Load(SceneName::HOME_SCENE);
    RunUntilScene(SceneName::HOME_SCENE);
    RunFrames(2);
    EXPECT_FALSE(IsShown("SnowCap"));
}

TEST_F(HomeWidgets, TheEventPictureIsTheLastOfACatalogueTooShortForItsNumber)
{
    UntilHomeTakesTaps();
    const int last = LevelConfigUtilities::MaxLevel();
    // The fallback is exercised only while the catalogue ends below EventPictureLevel. If it grows
    // to that number, this stops the test rather than letting it check the wrong case.
    ASSERT_LT(last, UIHomeScene::EventPictureLevel) << "the shipped catalogue";
    EXPECT_TRUE(UIHomeScene::instance->eventPicture->IsActiveSelf());
    EXPECT_EQ(UIHomeScene::instance->EventShowLevel(), last);

    // An unlocked event picture whose package cannot be fetched says so, and keeps its unlock.
    UseProfile::SetUnlockPic(last, true);
    Device::Current().Controls().SetNetwork(false);
    UIHomeScene::instance->LevelEventPic1();
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::HOME_SCENE);
    EXPECT_TRUE(IsShown("FailConnectionBox"));
    EXPECT_TRUE(UseProfile::GetUnlockPic(last));

    // With the network back, the very same call goes through to play, which shows that the failed
    // attempt left nothing in the way.
    Device::Current().Controls().SetNetwork(true);
    UIHomeScene::instance->LevelEventPic1();
    RunUntilScene(SceneName::GAME_PLAY);
    EXPECT_EQ(UseProfile::CurrentLevel(), last);
}

TEST_F(HomeWidgets, WithoutAnAdvertTheEventPictureStaysShut)
{
    UntilHomeTakesTaps();
    // Points the event picture at level 2, which is still locked. With no advert to watch, the
    // call must leave the scene, the unlock flag and the current level 1 as they were.
    UIHomeScene::instance->eventLevel = 2;
    UIHomeScene::instance->LevelEventPic1();
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::HOME_SCENE);
    EXPECT_FALSE(UseProfile::GetUnlockPic(2));
    EXPECT_EQ(UseProfile::CurrentLevel(), 1);
}

TEST_F(HomeWidgets, TheLockedJigsawEventSaysSoBelowLevelThree)
{
    RunUntilScene(SceneName::HOME_SCENE);
    RunFrames(2);
    UIHomeScene::instance->JigsawEventClick();
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("PopupBlockEvent"));
    Tap("closeButton");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("PopupBlockEvent"));
    // Level 3 is the boundary and already counts as open: the same click that brought up the block
    // popup no longer does.
    UseProfile::SetLevelUnlock(3);
    UIHomeScene::instance->JigsawEventClick();
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown("PopupBlockEvent"));
}

TEST_F(HomeWidgets, TheJigsawEventInvitationClosesAndNotesAJoin)
{
    UntilHomeTakesTaps();
    // Setup alone brings the invitation up. The later Show call puts the same box back after it
    // was closed, so closing must not destroy it.
    const auto invite = PopupInviteJigsaw::Setup();
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("PopupInviteJigsaw"));
    Tap("closeButton");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("PopupInviteJigsaw"));
    // Closing writes no key at all; only joining stores 1. Without this check a closed invitation
    // could pass for a join.
    EXPECT_FALSE(Prefs().HasKey("IS_CLICK_JIGSAW_EVENT"));
    invite->Show();
    RunSeconds(0.6);
    Tap("joinButton");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("PopupInviteJigsaw"));
    EXPECT_EQ(Prefs().GetInt("IS_CLICK_JIGSAW_EVENT"), 1);
}

TEST_F(HomeWidgets, AFirstCompletionFillsThePigBank)
{
    RunUntilScene(SceneName::HOME_SCENE);
    const int before = VelmoraEventData::Get().PigBank_CurrentCoin;
    GameController::Instance->dailyQuest->OnLevelCompleted();
    // The amount is parsed from the stored text and not taken from the live document, so the test
    // also proves that completing a level saves the 40 coins at once.
    EXPECT_EQ(VelmoraEventData::GetData(Prefs().GetString(VelmoraEventData::Key))->PigBank_CurrentCoin, before + 40);
}

TEST_F(HomeWidgets, TheRankBadgeShowsUntilTheLeaderboardHasBeenVisited)
{
    RunUntilScene(SceneName::HOME_SCENE);
    RunFrames(2);
    EXPECT_TRUE(IsShown("iconNotiRank"));
    // The visit is noted directly in the preferences, and home is loaded again so that the badge
    // is decided anew.
    Prefs().SetInt("is_go_rank", 1);
    Scenes::Load(SceneName::HOME_SCENE);
    RunUntilScene(SceneName::HOME_SCENE);
    RunFrames(2);
    EXPECT_FALSE(IsShown("iconNotiRank"));
}

TEST_F(HomeWidgets, ASceneChangeThatIsDroppedUnblocksTheScreen)
{
    UntilHomeTakesTaps();
    const Ref<SceneObject> blocker = UIHomeScene::instance->notClick;
    blocker->SetActive(true);
    // No frame runs between the two calls, so the first change is still pending when the second
    // arrives. The second is dropped, and it must lift the blocker, since no change of its own
    // will follow to do so.
    GameController::LoadScene(SceneName::HOME_SCENE);
    EXPECT_TRUE(blocker->IsActiveSelf()) << "the change that goes ahead keeps the screen blocked";
    GameController::LoadScene(SceneName::HOME_SCENE);
    EXPECT_FALSE(blocker->IsActiveSelf());
}

TEST_F(HomeWidgets, TheJigsawEventBoardShowsDoneOpenAndLockedPieces)
{
    RunUntilScene(SceneName::HOME_SCENE);
    RunFrames(2);
    const auto board = JigsawEventUI::Setup();
    RunFrames(2);
    struct Case {
        int unlocked;
        const char* count;
        std::array<const char*, 4> pieces;
        bool play;
    };
    // Pieces below the unlocked index are hidden because they are done, the piece at the index is
    // open, and later ones are locked. With index 2, pieces 0 and 1 are hidden, 2 is open and 3 is
    // locked. Index 6 lies past the four pieces: the count stops at 4/4 and the play button goes.
    for (const auto& [unlocked, count, pieces, play] :
         {Case{0, "0/4", {"open", "locked", "locked", "locked"}, true},
          Case{2, "2/4", {"hidden", "hidden", "open", "locked"}, true},
          Case{6, "4/4", {"hidden", "hidden", "hidden", "hidden"}, false}}) {
        VelmoraEventData::Get().jigsawEvent_currentPieceUnlockIndex = unlocked;
        // The board does not follow the document by itself here; OnShow is called to draw it again
        // after the index changes.
        board->OnShow();
        EXPECT_EQ(board->unlockCountText->GetText(), count) << unlocked;
        EXPECT_EQ(board->playButton->Object().IsActiveSelf(), play) << unlocked;
        for (int k = 0; k < 4; ++k) {
            const auto& piece = *board->allJigsawPieces[k];
            // The order matters: an inactive piece is hidden whatever its children say, and a lock
            // outranks the progress panel. A piece that fits no state yields a question mark,
            // which matches no expectation and so fails.
            const char* state = !piece.Object().IsActiveSelf()                                             ? "hidden"
                                : piece.lockObj->IsActiveSelf()                                            ? "locked"
                                : piece.progressPanelObj->IsActiveSelf() && piece.button->IsInteractable() ? "open"
                                                                                                           : "?";
            EXPECT_STREQ(state, pieces[k]) << unlocked << " piece " << k;
        }
    }
    // The index was changed in memory without a flush. Dropping the cached document keeps that
    // change from reaching a later test.
    VelmoraEventData::Forget();
}

TEST_F(HomeWidgets, TheQuestRewardBoxGivesAHintAndClosesTheDay)
{
    UntilHomeTakesTaps();
    const int hints = UseProfile::Hint();
    const auto box = RewardDailyQuestBox::Setup();
    ASSERT_TRUE(box);
    RunSeconds(0.6);
    // After 0.6 seconds the box is up but its claim button is not. Only after a further
    // ClaimButtonDelay can it be tapped.
    EXPECT_FALSE(IsShown("claimRewardBtn")) << "held back for a moment";
    RunSeconds(RewardDailyQuestBox::ClaimButtonDelay);
    Tap("claimRewardBtn");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("RewardDailyQuestBox"));
    EXPECT_EQ(UseProfile::Hint(), hints + 1);
    // Claiming does two things that belong together: it adds one hint and marks the reward as
    // taken for today.
    EXPECT_TRUE(GameController::Instance->useProfile->IsClaimDailyQuestRewardToday());
}

class AdvertHomeWidgets : public HomeGame {
protected:
    // Static because its result is an argument to the base constructor, which runs before this
    // object is ready for use.
    static Options WithAdverts()
    {
        auto options = OnTheHomeScreen();
        options.settings.scriptedAdverts = true;
        return options;
    }
    AdvertHomeWidgets() : HomeGame(WithAdverts()) {}
};

TEST_F(AdvertHomeWidgets, AnAdvertOpensTheEventPictureForGoodWithoutUnlockingLevels)
{
    UntilHomeTakesTaps();
    UIHomeScene::instance->eventLevel = 2;
    UIHomeScene::instance->LevelEventPic1();
    // The same steps as in the test without adverts now lead to play, so the scripted advert is
    // what makes the difference.
    RunUntilScene(SceneName::GAME_PLAY);
    EXPECT_TRUE(UseProfile::GetUnlockPic(2));
    EXPECT_EQ(UseProfile::CurrentLevel(), 2);
    // The highest level is the one it was, and no longer follows the current one.
    EXPECT_EQ(UseProfile::LevelUnlock(), 1);
}

} // namespace
} // namespace velmora
