/*
 * Carries a level from its last placed piece to the win screen. Win records the result first, then
 * plays sound, fades and the skeleton animation over timed waits, and ends in FinishWin. RecordWin
 * and AdvanceProgress update the saved progress before any wait, while the won mark, the
 * completion event and the fetching of the next level come after the show.
 */
#include "content/cache/StaticController.h"
#include "content/levels/LevelConfigUtilities.h"
#include "core/popups/DialogueRate.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/saves/SaveController.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "online/LeaderboardController.h"
#include "picture/DataLevelSave.h"
#include "picture/GamePlayController.h"
#include "picture/GameScene.h"
#include "picture/HScrollController.h"
#include "picture/Level.h"
#include "platform/Device.h"
#include "story/DataChapterSave.h"

namespace velmora {
namespace {

constexpr float HintFadeTime = 0.5f;
constexpr float StripFadeTime = 0.3f;
constexpr int StoryPiecesForNewest = 3;

} // namespace

// The win runs in the frame in which the last piece lands: first the bookkeeping, which even a level that was already
// won goes through, then the show.
Routine Level::Win()
{
    const auto game = GamePlayController::Instance;
    // Kept for FinishWin, because once this call has marked the level complete the save can no
    // longer tell whether it was the first time.
    const bool firstCompletion = RecordWin();
    if (isWin) {
        co_return;
    }
    isWin = true;
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Instance->PlayWinSound();
    // The shuffle has nothing left to shuffle, so it goes with the hint. The button's face darkens to nothing, and
    // its icon and badge fade with it.
    for (const auto& button : {game->gameScene->hintBtn, game->gameScene->shuffeBtn}) {
        // Cleared at once, so a button does nothing while it fades.
        button->onClick.Clear();
        TweenColor(*button->image, Color{0, 0, 0, 0}, HintFadeTime);
        TweenAlpha(*button->Object().GetOrAdd<CanvasGroup>(), 0, HintFadeTime).OnComplete(button.Get(), [button] {
            button->Object().SetActive(false);
        });
    }
    if (game->IsShowRate()) {
        DialogueRate::Setup()->Show();
    }
    game->gameScene->PlayEmoji(EmojiGame::Fun);
    // From here to FinishWin the waits add up to 1.8 seconds in story mode and 2.8 seconds
    // otherwise.
    co_await WaitSeconds(0.5);
    co_await WaitSeconds(1);

    game->state = StateGame::Win;
    // Story mode skips the mask and the skeleton, and goes on to FinishWin after a short wait.
    if (game->isStoryMode) {
        co_await WaitSeconds(0.3);
    } else {
        if (const auto panel = game->gameScene->stripPanel) {
            TweenAlpha(*panel, 0, StripFadeTime);
        }
        co_await WaitSeconds(1);
        auto& holder = *game->gameScene->maskLevel;
        mask = holder.AddChild("mask").Stretch();
        mask->Add<Mask>();
        if (skeletonView) {
            // Moved under the mask with its world place kept, so the picture does not jump. Init
            // had hidden it, hence the activation that follows.
            skeletonView->Object().SetParent(*mask, SceneObject::Keep::WorldPlace);
            skeletonView->Object().SetActive(true);
            if (!isEventLevel) {
                skeletonView->State().SetAnimation(0, AnimWin, true);
            }
            TweenScale(skeletonView->Object(), LevelScaleWin, LevelScaleTime);
        }
        game->gameScene->controller->Object().SetActive(false);
        // The panel's fade is shorter than the wait above, so it has ended by the time the panel
        // is switched off.
        if (const auto panel = game->gameScene->stripPanel) {
            panel->Object().SetActive(false);
        }
        co_await WaitSeconds(0.3);
    }
    FinishWin(firstCompletion);
}

bool Level::RecordWin()
{
    const int levelId = bundle.levelId;
    bool firstCompletion = false;
    // Leaderboard points depend on this check, so winning the same level again adds none.
    if (!GameController::Instance->saveController->IsLevelComplete(levelId)) {
        GameController::Instance->saveController->SetLevelComplete(levelId, true);
        firstCompletion = true;
        if (const auto& points = GameController::Instance->leaderboardController; points && points->iqLeaderboard) {
            points->iqLeaderboard->CalculatePointOnWin(
                bundle.pieceCount, bundle.unlockCondition == UnlockCondition::Ads,
                bundle.unlockCondition == UnlockCondition::Vip, LevelType::Normal);
        }
    }
    const auto game = GamePlayController::Instance;
    // Must be compared before AdvanceProgress, which changes both numbers.
    if (UseProfile::CurrentLevel() == UseProfile::LevelUnlock() && !game->isStoryMode) {
        DataChapterSave::CurrentJigsaw += StoryPiecesForNewest;
        UseProfile::isReciveJigsaw = true;
    }
    DataLevelSave::SetCompleteLevel(levelId, true);
    AdvanceProgress();
    return firstCompletion;
}

// With current and unlocked level both 7 of 50, both become 8 and today's count rises by one.
// Replaying 3 while 7 is unlocked only moves the current level to 4. At 50 of 50 the unlocked
// number becomes 51 and the current one stays at 50.
void Level::AdvanceProgress()
{
    if (bundle.levelType != LevelType::Normal) {
        // A level marked as a replay does not add to today's count.
        if (!UseProfile::GetReplayLevel(bundle.showLevel())) {
            auto& profile = *GameController::Instance->useProfile;
            profile.SetCurrentTodayCompletedLevelsEditorChoice(profile.CurrentTodayCompletedLevelsEditorChoice() + 1);
        }
        return;
    }
    const int maxLevel = LevelConfigUtilities::MaxLevel();
    // A number beyond the last level is pulled back to it, and nothing is unlocked or counted.
    if (UseProfile::CurrentLevel() > maxLevel) {
        UseProfile::SetCurrentLevel(maxLevel);
        return;
    }
    if (UseProfile::CurrentLevel() == UseProfile::LevelUnlock()) {
        UseProfile::SetLevelUnlock(UseProfile::LevelUnlock() + 1);
        auto& profile = *GameController::Instance->useProfile;
        profile.SetCurrentTodayCompletedLevels(profile.CurrentTodayCompletedLevels() + 1);
    }
    if (maxLevel >= UseProfile::CurrentLevel() + 1) {
        UseProfile::SetCurrentLevel(UseProfile::CurrentLevel() + 1);
    }
}

void Level::FinishWin(bool firstCompletion)
{
    const auto game = GamePlayController::Instance;
    const int levelId = bundle.levelId;
    // Asked before SetLevelWon below; the other way round the event would never be raised. Init
    // subscribes the daily quest to it.
    if (!DataLevelSave::IsLevelWon(levelId)) {
        onPieceCompleted();
    }
    DataLevelSave::SetLevelWon(levelId);
    const int shown = bundle.showLevel();
    // Fetches the next package ahead of time: winning 5 requests 6. The first two levels and the
    // last request nothing.
    if (shown > 2 && shown < LevelConfigUtilities::MaxLevel()) {
        if (const auto next = LevelConfigUtilities::GetLevelBundleByShowId(shown + 1)) {
            StaticController::Instance()->DownloadResource(next->fileId);
        }
    }
    const auto screen = game->gameScene;
    // On a first completion the win screen is handed over as a callback to the scaling step; on
    // later ones it is shown directly.
    if (firstCompletion) {
        screen->ScaleLevelWin([screen] { screen->WinScene(); }, DataLevelSave::LocalPoint);
        UseProfile::CalculateJigsaw(bundle.unlockCondition);
        UseProfile::isReciveJigsaw = true;
    } else {
        screen->WinScene();
        // A story's picture hands its win back to the chapter, which takes the picture and this screen away.
        if (screen && screen->txtPoint && screen->txtPoint->Object().Parent()) {
            screen->txtPoint->Object().Parent()->SetActive(false);
        }
    }
}

} // namespace velmora
