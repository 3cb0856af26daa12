/*
 * Plays the story scene inside the running game and checks what the player sees and what is
 * stored. Most tests follow one order: write preferences as an earlier session would have left
 * them, load the scene, tap or call a handler, let some seconds run, then read the screen and the
 * saves. A step's tap either pays with puzzle pieces or opens its picture over the story, and both
 * end in the chapter's progress text. The last two fixtures open the gift box and the story popups
 * from the home scene.
 */
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/saves/SaveController.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonView.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "picture/AnimPointUI.h"
#include "picture/DataLevelSave.h"
#include "picture/GamePlayController.h"
#include "picture/Level.h"
#include "picture/TutorialController.h"
#include "platform/Preferences.h"
#include "story/BtnSelectStep.h"
#include "story/DataChapterSave.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/GiftPopUpControl.h"
#include "story/LevelCtrl.h"
#include "story/NewAnimController.h"
#include "story/StoryControllerUI.h"
#include "story/StoryEffects.h"
#include "story/StoryGameScene.h"
#include "story/StoryLevel.h"
#include "story/StoryPopups.h"
#include "support/Game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

TEST(StoryScreen, FillsTowardsTheLastButOneMarkerAndReplaysOnlyAChapterThatExists)
{
    struct Fill {
        int done;
        int total;
        float fill;
    };
    // The fill is done / (total - 1), so 3 of 6 gives 3 / 5 = 0.6, and 6 of 6 gives 1.2 because
    // nothing clamps it. A single marker would divide by zero; the expected 0 and 1 are those of a
    // divisor held at 1.
    for (const auto& [done, total, fill] :
         {Fill{0, 6, 0}, Fill{3, 6, 0.6f}, Fill{5, 6, 1}, Fill{6, 6, 1.2f}, Fill{0, 1, 0}, Fill{1, 1, 1}}) {
        EXPECT_FLOAT_EQ(StoryFill(done, total), fill) << done << "/" << total;
    }
    // The first number may equal the second but not pass it, and true as the last argument refuses
    // even 2 of 3.
    EXPECT_TRUE(StoryGameScene::CanReplay(2, 3, false));
    EXPECT_TRUE(StoryGameScene::CanReplay(3, 3, false));
    EXPECT_FALSE(StoryGameScene::CanReplay(4, 3, false));
    EXPECT_FALSE(StoryGameScene::CanReplay(2, 3, true));

    // The list stands by the newest unlocked chapter, counted modulo 5001: the stored default is a cell above the
    // first.
    EXPECT_FLOAT_EQ(StoryControllerUI::ListOffset(5001, 700), -690);
    // With cells of 700 the offset is (chapter - 1) * 700 + 10: chapter 3 gives 1410, and 5001,
    // which wraps to 0, gives -700 + 10 = -690.
    EXPECT_FLOAT_EQ(StoryControllerUI::ListOffset(1, 700), 10);
    EXPECT_FLOAT_EQ(StoryControllerUI::ListOffset(3, 700), 1410);
}

/// Opens the first chapter past its first dialogue, with what the test stored.
class StoryScene : public Game {
public:
    StoryScene()
    {
        Prefs().SetInt("FIRST_PLAY_INDEX", 3);
        Prefs().SetInt("First_story", 1);
    }

    // Goes by way of the home scene, as a player does. Preferences a test relies on have to be
    // written before this call, because the scene has already been built from them when it
    // returns.
    void Open()
    {
        RunUntilScene("HomeScene");
        Scenes::Load("StoryGamePlay");
        RunUntilScene("StoryGamePlay");
        RunSeconds(0.2);
    }

    static Ref<GamePlayStoryCtrl> Story() { return GamePlayStoryCtrl::Instance(); }

