/*
 * Takes a step of the open chapter from its completion to the chapter's win.
 * PieceDoneIncontinently checks the id, stores the step if asked and starts IE_CheckCorrectTarget,
 * which counts the step, plays its change, drops it from its way's list, refreshes the buttons and
 * waits for the animation before testing for the win. SetWays has to come first, because steps are
 * refused until `ways` exists. The win needs numberStepDone to equal numberStep, and winStarted
 * keeps it from starting twice.
 */
#include "story/LevelCtrl.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "platform/Log.h"
#include "story/BtnSelectStep.h"
#include "story/DataChapterSave.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/GenText.h"
#include "story/StoryGameScene.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

constexpr int FirstChapter = 1;
constexpr int SecondDialogueStep = 2;

// Gives 0 while no story level is open, so the first-chapter cases below do not apply then.
int OpenChapter()
{
    const auto story = GamePlayStoryCtrl::Instance();
    return story && story->currentStoryLevel ? story->currentStoryLevel->Chapter() : 0;
}

} // namespace

void LevelCtrl::Init()
{
    numberStep = 0;
    numberStepDone = 0;
}

void LevelCtrl::SetWays(const std::vector<WayStep>& steps, bool firstChapter)
{
    ways.emplace(steps, firstChapter);
    ShowButtons();
}

std::vector<WayInform>& LevelCtrl::Way(int way)
{
    // Any number other than 1 or 2 means the third way. The list is returned by reference because
    // a finished step is erased from it.
    return way == 1 ? way1Informs : way == 2 ? way2Informs : way3Informs;
}

void LevelCtrl::ShowButtons()
{
    for (const auto* way : {&way1Informs, &way2Informs, &way3Informs}) {
        for (const auto& inform : *way) {
            if (inform.btnStep) {
                inform.btnStep->Object().SetActive(ways->IsShown(inform.btnStep->id));
            }
        }
    }
}

void LevelCtrl::PieceDoneIncontinently(int id, bool isSaveData, bool isRunFixedAnim)
{
    Log::Info("PieceDoneIncontinently  {}", id);
    const auto story = GamePlayStoryCtrl::Instance();
    const auto& targets = story->currentStoryLevel->wayTargets;
    // An id is an index into wayTargets. Refusing a finished step matters because a second pass
    // would raise numberStepDone again and upset the comparison with numberStep.
    if (!ways || id < 0 || id >= std::ssize(targets) || ways->IsDone(id)) {
        Log::Warning("Step {} is unknown or done already, and is skipped", id);
        return;
    }
    const auto target = targets[id];
    const int way = target->targetInform.wayIn;
    auto& list = Way(way);
    const auto entry = std::ranges::find(list, target, &WayInform::target);
    const int keyIndex = entry == list.end() ? -1 : static_cast<int>(entry - list.begin());
    if (isSaveData) {
        SaveTargetData(*target, id);
    }
    CheckCorrectTarget(*target, keyIndex, way, isRunFixedAnim);
    const int chapter = OpenChapter();
    if (chapter == FirstChapter && UseProfile::CurrentNewGamePlayLevel() == FirstChapter && id == 0) {
        DataChapterSave::SetIsFirstMiniStoryDone(true);
    }
    if (chapter == FirstChapter && id == SecondDialogueStep && UseProfile::IsFirstPlayIndex() == 1) {
        Log::Info("UseProfile.IsFirstPlayIndex == 1");
        story->FirstPlayAction(1);
    }
    CheckMinJigsawNeed();
}

void LevelCtrl::testDone()
{
    const auto story = GamePlayStoryCtrl::Instance();
    const int steps =
        story && story->currentStoryLevel ? static_cast<int>(story->currentStoryLevel->wayTargets.size()) : 0;
    // Steps already done are turned away by the check in PieceDoneIncontinently, so this can run
    // halfway through a chapter. Without the fixed animation the progress bar is set directly,
    // with no blink flying to it.
    for (int id = 0; id < steps; ++id) {
        PieceDoneIncontinently(id, true, false);
    }
}

void LevelCtrl::SaveTargetData(const Target& /*target*/, int id)
{
    Log::Error("Call KeyThing.Check This Target");
    DataChapterSave::RecordCompleted(OpenChapter(), id);
}

