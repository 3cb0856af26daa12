/*
 * Runs the story scene's screen: the step bar, the buttons, and the sequence that follows a win.
 * Buttons that leave the scene block the screen, pass through an interstitial and load the next
 * scene from its closing callback. Win records the completion before it animates anything, then
 * ends in WinScene, which fades in the closing buttons. The chapter on show is kept in
 * UseProfile::CurrentNewGamePlayLevel and counted from 1. Init, Win and the replay button all read
 * it, so the order in which it is read and moved on matters.
 */
#include "story/StoryGameScene.h"

#include "core/effects/MoneyEffectController.h"
#include "core/popups/SettingsBox.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/saves/SaveController.h"
#include "core/sound/MusicManager.h"
#include "engine/Random.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constants/SceneName.h"
#include "foundations/scenes/Initiate.h"
#include "online/LeaderboardController.h"
#include "online/NimbraAds.h"
#include "picture/AnimPointUI.h"
#include "picture/DataLevelSave.h"
#include "picture/LevelTemplate.h"
#include "picture/SaveImageToGallery.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "story/DataChapterSave.h"
#include "story/DataStoryUI.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/GenText.h"
#include "story/LevelCtrl.h"
#include "story/StoryEffects.h"
#include "story/StoryLevel.h"

namespace velmora {
namespace {

constexpr Color Warning = Color::Hex(0xE0523E);
/// A chapter scores on the leaderboard as a level of this many pieces.
constexpr int StoryWinPieces = 30;

void Buzz()
{
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
}

NimbraAds* Adverts()
{
    // Null without a GameController, so each caller tests the result before using it.
    return GameController::Instance ? GameController::Instance->nimbraAds.Get() : nullptr;
}

// Without adverts the callback runs at once, so callers can put their scene change in it and still
// get there.
void Interstitial(const char* placement, bool immediately, Action<> onClose)
{
    if (auto* adverts = Adverts()) {
        adverts->ShowInterstitialClick(immediately, placement, std::move(onClose), nullptr, 0);
    } else {
        onClose();
    }
}

const StoryElement* ChapterAt(int index)
{
    const auto& chapters = ShippedDataStory().storyElements;
    // Takes an index from 0, whereas chapter numbers start at 1, so callers subtract one. Numbers
    // outside the list, such as the one after the last chapter, give null.
    return index >= 0 && index < std::ssize(chapters) ? &chapters[index] : nullptr;
}

/// The chapters in the order they are played.
std::vector<int> StoryOrder()
{
    // An order held by the controller wins; when it is empty the chapters are played as they are
    // listed in the shipped data.
    if (GameController::Instance && !GameController::Instance->storyIndex.empty()) {
        return GameController::Instance->storyIndex;
    }
    std::vector<int> order;
    for (const auto& chapter : ShippedDataStory().storyElements) {
        order.push_back(chapter.showID);
    }
    return order;
}

bool IsChristmas()
{
    return GameController::Instance && GameController::Instance->isNoelStory;
}

} // namespace

float StoryFill(int done, int total)
{
    // One step or none would divide by zero or less below, so the bar is then simply empty or
    // full.
    if (total <= 1) {
        return done > 0 ? 1.0f : 0.0f;
    }
    // With 10 steps, 5 done gives 5/9, about 0.56, and 9 done gives 1. All 10 give 10/9, which is
    // why SetProgress caps the value.
    return static_cast<float>(done) / static_cast<float>(total - 1);
}

void StoryProgressController::Init(int total)
{
    fillBarImage->SetFillAmount(0);
    for (int i = 0; i < std::ssize(statuses); ++i) {
        auto& marker = statuses[i]->Object();
        marker.SetActive(i < total);
        // Spreads the markers evenly from end to end: with 5 steps, marker 1 sits at 0.25 and
        // marker 4 at 1. Markers past the total are hidden, so their position does not matter.
        const float along = total > 1 ? static_cast<float>(i) / static_cast<float>(total - 1) : 0;
        marker.SetAnchors({along, 0.5f}, {along, 0.5f}).SetAnchoredPosition({0, 0});
        statuses[i]->doneImageObj->SetActive(false);
    }
    Object().SetActive(true);
}

void StoryProgressController::SetProgress(int done, int total)
{
    for (int i = 0; i < std::ssize(statuses); ++i) {
        statuses[i]->doneImageObj->SetActive(i < done);
    }
    const float fill = StoryFill(done, total);
    auto tween = TweenFill(*fillBarImage, std::min(fill, 1.0f), FillTime);
    // Close to the end the bar is set to exactly full once its tween finishes. With 30 steps, 28
    // done gives 28/29, about 0.97, so it ends full one step sooner than the fraction alone would
    // make it.
    if (fill >= FullEnough) {
        tween.OnComplete(this, [this] { fillBarImage->SetFillAmount(1); });
    }
}

bool StoryGameScene::CanReplay(int chapterShown, int chapters, bool christmas)
{
    // With 12 chapters, 12 can be replayed and 13, the number reached after the last win, cannot.
    return !christmas && chapterShown >= 1 && chapterShown <= chapters;
}

void StoryGameScene::Init()
{
    const int shown = UseProfile::CurrentNewGamePlayLevel();
    const auto* chapter = ChapterAt(shown - 1);
    // The Christmas story, whether by its flag or by its chapter number, has a fixed step count. A
    // number that names no chapter gives 0, which hides all the markers.
    const int total = IsChristmas() || shown == ChristmasChapter ? ChristmasSteps : chapter ? chapter->pieceCount : 0;
    progressController->Init(total);
    settingBtn->onClick.Add(this, &StoryGameScene::OnClickSetting);
    backToHomeBtn->Object().SetActive(true);
    backToHomeBtn->onClick.Add(this, &StoryGameScene::OnClickBackHomeScene);
    if (tapToContinue) {
        tapToContinue->onClick.Add(this, [this] { winUI->SetActive(false); });
    }
    // The screen is blocked from the tap that leaves it; a scene change that was dropped gives it back.
    Initiate::OnRequestDropped.RemoveAllOf(this);
    // This scene's earlier handlers on the event have just been removed, so it holds a single one
    // even if Init runs again.
    Initiate::OnRequestDropped.Add(this, [this] { blockRaycast->SetActive(false); });
}

void StoryGameScene::OnClickSetting()
{
    Buzz();
    MusicManager::Instance->PlayClickSound();
    SettingsBox::Setup()->OnShow();
}

void StoryGameScene::OnClickBackHomeScene()
{
    Buzz();
    MusicManager::Instance->PlayClickSound();
    // Win uses CurrentChapter as an index from 0, so adding one turns it into the number counted
    // from 1 that ChapterAt's callers expect.
    UseProfile::SetCurrentNewGamePlayLevel(UseProfile::CurrentChapter() + 1);
    // Nothing below the advert, or below the fade after it, may start a step of a chapter that is being left.
    blockRaycast->SetActive(true);
    Interstitial("back_home", false, {this, [this] {
                                          if (GameController::Instance) {
                                              GameController::Instance->currentScene = SceneType::MainHome;
                                          }
                                          BackToStoryMenu();
                                      }});
}

void StoryGameScene::BackToStoryMenu()
{
    // Both the home and the next button end here, so the flag is down before the home scene loads
    // on either path.
    UseProfile::SetBackFromStoryToHome(false);
    GameController::LoadScene(SceneName::HOME_SCENE);
}

// Goes back to the home scene and does not load a chapter itself; the win has already moved the
// chapter number on.
void StoryGameScene::OnClickNextLevel()
{
    Buzz();
    MusicManager::Instance->PlayClickSound();
    blockRaycast->SetActive(true);
    Interstitial("next_level_story", true, {this, &StoryGameScene::BackToStoryMenu});
}

void StoryGameScene::OnClickReplay()
{
    Log::Error("Call StoryGameScene.OnClickReplay");
    Buzz();
    MusicManager::Instance->PlayClickSound();
    const int chapter = UseProfile::CurrentNewGamePlayLevel();
    Log::Info("CurrentChapter : {}", chapter);
    // Past the last chapter, or after Christmas, there is nothing of the following chapter to open or clear.
    if (!CanReplay(chapter, static_cast<int>(ShippedDataStory().storyElements.size()), IsChristmas())) {
        return;
    }
    // The old save is dropped before the chapter is marked Replace, so the mark is not written to
    // a save about to go.
    DataChapterSave::DeleteSaveChapter(chapter);
    DataChapterSave::SetSaveChapter(chapter, DataChapterSave::Replace);
    blockRaycast->SetActive(true);
    // Reloads the scene by its own name; the fresh Init then reads the same chapter number and
    // builds the bar for it.
    Interstitial("replay", false, {this, [] { Scenes::Load(Scenes::ActiveName()); }});
}

void StoryGameScene::OnClickCheckHint()
{
    Buzz();
    // With no hints left nothing is taken and a rewarded video is offered instead. Otherwise one
    // hint is spent, so the count does not fall below zero here.
    if (UseProfile::Hint() <= 0) {
        MusicManager::Instance->PlayClickSound();
        if (auto* adverts = Adverts()) {
            adverts->ShowVideoReward(nullptr, nullptr, nullptr, ActionWatchVideo::Hint,
                                     UseProfile::CurrentNewGamePlayLevel());
        }
    } else {
        UseProfile::SetHint(UseProfile::Hint() - 1);
    }
    SetTextHint();
}

void StoryGameScene::SetTextHint()
{
    const int hints = UseProfile::Hint();
    if (txtHint) {
        // The count and the advert icon are shown in turn: at 1 or more the number, at 0 the icon.
        // Either widget may be absent.
        txtHint->Object().SetActive(hints > 0);
        txtHint->SetText(std::to_string(hints));
    }
    if (iconAdsHint) {
        iconAdsHint->SetActive(hints <= 0);
    }
}

void StoryGameScene::FlyText(const SceneObject& from, const std::string& text)
{
    if (MoneyEffectController::Instance) {
        MoneyEffectController::Instance->SpawnEffectText_FlyUp(from.WorldPosition(), text, Warning, false, false,
                                                               nullptr);
    }
}

void StoryGameScene::OnClickSaveImage()
{
    const auto& from = saveImageBtn ? saveImageBtn->Object() : Object();
    if (!SaveImageToGallery::IsImageReady()) {
        FlyText(from, "Image is not ready yet!\nCheck your internet connection and try again!");
        // Asks for the picture again, so that a later press may find it ready. This press ends
        // here and costs no advert.
        if (const auto& level = GameController::Instance ? GameController::Instance->currentLevel : nullptr) {
            SaveImageToGallery::RetryDownloadImage(level->bundle.fullImageId);
        }
        return;
    }
    // Once the video has been watched, further presses save directly, so a save that failed can be
    // tried again without another video.
    if (_isWatchSaveVideoAds) {
        SaveFinalImageToGallery();
        return;
    }
    if (auto* adverts = Adverts()) {
        adverts->ShowVideoReward({this,
                                  [this] {
                                      _isWatchSaveVideoAds = true;
                                      SaveFinalImageToGallery();
                                  }},
                                 {this, [this, &from] { FlyText(from, "No AD available!"); }}, nullptr,
                                 ActionWatchVideo::SaveImage, UseProfile::CurrentChapter());
    }
}

void StoryGameScene::SaveFinalImageToGallery()
{
    const auto story = GamePlayStoryCtrl::Instance();
    const auto level = story ? story->currentStoryLevel : nullptr;
    Log::Info("SaveFinalImageToGallery {}", level ? level->realLevel : 0);
    if (saveImageBtn) {
        // Off while the save runs, so a second press cannot start another. The second callback
        // below turns it back on; the first hides the save object and shows the success text.
        saveImageBtn->SetInteractable(false);
    }
    SaveImageToGallery::SaveCurrentImage(level ? level->bundle.levelId : 0,
                                         {this,
                                          [this] {
                                              youSaveSuccessfullyTextObj->SetActive(true);
                                              saveImageObj->SetActive(false);
                                          }},
                                         {this, [this] {
                                              if (saveImageBtn) {
                                                  saveImageBtn->SetInteractable(true);
                                              }
                                          }});
}

void StoryGameScene::PlayEmoji(int emoji)
{
    constexpr int Fun = 0;
    constexpr int Think = 2;
    const std::vector<Template<>>* templates = emoji == Think ? &emojiThinkTemplates
                                               : emoji == Fun ? &emojiFunTemplates
                                                              : nullptr;
    // Kinds other than the two above have no templates and do nothing. An empty list also stops
    // here, before it is indexed.
    if (!templates || templates->empty()) {
        return;
    }
    // A thinking emoji is drawn from the first two templates, or from one if there is just one. A
    // fun emoji uses the first template.
    const int count = emoji == Think ? std::min<int>(2, static_cast<int>(templates->size())) : 1;
    const auto& recipe = (*templates)[Random::Shared().Range(0, count)];
    Emotions.push_back(Instantiate(recipe, *posSpawn));
}

void StoryGameScene::ClearAllEmotion()
{
    for (const auto& emotion : Emotions) {
        // An emoji may already be gone by itself, so each reference is tested before it is
        // destroyed.
        if (emotion) {
            emotion->Destroy();
        }
    }
    Emotions.clear();
}

Routine StoryGameScene::Win()
{
    const auto story = GamePlayStoryCtrl::Instance();
    const auto level = story->currentStoryLevel;
    const int levelId = level->bundle.levelId;
    auto& completions = *GameController::Instance->saveController;
    // Read before the level is marked complete just below. The answer decides on the leaderboard
    // points here and on the ending at the bottom of this routine.
    firstCompletion = !completions.IsLevelComplete(levelId);
    if (firstCompletion) {
        completions.SetLevelComplete(levelId, true);
        if (const auto& points = GameController::Instance->leaderboardController; points && points->iqLeaderboard) {
            points->iqLeaderboard->CalculatePointOnWin(StoryWinPieces, false, false, LevelType::Story);
        }
    }
    const int chapter = levelId % ChapterDocument::ChapterBase;
    // Has to be asked before the completion is stored below, or a first win could no longer be
    // told from a repeat.
    if (!DataChapterSave::IsLevelStoryComplete(chapter)) {
        UseProfile::FirstWinStoryLevel = chapter;
    }
    DataChapterSave::SetLevelStoryComplete(chapter, 1);
    // A chapter marked as a replay does not add to today's count of completed levels.
    if (!UseProfile::GetReplayChapter(chapter)) {
        auto& profile = *GameController::Instance->useProfile;
        profile.SetCurrentTodayCompletedLevelsEditorChoice(profile.CurrentTodayCompletedLevelsEditorChoice() + 1);
    }
    Buzz();
    MusicManager::Instance->PlayWinSound();
    if (story->hand) {
        story->hand->SetActive(false);
    }
    const auto& christmas = ShippedDataStory().christmas;
    if (IsChristmas()) {
        if (christmas) {
            circleEndImg->SetSprite(Sprites::Get(christmas->doneCircle));
        }
    } else {
        // The finished chapter's circle is looked up before the number moves on below; afterwards
        // this would find the next chapter's.
        if (const auto* shown = ChapterAt(UseProfile::CurrentNewGamePlayLevel() - 1)) {
            circleEndImg->SetSprite(Sprites::Get(shown->doneCircle));
        }
        const auto order = StoryOrder();
        // CurrentChapter serves as an index into the play order: at 3 it picks the fourth entry.
        // Past the end both numbers stay as they are, so the last win unlocks nothing more.
        if (UseProfile::CurrentChapter() < std::ssize(order)) {
            UseProfile::SetCurrentNewGamePlayLevel(order[UseProfile::CurrentChapter()]);
            UseProfile::SetLevelUnlockStory(order[UseProfile::CurrentChapter()]);
        }
    }
    winUI->SetActive(true);
    // Each await lets one badge finish before the next starts. With the pause, the closing sound
    // comes after 0.25 + 0.25 + 0.5, or one second.
    co_await TweenScale(*doneImage, 1, BadgeTime).Finished();
    co_await TweenScale(*weldoneImage, 1, BadgeTime).Finished();
    co_await WaitSeconds(DoneSoundDelay);
    MusicManager::Instance->PlayDoneStorySound();
    if (UseProfile::IsInFirtLevel()) {
        // Cleared at once, so the endless pulse on the next button is given just for this first
        // win. It starts a second later without holding up the rest of the routine.
        UseProfile::SetIsInFirtLevel(false);
        After(1, {this, [this, story] {
                      if (story && story->hand) {
                          story->hand->SetActive(false);
                      }
                      TweenScale(*nextLv, NextPulse, NextPulseTime).Eased(Ease::OutQuad).Yoyo(Tween::Forever);
                  }});
    }
    if (firstCompletion) {
        // A picture at scale 1 shrinks to about 0.89. Picture and mask get the same target and
        // time, so waiting for the mask's tween covers both.
        const Vec2 shrunk = rectMid->Scale() / PictureShrink;
        TweenScale(*rectMid, shrunk, PictureShrinkTime);
        co_await TweenScale(*rectMask, shrunk, PictureShrinkTime).Finished();
        if (animPoint && DataLevelSave::LocalPoint > 0) {
            animPoint->Object().SetActive(true);
            animPoint->StartRoutine(animPoint->UpdatePointUI(DataLevelSave::LocalPoint));
        }
        if (animPoint) {
            animPoint->ShowLevelPoints(DataLevelSave::PointLevel);
        }
        if (txtPoint->Object().Parent()) {
            txtPoint->Object().Parent()->SetActive(DataLevelSave::PointLevel > 0);
        }
        WinScene();
    } else {
        // A repeat win goes straight to the closing screen, without the shrink or the points.
        WinScene();
        if (txtPoint->Object().Parent()) {
            txtPoint->Object().Parent()->SetActive(false);
        }
    }
}

void StoryGameScene::FadeInWinButton(Button& button, Action<> then)
{
    TweenAlpha(*button.Object().GetOrAdd<CanvasGroup>(), 1, WinFadeTime).Delay(WinFadeDelay);
    // The callback comes after 1.3 + 0.3, or 1.6 seconds, when the fade is due to end. WinScene
    // adds the click handlers in it, so a press on a button still fading in does not trigger them.
    After(WinFadeDelay + WinFadeTime, std::move(then));
}

void StoryGameScene::WinScene()
{
    const auto story = GamePlayStoryCtrl::Instance();
    // Win reaches this after several waits, so the state is checked again and nothing is shown if
    // the story is gone or no longer won.
    if (!story || story->_GameState != GameState::Win) {
        return;
    }
    UseProfile::SetCurrentNewGamePlayLevel(UseProfile::CurrentChapter() + 1);
    winUI->SetActive(true);
    continueUI->SetActive(true);
    if (auto* adverts = Adverts()) {
        adverts->ShowBannerCollapse();
    }
    // Prepares the help threshold for the chapter that comes next. After the last chapter there is
    // none, and the old value stays.
    if (const auto* next = ChapterAt(UseProfile::CurrentNewGamePlayLevel() - 1)) {
        UseProfile::SetMinJigsawHelpNeed(next->defaultJigsawNeed);
    }
    const int chapters = static_cast<int>(ShippedDataStory().storyElements.size());
    // The number has moved on by now, so this asks about the following chapter and hides the
    // button when there is none, or after Christmas.
    replayLv->Object().SetActive(CanReplay(UseProfile::CurrentNewGamePlayLevel(), chapters, IsChristmas()));
    FadeInWinButton(*nextLv, {this, [this] { nextLv->onClick.Add(this, &StoryGameScene::OnClickNextLevel); }});
    FadeInWinButton(*homeBtn, {this, [this] { homeBtn->onClick.Add(this, &StoryGameScene::OnClickBackHomeScene); }});
    FadeInWinButton(*replayLv, {this, [this] { replayLv->onClick.Add(this, &StoryGameScene::OnClickReplay); }});
    progressController->Object().SetActive(false);
    backToHomeBtn->Object().SetActive(false);
}

Routine StoryGameScene::OnLevelLose()
{
    if (const auto story = GamePlayStoryCtrl::Instance(); story && story->turtorialCtrl) {
        // The looping hint is switched off before the half-second wait, not after it, so it does
        // not stay on through the pause.
        story->turtorialCtrl->isLoopHint = false;
    }
    co_await WaitSeconds(DoneSoundDelay);
    LoseBox::Setup()->OnShow();
}

} // namespace velmora