    // Looks through the three ways in turn and gives the first button with this id, or null when
    // none has it, so a test asserts the result or asks for a step it knows to exist.
    static Ref<BtnSelectStep> Button(int id)
    {
        for (const auto* way :
             {&Story()->levelCtrl->way1Informs, &Story()->levelCtrl->way2Informs, &Story()->levelCtrl->way3Informs}) {
            for (const auto& inform : *way) {
                if (inform.btnStep->id == id) {
                    return inform.btnStep;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(StoryScene, PiecesLeaveATenthOfASecondApartAndTheStepCompletesWhenTheLastLands)
{
    DataChapterSave::SetTotalJigsaw(3);
    Prefs().SetString("Datas/ChapterDataSave1", "0_2,1_2,2_2,");
    Open();
    ASSERT_TRUE(IsShown("Step 4"));
    Tap("Step 4");
    // Counted from the tap, the checks fall at about 0.05, 0.15, 0.25, 1.55 and 1.85 seconds. The
    // payment is open before the first piece leaves the total, and the step is recorded between
    // the last two checks, long after the pieces were taken. A change to the flight time has to
    // keep within that window.
    RunSeconds(0.05);
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 3);
    EXPECT_TRUE(DataChapterSave::IsPaying());
    RunSeconds(0.1);
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 2);
    RunSeconds(0.1);
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 1);
    RunSeconds(1.3);
    EXPECT_EQ(DataChapterSave::GetSaveChapter(1), "0_2,1_2,2_2,");
    RunSeconds(0.3);
    EXPECT_EQ(DataChapterSave::GetSaveChapter(1), "0_2,1_2,2_2,4_2,");
    EXPECT_FALSE(DataChapterSave::IsPaying());
    EXPECT_FALSE(Story()->storyGameScene->blockRaycast->IsActiveSelf());
}

TEST_F(StoryScene, LeavingDuringAPaymentGivesThePiecesBack)
{
    DataChapterSave::SetTotalJigsaw(3);
    Prefs().SetString("Datas/ChapterDataSave1", "0_2,1_2,2_2,");
    Open();
    Tap("Step 4");
    RunSeconds(0.25);
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 1);
    // Two of the three pieces have left the total and the step is not yet recorded. Loading
    // another scene here cuts the payment short, and the total must be whole again by the time the
    // home scene stands.
    Scenes::Load("HomeScene");
    RunUntilScene("HomeScene");
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 3);
    EXPECT_EQ(DataChapterSave::GetSaveChapter(1), "0_2,1_2,2_2,");
}

TEST_F(StoryScene, AStepsPictureWonBeforeIsWonAgainWithoutAFault)
{
    // Paid for, and its picture finished once without the step being recorded: the player left during the win.
    Prefs().SetString("Datas/ChapterDataSave1", "0_2,1_1,");
    Open();
    // The step is stored as paid, so the tap opens its picture without asking for pieces.
    Tap("Step 1");
    // The controller can exist before its level does, so the wait asks for both.
    ASSERT_TRUE(RunUntil([] { return GamePlayController::Instance && GamePlayController::Instance->level; }));
    RunSeconds(0.5);
    // This reference is good only while the picture is open: the win closes it, and the
    // controller's instance is empty four seconds later.
    auto& level = *GamePlayController::Instance->level;
    GameController::Instance->saveController->SetLevelComplete(level.bundle.levelId, false);
    level.TestLevel();
    RunSeconds(4);
    EXPECT_EQ(DataChapterSave::GetSaveChapter(1), "0_2,1_2,");
    EXPECT_FALSE(GamePlayController::Instance);
}