void LevelCtrl::CheckMinJigsawNeed()
{
    // The Noel story leaves the stored need as it was.
    if (GameController::Instance && GameController::Instance->isNoelStory) {
        return;
    }
    // The maximum stands for "no button found", in which case the stored need is left alone. With
    // active buttons priced 5, 3 and 8, the value stored is 3.
    int least = std::numeric_limits<int>::max();
    for (const auto* way : {&way1Informs, &way2Informs, &way3Informs}) {
        for (const auto& inform : *way) {
            if (inform.btnStep && inform.btnStep->Object().IsActiveSelf()) {
                least = std::min(least, inform.btnStep->jigsawNeed);
            }
        }
    }
    if (least != std::numeric_limits<int>::max()) {
        UseProfile::SetMinJigsawHelpNeed(least);
    }
}

void LevelCtrl::CheckCorrectTarget(Target& target, int /*keyIndex*/, int wayIn, bool isRunOnFixed)
{
    StartRoutine(IE_CheckCorrectTarget(&target, wayIn, isRunOnFixed));
}

Routine LevelCtrl::IE_CheckCorrectTarget(Ref<Target> target, int wayIn, bool isRunOnFixed)
{
    Log::Error("Call KeyThing.Check Correct Drag");
    const auto story = GamePlayStoryCtrl::Instance();
    // Counted before PieceDone, which reads numberStepDone to set the progress bar.
    ++numberStepDone;
    if (story->turtorialCtrl) {
        story->turtorialCtrl->isLoopHint = false;
    }
    if (isRunOnFixed) {
        MusicManager::Instance->PlayDonePiecesSound();
    }
    PieceDone(*target, isRunOnFixed);

    const int id = target->targetInform.id;
    auto& list = Way(wayIn);
    if (const auto entry = std::ranges::find(list, target, &WayInform::target); entry != list.end()) {
        if (entry->btnStep) {
            // Hidden here because ShowButtons walks only the way lists and can no longer reach
            // this button once its entry is erased.
            entry->btnStep->Object().SetActive(false);
        }
        list.erase(entry);
    }
    // Completed before ShowButtons, which asks `ways` what to show and so picks up the steps this
    // one opens.
    ways->Complete(id);
    ShowButtons();
    story->isFirstDragCorrect = true;
    ++target->NumberKeyDragged;
    target->isDone = true;

    co_await WaitUntil([story] { return !story || story->isFinishAnim; });
    // Several steps may be waiting on the same flag, as after testDone, and each then finds the
    // counts equal. The first to resume sets winStarted and the others leave.
    if (numberStepDone != numberStep || winStarted) {
        co_return;
    }
    winStarted = true;
    if (OpenChapter() == FirstChapter && UseProfile::IsFirstPlayIndex() == 2) {
        Log::Info("UseProfile.IsFirstPlayIndex == 2");
        story->FirstPlayAction(2);
        // On this first play the win is held back until the story text has finished.
        co_await WaitUntil([story] { return !story || story->isFinishGenTextStory; });
    }
    story->WinStoryLever();
}

void LevelCtrl::PieceDone(Target& target, bool isRunOnFixed)
{
    Log::Error("Call LevelCtr.PieceDone");
    const auto story = GamePlayStoryCtrl::Instance();
    story->StartAnim(target, isRunOnFixed);
    const auto progress = story->storyGameScene->progressController;
    // Both counts are copied because the bar is updated only when the blink lands, BlinkTime
    // later, and other steps may have been counted by then.
    const int done = numberStepDone;
    const int total = numberStep;
    // With no animation wanted, no blink template or no progress bar there is nothing to fly, so
    // the bar, if there is one, is set at once.
    if (!isRunOnFixed || !blinkVFX || !progress) {
        if (progress) {
            progress->SetProgress(done, total);
        }
        return;
    }
    auto& layer = story->storyGameScene->effectLayer ? *story->storyGameScene->effectLayer : target.Object();
    const auto blink = Instantiate(blinkVFX, layer);
    blink->SetWorldPosition(target.Object().WorldPosition());
    TweenWorldPosition(*blink, progress->Object().WorldPosition(), BlinkTime)
        .Eased(Ease::Linear)
        .OnComplete(progress, [progress, blink, done, total] {
            progress->SetProgress(done, total);
            if (blink) {
                blink->Destroy();
            }
        });
    if (correctVFX) {
        const auto burst = Instantiate(correctVFX, layer);
        burst->SetWorldPosition(target.Object().WorldPosition());
    }
}

} // namespace velmora
