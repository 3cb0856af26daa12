/*
 * Runs a story chapter from the building of its level to its win. Start hands the stored level
 * number to Init, which builds the level and sets up the other controllers. A pressed step enters
 * through OnJigsawAnimStart, SpawnJigsaw spends its price piece by piece, and CompletePaidStep
 * either finishes it in the scene or opens its picture level, which OnMiniLevelWon closes again.
 * pendingMini carries the loaded picture across the frames of the payment. Leaving the scene or
 * quitting during a payment gives the pieces back.
 */
#include "story/GamePlayStoryCtrl.h"

#include "core/popups/ConfirmBox.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Json.h"
#include "engine/assets/Package.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constants/SceneName.h"
#include "online/NimbraAds.h"
#include "picture/DataLevelSave.h"
#include "picture/GamePlayController.h"
#include "picture/GameScene.h"
#include "picture/LevelTemplate.h"
#include "picture/views/GamePlayView.h"
#include "platform/Log.h"
#include "story/BtnSelectStep.h"
#include "story/DataChapterSave.h"
#include "story/GenText.h"
#include "story/LevelCtrl.h"
#include "story/NewAnimController.h"
#include "story/StoryGameScene.h"
#include "story/StoryLevel.h"

#include <fmt/core.h>

namespace velmora {
namespace {

/// From a step button's middle to the fingertip, in world units: on its right rim, so that the hand lies beside the
/// button and leaves the price below it in sight.
constexpr Vec2 HandOffset{0.6f, 0.05f};
// Laid on the view port when the opening dialogue has finished.
constexpr Color DialogueTint = Color::Bytes(200, 191, 179);

} // namespace

void GamePlayStoryCtrl::OnCreate()
{
    SingletonBehaviour::OnCreate();
    if (GameController::Instance) {
        GameController::Instance->currentScene = SceneType::Story;
    }
    UseProfile::SetBackFromStoryToHome(false);
    isFinishInitKey = false;
    isFinishGenTextStory = false;
    if (keyScroll) {
        keyScroll->SetActive(true);
    }
}

void GamePlayStoryCtrl::Start()
{
    // A payment that the last run could not finish gives its pieces back before any are shown.
    DataChapterSave::RepairPayment();
    Log::Info("UseProfile.CurrentNewGamePlayLevel : {}", UseProfile::CurrentNewGamePlayLevel());
    Init(UseProfile::CurrentNewGamePlayLevel());
    if (GameController::Instance && GameController::Instance->nimbraAds) {
        GameController::Instance->nimbraAds->routineStartAppOpenAds.Stop();
    }
}

void GamePlayStoryCtrl::Init(int level)
{
    // Nothing below may run without a level, as all of it reads currentStoryLevel.
    if (!SetLevel(level)) {
        ReturnHome(fmt::format("Chapter {} could not be opened.", level));
        return;
    }
    InitGamePlay();
    // From here on keyScroll is the level's own object and not the one OnCreate switched on.
    // IE_FirstPlayAction hides and shows it, so it has to be found before that routine starts.
    keyScroll = currentStoryLevel->Object().Find("Targets");
    for (const auto& dialogue : currentStoryLevel->document.dialogues) {
        textStoryGen->textLists.push_back({dialogue});
    }
    storyGameScene->Init();
    levelCtrl->Init();
    currentStoryLevel->Init();
    animCtrl->Init();
    PlayMusicGamePlay();
    // The routine stores index + 1 when its text has ended, so the dialogue plays once to its end;
    // if it is cut short, the index is still 0 and it plays again.
    if (UseProfile::IsFirstPlayIndex() == 0 && !currentStoryLevel->document.dialogues.empty()) {
        StartRoutine(IE_FirstPlayAction(0));
    }
    // From the next frame on the count is shown bare.
    if (txtJigsaw) {
        txtJigsaw->SetText("x" + std::to_string(DataChapterSave::TotalJigsaw()));
    }
    currentStoryLevel->UpdateDataStory();
}

bool GamePlayStoryCtrl::SetLevel(int level)
{
    auto package = StoryLevel::LoadPackage(level);
    if (!package) {
        return false;
    }
    try {
        // The builder moves the package out of this method, so it can run only once. Damaged
        // content surfaces as an exception, which becomes false like a package that did not load,
        // and Init then sends the player home.
        currentStoryLevel =
            Instantiate([&](SceneObject& parent) { return StoryLevel::Build(parent, std::move(package)); },
                        *storyGameScene->levelParentCanvas);
    } catch (const std::exception& error) {
        Log::Error("NewGamePlayLevel/NewGamePlayLevel_{} is damaged: {}", level, error.what());
        return false;
    }
    return static_cast<bool>(currentStoryLevel);
}

void GamePlayStoryCtrl::InitGamePlay()
{
    currentStoryLevel->Object().SetActive(true);
    _GameState = GameState::Gameplay;
    isFirstDragCorrect = false;
    isFinishAnim = false;
    isChangeHint = false;
}

void GamePlayStoryCtrl::PlayMusicGamePlay()
{
    auto& music = *MusicManager::Instance;
    // isNoelStory is tested first, so it decides the music even when isFunLevel is set.
    if (GameController::Instance && GameController::Instance->isNoelStory) {
        music.PlayNoelSceneBackgroundMusic();
    } else if (isFunLevel) {
        music.PlayFunnyGameplaySceneBackgroundMusic();
    } else {
        music.PlaySadGameplaySceneBackgroundMusic();
    }
}

void GamePlayStoryCtrl::Update()
{
    // The count is read again every frame, so a change made anywhere shows without a notification.
    ShowPieceCount();
}

void GamePlayStoryCtrl::ShowPieceCount()
{
    if (txtJigsaw) {
        txtJigsaw->SetText(std::to_string(DataChapterSave::TotalJigsaw()));
    }
}

void GamePlayStoryCtrl::FirstPlayAction(int index)
{
    StartRoutine(IE_FirstPlayAction(index));
}

Routine GamePlayStoryCtrl::IE_FirstPlayAction(int index)
{
    storyGameScene->viewPort->SetColor(storyGameScene->viewPort->GetColor().WithAlpha(0));
    // Cleared before the text starts; a true left from an earlier dialogue would end the wait
    // below at once.
    isFinishGenTextStory = false;
    keyScroll->SetActive(false);
    turtorialCtrl->isLoopHint = false;
    textStoryGen->StartShowText(index);
    // Nothing in this routine sets the flag to true, so the targets stay hidden until other code
    // does.
    co_await WaitUntil([this] { return isFinishGenTextStory; });
    storyGameScene->chatBox->SetActive(true);
    UseProfile::SetIsFirstPlayIndex(index + 1);
    keyScroll->SetActive(true);
    storyGameScene->viewPort->SetColor(DialogueTint);
    turtorialCtrl->isLoopHint = true;
    UseProfile::SetIsInFirtLevel(true);
}

void GamePlayStoryCtrl::StartAnim(Target& target, bool isRunOnFixed)
{
    Log::Info("StartAnim {}", target.Object().Name());
    isFinishAnim = false;
    StartRoutine(animCtrl->RunDoneMiniStoryAnim(target.targetInform.id, isRunOnFixed));
}

void GamePlayStoryCtrl::OnJigsawAnimStart(BtnSelectStep& step, bool isPlayMiniStory)
{
    // A step whose picture level is missing takes nothing: the player is told, and goes home.
    if (isPlayMiniStory) {
        // The chapter on screen, and not the one to show next: the back button sets that before the story has gone.
        pendingMini = LoadMiniLevel(currentStoryLevel->Chapter(), step.id);
        if (!pendingMini) {
            ReturnHome("This step's picture could not be opened.");
            return;
        }
    }
    StartRoutine(SpawnJigsaw(&step, isPlayMiniStory));
}

// Parameters taken by value are kept in the coroutine's frame across its waits; a reference would
// keep no more than an address.
Routine GamePlayStoryCtrl::SpawnJigsaw(Ref<BtnSelectStep> step, bool isPlayMiniStory)
{
    Log::Info("SpawnJigsaw");
    curBtnSelectStep = step;
    const Vec2 finalSize = step->jigsawIcon->Size();
    // Copied once, so that the loop and the label keep to the price at the press whatever happens
    // to the button during the waits.
    const int need = step->jigsawNeed;
    // A step that is already paid, such as a picture left unfinished, opens again without a
    // payment.
    if (need <= 0) {
        if (hand) {
            hand->SetActive(false);
        }
        CompletePaidStep(*step, isPlayMiniStory, false);
        co_return;
    }
    // Has to precede the first deduction, since it stores the count to go back to.
    DataChapterSave::BeginPayment(currentStoryLevel->Chapter(), step->id);
    for (int i = 0; i < need; ++i) {
        auto& piece = jigsawTemplate.Spawn(step->Object());
        piece.SetScale(1);
        piece.SetWorldPosition(jigsawIcon->WorldPosition());
        co_await WaitSeconds(PieceInterval);
        // A piece is deducted as it sets off, not as it lands: with 10 held and a price of 3, the
        // count goes 9, 8, 7, one step an interval.
        DataChapterSave::SetTotalJigsaw(DataChapterSave::TotalJigsaw() - 1);
        ShowPieceCount();
        TweenSizeDelta(piece, finalSize, PieceGrowTime).Eased(Ease::Linear);
        // This and the Ref below are captured by value, because the callback runs when the loop
        // has moved on.
        const bool last = i + 1 == need;
        const Ref<SceneObject> flying = piece;
        TweenJump(piece, step->jigsawIcon->WorldPosition(), PieceJumpHeight, 1, PieceFlightTime)
            .OnComplete(step, [this, step, flying, need, i, last, isPlayMiniStory] {
                // The price follows the landings: for a price of 3, the first piece to land shows
                // 2 and the last shows 0.
                step->jigsawText->SetText(std::to_string(need - i - 1));
                if (flying) {
                    jigsawTemplate.Despawn(*flying);
                }
                // The flights share one duration, so the last piece to set off is also the last to
                // land, and the step is completed once.
                if (last) {
                    step->jigsawGroup->SetActive(false);
                    Log::Info("curBtnSelectStep FALSE");
                    CompletePaidStep(*step, isPlayMiniStory, true);
                }
            });
    }
    // Reached when the last piece has set off, so the hand goes before that piece lands.
    if (hand) {
        hand->SetActive(false);
    }
}

void GamePlayStoryCtrl::CompletePaidStep(BtnSelectStep& step, bool isPlayMiniStory, bool paidWithPieces)
{
    const int chapter = currentStoryLevel->Chapter();
    if (isPlayMiniStory) {
        // OnMiniLevelWon reads this to learn which step was won.
        UseProfile::miniStoryPlaying = step.id;
        // Recorded in the frame that ends the payment, so that a crash leaves the step paid or the pieces unspent.
        DataChapterSave::RecordPaid(chapter, step.id);
        DataChapterSave::EndPayment();
        if (paidWithPieces) {
            // A later press then finds nothing to pay and reopens the picture for free.
            step.jigsawNeed = 0;
        }
        // Normally the picture that OnJigsawAnimStart loaded before any piece was spent. It is
        // cleared at once, so that the next step cannot be given this one's.
        auto mini = pendingMini ? pendingMini : LoadMiniLevel(chapter, step.id);
        pendingMini = nullptr;
        levelCtrl->CheckMinJigsawNeed();
        // The step is already recorded as paid here, so the player goes home without losing what
        // the pieces bought.
        if (!mini) {
            ReturnHome("This step's picture could not be opened.");
            return;
        }
        PlayMiniLevel(std::move(mini));
        return;
    }
    levelCtrl->PieceDoneIncontinently(step.id, true, true);
    // Comes after the step is done, so a game that ends before this line still has a payment to
    // repair.
    DataChapterSave::EndPayment();
    storyGameScene->blockRaycast->SetActive(false);
}

std::shared_ptr<LevelTemplate> GamePlayStoryCtrl::LoadMiniLevel(int chapter, int step)
{
    // Both numbers are padded to two digits: chapter 3 and step 7 give "MiniLevel_03_07".
    const auto name = fmt::format("MiniLevel_{:02}_{:02}", chapter, step);
    try {
        const auto package = Package::Load("story/" + name + ".pack");
        auto mini = LevelTemplate::FromPackage(package);
        if (!mini) {
            Log::Error("MiniStoryLevel/{} is no picture level", name);
            return nullptr;
        }
        mini->bundle = LevelData::FromJson(package->ReadJson("level.json")["record"]);
        // Set after the record is read, because the line above replaces the whole bundle and would
        // overwrite it.
        mini->bundle.levelType = LevelType::Story;
        return mini;
    } catch (const std::exception& error) {
        // A failed load ends as null, and the callers answer that by sending the player home.
        Log::Error("MiniStoryLevel/{} cannot be loaded: {}", name, error.what());
        return nullptr;
    }
}

void GamePlayStoryCtrl::PlayMiniLevel(std::shared_ptr<LevelTemplate> mini)
{
    // A step played again after its chapter was replayed starts its picture afresh.
    if (DataLevelSave::IsLevelComplete(mini->bundle.levelId)) {
        DataLevelSave::RequestReplay(mini->bundle.levelId);
    }
    // The level is moved away here, so the replay check above has to come first.
    GameController::Instance->currentLevel = std::move(mini);
    miniStoryObj->SetActive(true);
    if (storyFade) {
        // The story is made transparent while the picture is played; OnMiniLevelWon sets it back
        // to 1.
        storyFade->SetAlpha(0);
    }
    const auto game = Instantiate(
        [](SceneObject& host) {
            auto& stage = host.AddChild("MiniLevel").Stretch();
            BuildGamePlay(stage);
            const auto controller = stage.GetInChildren<GamePlayController>();
            // The controller and its scene each hold this flag, and both are set before
            // StartStoryLevel runs.
            controller->isStoryMode = true;
            controller->gameScene->isStoryMode = true;
            return controller;
        },
        *miniStoryObj);
    game->StartStoryLevel();
}

void GamePlayStoryCtrl::OnMiniLevelWon()
{
    const int step = UseProfile::miniStoryPlaying;
    // Recorded before the picture is taken down, so the win is already stored if the game ends on
    // the way back to the story.
    DataChapterSave::RecordCompleted(currentStoryLevel->Chapter(), step);
    storyGameScene->blockRaycast->SetActive(false);
    // PlayMiniLevel adds a new stage under this object each time, so the old one must go or the
    // next would be built beside it.
    miniStoryObj->DestroyChildrenNow();
    miniStoryObj->SetActive(false);
    if (storyFade) {
        storyFade->SetAlpha(1);
    }
    PlayMusicGamePlay();
    levelCtrl->PieceDoneIncontinently(step, false, true);
}

void GamePlayStoryCtrl::WinStoryLever()
{
    Log::Info("Win Story Game");
    _GameState = GameState::Win;
    UseProfile::SetBackFromStoryOpenPopUpComplete(true);
    InWin();
}

void GamePlayStoryCtrl::InWin()
{
    storyGameScene->ClearAllEmotion();
    // A win with isNoelStory set leaves the current chapter's number as it is.
    if (!GameController::Instance || !GameController::Instance->isNoelStory) {
        UseProfile::SetCurrentChapter(UseProfile::CurrentChapter() + 1);
    }
    storyGameScene->StartRoutine(storyGameScene->Win());
}

void GamePlayStoryCtrl::InLose()
{
    storyGameScene->StartRoutine(storyGameScene->OnLevelLose());
}

void GamePlayStoryCtrl::TestLevel()
{
    // Takes the same way as a real win, so the current chapter moves on here too.
    _GameState = GameState::Win;
    UseProfile::SetBackFromStoryOpenPopUpComplete(true);
    InWin();
}

void GamePlayStoryCtrl::ReturnHome(const std::string& why)
{
    Log::Error("The story cannot go on: {}", why);
    // The press that led here may have turned this on, and no step will be completed to turn it
    // off.
    storyGameScene->blockRaycast->SetActive(false);
    const auto box = ConfirmBox::Setup();
    box->AddMessageYes("Sorry!", why + " Let's go back home.", {this, [] {
                                                                    UseProfile::SetBackFromStoryToHome(false);
                                                                    GameController::LoadScene(SceneName::HOME_SCENE);
                                                                }});
}

void GamePlayStoryCtrl::PointHandAtFirstStep()
{
    // The hand points at the first entry of way 1 and nothing else; without that button it stays
    // as it was.
    if (!hand || levelCtrl->way1Informs.empty() || !levelCtrl->way1Informs.front().btnStep) {
        return;
    }
    hand->SetWorldPosition(levelCtrl->way1Informs.front().btnStep->Object().WorldPosition() + HandOffset);
    hand->SetActive(true);
}

void GamePlayStoryCtrl::OnDestroy()
{
    // Leaving during a payment gives its pieces back; the step was not recorded.
    DataChapterSave::RepairPayment();
}

void GamePlayStoryCtrl::OnQuit()
{
    // If OnDestroy follows, its repair finds the payment already ended and changes nothing.
    DataChapterSave::RepairPayment();
}

} // namespace velmora