TEST_F(StoryScene, AStepPlaysAndRecordsThePictureOfTheChapterOnScreenEvenAfterTheBackButtonMovedOn)
{
    // The third chapter's first step has a picture too, which is what the Christmas step must not open.
    Prefs().SetString("Datas/ChapterDataSave99", "0_2,1_1,");
    // With chapter 2 as the current one, the CurrentChapter() + 1 set further down gives 3. A step
    // that asked the profile again when tapped would then open chapter 3's picture in place of
    // chapter 99's.
    UseProfile::SetCurrentChapter(2);
    RunUntilScene("HomeScene");
    GameController::Instance->isNoelStory = true;
    UseProfile::SetCurrentNewGamePlayLevel(99);
    Scenes::Load("StoryGamePlay");
    RunUntilScene("StoryGamePlay");
    RunSeconds(0.5);
    // Taps through the opening dialogue, which this chapter shows before its steps can be used.
    // The limit of 20 keeps a dialogue that never closes from hanging the test.
    for (int tap = 0; tap < 20 && IsShown("skipTextBtn"); ++tap) {
        Tap("skipTextBtn");
        RunSeconds(0.3);
    }
    // What the back button sets at once, before its advert and the way home.
    UseProfile::SetCurrentNewGamePlayLevel(UseProfile::CurrentChapter() + 1);
    Tap("Step 1");
    ASSERT_TRUE(RunUntil([] { return GamePlayController::Instance && GamePlayController::Instance->level; }));
    RunSeconds(0.5);
    GamePlayController::Instance->level->TestLevel();
    RunSeconds(4);
    EXPECT_EQ(DataChapterSave::GetSaveChapter(99), "0_2,1_2,");
    EXPECT_FALSE(DataChapterSave::HasSaveChapter(3));
}

TEST_F(StoryScene, ADamagedRecordSkipsWhatItCannotTrustAndTheChapterStillOpens)
{
    // Two items survive: "0_2" and "1_1". "x_2" has no number, "0_1" repeats step 0, whose first
    // item stands, "2_7" has an unknown status, and "9_2" is well formed but names a step that
    // this chapter of six does not have. Hence one step done, step 1 paid with nothing left to
    // pay, and step 2 still open.
    Prefs().SetString("Datas/ChapterDataSave1", "x_2,0_2,0_1,9_2,2_7,1_1,");
    Open();
    EXPECT_EQ(Story()->levelCtrl->numberStepDone, 1);
    const auto paid = Button(1);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->jigsawNeed, 0);
    EXPECT_FALSE(paid->jigsawGroup->IsActiveSelf());
    EXPECT_TRUE(IsShown("Step 2"));
    EXPECT_FALSE(IsShown("Step 0"));
}

TEST_F(StoryScene, AChapterStoredAsDoneIsWonOnceAfterItsReplay)
{
    Prefs().SetString("Datas/ChapterDataSave1", "0_2,1_2,2_2,3_2,4_2,5_2,");
    Open();
    // No tap is needed: with all six steps stored as complete, the chapter runs on to its win by
    // itself.
    RunSeconds(5);
    EXPECT_EQ(Story()->_GameState, GameState::Win);
    EXPECT_EQ(UseProfile::CurrentChapter(), 1);
    EXPECT_TRUE(DataChapterSave::IsLevelStoryComplete(1));
    EXPECT_EQ(UseProfile::CurrentNewGamePlayLevel(), 2);
    EXPECT_TRUE(IsShown("nextLv"));
    // A first win of the chapter earns the story's points, which fly into the total.
    RunSeconds(5);
    EXPECT_TRUE(IsShown("PointsPanel"));
    EXPECT_GT(DataLevelSave::LocalPoint, 0);
    EXPECT_EQ(Story()->storyGameScene->animPoint->txtPoint->GetText(), std::to_string(DataLevelSave::LocalPoint));
    // What the chapter has still to give reads as points to come, and a bare 0 is not shown at all.
    const int left = DataLevelSave::PointLevel;
    EXPECT_EQ(IsShown("PointsPanel/txtPoint"), left > 0);
    if (left > 0) {
        EXPECT_EQ(Story()->storyGameScene->txtPoint->GetText(), "+" + std::to_string(left));
    }
}

TEST_F(StoryScene, ADoneStepPlaysItsChangeOnceThenLoopsItsEndAndLetsTheChapterGoOnASecondLater)
{
    Open();
    // The buttons of steps still to do glow in a loop.
    EXPECT_EQ(Button(0)->skeleton->State().Current(0)->Name(), BtnSelectStep::AuraAnimation);
    const auto inform = Story()->animCtrl->getInforms.at(0);
    // False goes straight to the resting loop, so the "action" seen after StartAnim can only come
    // from that call.
    inform->SetActionAndEnd(false);
    EXPECT_EQ(inform->skeletonView->State().Current(0)->Name(), "end");
    EXPECT_EQ(inform->curNameAnim, "end");

    Story()->StartAnim(*Story()->currentStoryLevel->wayTargets.at(0), true);
    EXPECT_EQ(inform->skeletonView->State().Current(0)->Name(), "action");
    EXPECT_FALSE(Story()->isFinishAnim);
    // The flag is still down after 0.9 seconds and up after 1.1, which pins the delay to about one
    // second. By then the skeleton has also passed from "action" to "end".
    RunSeconds(0.9);
    EXPECT_FALSE(Story()->isFinishAnim);
    RunSeconds(0.2);
    EXPECT_TRUE(Story()->isFinishAnim);
    EXPECT_EQ(inform->skeletonView->State().Current(0)->Name(), "end");

    // An extra animation past the end of the list plays nothing; one that does not loop returns to the end.
    inform->SetOther(3, false);
    EXPECT_EQ(inform->skeletonView->State().Current(0)->Name(), "end");
}

TEST_F(StoryScene, TheDevelopersShortcutsStoreEveryStepWinOnceAndLetTheChapterGoOn)
{
    Open();
    // Stores all six steps at once, without paying or playing a picture, and the win follows as it
    // does for a chapter finished by hand.
    Story()->levelCtrl->testDone();
    EXPECT_EQ(DataChapterSave::GetSaveChapter(1), "0_2,1_2,2_2,3_2,4_2,5_2,");
    RunSeconds(3);
    EXPECT_EQ(Story()->_GameState, GameState::Win);
    EXPECT_EQ(UseProfile::CurrentChapter(), 1);

    // The older sequencer's step raises the same flag, a frame after its correct-move animations.
    auto& object = Story()->currentStoryLevel->Object().AddChild("Pair");
    const auto pair = object.Add<AnimController>();
    // The sequencer is added by hand and has no skeleton of its own, so it borrows one from the
    // running scene.
    pair->skeletonView = Story()->animCtrl->getInforms.at(0)->skeletonView;
    // Lowered by hand, because the flag may still be up from the chapter just won and the checks
    // below would then prove nothing.
    Story()->isFinishAnim = false;
    pair->StartRoutine(pair->CompletePair(nullptr, true));
    EXPECT_FALSE(Story()->isFinishAnim);
    RunFrames(2);
    EXPECT_TRUE(Story()->isFinishAnim);
}

TEST_F(StoryScene, TheChristmasChapterShowsTenMarkersAndItsWinLeavesTheStoryWhereItWas)
{
    std::string done;
    for (int step = 0; step < 10; ++step) {
        done += std::to_string(step) + "_2,";
    }
    Prefs().SetString("Datas/ChapterDataSave99", done);
    RunUntilScene("HomeScene");
    // Both the flag and the chapter number are set before the load, since the scene chooses its
    // chapter while it opens. Neither Open() nor the fixture sets them.
    GameController::Instance->isNoelStory = true;
    UseProfile::SetCurrentNewGamePlayLevel(99);
    Scenes::Load("StoryGamePlay");
    RunUntilScene("StoryGamePlay");
    const auto& markers = Story()->storyGameScene->progressController->statuses;
    // Counts the active markers, not the length of the list, which may hold spare ones.
    EXPECT_EQ(std::ranges::count_if(markers, [](const auto& marker) { return marker->Object().IsActiveSelf(); }), 10);
    RunSeconds(5);
    EXPECT_EQ(Story()->_GameState, GameState::Win);
    EXPECT_TRUE(DataChapterSave::IsLevelStoryComplete(99));
    // Winning an ordinary first chapter moves this number from 0 to 1; here it has to stay at 0.
    EXPECT_EQ(UseProfile::CurrentChapter(), 0);
    EXPECT_TRUE(IsShown("nextLv"));
    EXPECT_FALSE(IsShown("replayLv"));
}

TEST_F(StoryScene, AMissingChapterGoesHomeWithAMessageAndSpendsNothing)
{
    DataChapterSave::SetTotalJigsaw(2);
    RunUntilScene("HomeScene");
    // There is no chapter 7 to load. The scene still opens, shows its message and waits for the
    // button before it goes home.
    UseProfile::SetCurrentNewGamePlayLevel(7);
    Scenes::Load("StoryGamePlay");
    RunUntilScene("StoryGamePlay");
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("ConfirmBox"));
    Tap("yesBtn");
    RunUntilScene("HomeScene");
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 2);
}

TEST_F(StoryScene, TheScreenShowsNoHintOrSaveButtonYetItsHintTakesOneAndItsSaveAsksForThePicture)
{
    UseProfile::SetHint(2);
    Open();
    EXPECT_FALSE(IsShown("hintBtn"));
    EXPECT_FALSE(IsShown("saveImageBtn"));
    const auto scene = Story()->storyGameScene;
    // With the buttons hidden there is nothing to tap, so the handlers are called directly.
    scene->OnClickCheckHint();
    EXPECT_EQ(UseProfile::Hint(), 1);
    // Without a finished picture in hand, the save says so and fetches it again, spending nothing.
    scene->OnClickSaveImage();
    RunSeconds(0.2);
    // The message is looked for by its words among all the texts of the stage, so the test does
    // not depend on where it is placed.
    const auto texts = SceneObject::Stage().GetAllInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Ref<Text>& text) {
        return text->GetText() == "Image is not ready yet!\nCheck your internet connection and try again!";
    }));
    EXPECT_EQ(UseProfile::Hint(), 1);
}

TEST_F(StoryScene, TheStorysFirstPictureShowsWhereAPieceGoesASecondInAndOnlyThen)
{
    DataChapterSave::SetTotalJigsaw(3);
    Prefs().SetString("Datas/ChapterDataSave1", "0_2,");
    Open();
    ASSERT_TRUE(IsShown("Step 1"));
    Tap("Step 1");
    ASSERT_TRUE(RunUntil([] { return GamePlayController::Instance && GamePlayController::Instance->level; }, 5));
    const auto hand = GamePlayController::Instance->tutorialController->hand;
    // The hand is still hidden half a second in, and the first-play flag is untouched. The flag
    // falls when the hand appears, not when the picture opens, so a player who leaves earlier has
    // not used up the lesson.
    RunSeconds(0.5);
    EXPECT_FALSE(hand->Object().IsActive());
    EXPECT_TRUE(UseProfile::IsFirstPlay());
    ASSERT_TRUE(RunUntil([&hand] { return hand->Object().IsActive(); }, 3));
    EXPECT_FALSE(UseProfile::IsFirstPlay());
}

TEST_F(StoryScene, TheLoseSequenceOpensItsBoxAndAShakeComesBackToWhereItStood)
{
    Open();
    Story()->InLose();
    // The box is absent at 0.3 seconds and present at 1.1, so the sequence has a delay of its own
    // before it opens.
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("LoseBox"));
    RunSeconds(0.8);
    EXPECT_TRUE(IsShown("LoseBox"));

    auto& object = SceneObject::Stage().AddChild("shaken");
    object.SetLocalPosition({40, 50});
    const auto shake = object.Add<StandShake>();
    RunSeconds(0.05);
    // The 6 bounds how far the object strays; the check allows 0.01 more for rounding. The shake
    // is over 0.4 seconds after this call, so the 0.5 is not its length in seconds.
    shake->Vibrate(0.5f, 6);
    RunSeconds(0.1);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_LE(Distance(object.LocalPosition(), {40, 50}), 6.01f);
    RunSeconds(0.3);
    EXPECT_FALSE(shake->IsShaking());
    // Compared exactly: the starting place is put back as it was, not reached by adding the
    // offsets up again.
    EXPECT_EQ(object.LocalPosition(), Vec2(40, 50));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

class GiftPopup : public Game {
public:
    GiftPopup() { Prefs().SetInt("First_story", 1); }
};

TEST_F(GiftPopup, OpeningTheGiftGivesAShuffleAndClosesIt)
{
    RunUntilScene("HomeScene");
    // The count is read first, so the test holds whatever number of shuffles a new player starts
    // with.
    const int before = UseProfile::Shuffe();
    const auto box = GiftPopUpControl::Setup();
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("GiftPopUpControl"));
    EXPECT_EQ(box->giftSkeleton->State().Current(0)->Name(), "idle_pre_open");
    // This button gives the gift as well as closing the box. The shuffle is credited at once,
    // before the opening animation has played, so it does not depend on the animation running to
    // its end.
    Tap("closeBtn");
    EXPECT_EQ(UseProfile::Shuffe(), before + 1);
    EXPECT_FALSE(IsShown("watchAds"));
    RunSeconds(0.1);
    EXPECT_EQ(box->giftSkeleton->State().Current(0)->Name(), "open");
    RunSeconds(3.6);
    EXPECT_FALSE(IsShown("GiftPopUpControl"));

    // The box is kept, and opens anew.
    EXPECT_EQ(GiftPopUpControl::Setup(), box);
    RunSeconds(0.6);
    EXPECT_TRUE(IsShown("watchAds"));
}

class StoryPopups : public Game {
public:
    StoryPopups() { Prefs().SetInt("First_story", 1); }
};

TEST_F(StoryPopups, TheChapterPopupMarksItsChapterWonAndClearsTheWinOnContinue)
{
    RunUntilScene("HomeScene");
    // Set before Setup, which reads it to learn which chapter was won. The animation mark on the
    // next line is there to be cleared: opening the popup trades it for the chapter's win.
    UseProfile::FirstWinStoryLevel = 2;
    DataChapterSave::SetLevelStoryAnimComplete(2, 1);
    const auto box = PopupCompleteStory::Setup();
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("PopupCompleteStory"));
    EXPECT_TRUE(UseProfile::IsCompleteStoryPopupOpen);
    EXPECT_TRUE(DataChapterSave::IsLevelStoryComplete(2));
    EXPECT_FALSE(DataChapterSave::IsLevelStoryAnimComplete(2));
    ASSERT_NE(box->skeletonView->State().Current(0), nullptr);

    // On the home screen Continue only closes; the outside action is for other scenes.
    int outside = 0;
    box->OnClosePopup = {box.Get(), [&outside] { ++outside; }};
    Tap("continueBtn");
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown("PopupCompleteStory"));
    EXPECT_EQ(outside, 0);
    EXPECT_FALSE(UseProfile::IsCompleteStoryPopupOpen);
    // -1 says that no win is waiting. The next Setup therefore leaves chapter 2 alone, although
    // its win has just been reset to 0 and would show any new mark.
    EXPECT_EQ(UseProfile::FirstWinStoryLevel, -1);
    // A second opening without a fresh win touches no chapter.
    DataChapterSave::SetLevelStoryComplete(2, 0);
    EXPECT_EQ(PopupCompleteStory::Setup(), box);
    EXPECT_FALSE(DataChapterSave::IsLevelStoryComplete(2));
}

TEST_F(StoryPopups, TheSuggestionPlaysItsSceneAndItsButtonPlaysTheIntro)
{
    RunUntilScene("HomeScene");
    const auto box = PopupSuggestStory::Setup();
    RunSeconds(0.6);
    ASSERT_TRUE(IsShown("PopupSuggestStory"));
    // Asserted first, because the next line reads the name through this pointer.
    ASSERT_NE(box->animController->skeletonView->State().Current(0), nullptr);
    EXPECT_EQ(box->animController->skeletonView->State().Current(0)->Name(), "action1");
    Tap("helpBtn");
    RunSeconds(0.2);
    EXPECT_TRUE(IsShown("IntroController"));
}

} // namespace
} // namespace velmora
