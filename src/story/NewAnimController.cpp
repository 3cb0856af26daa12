/*
 * Plays the skeleton animations that belong to story steps and sets the story scene's
 * isFinishAnim, which LevelCtrl waits for before it tests for the win. NewAnimController gives
 * each step a component with its own skeleton and can also start extra animations on other steps'
 * skeletons. AnimController instead drives one skeleton, with pair i on track i + 1 and track 0
 * kept for the start and win animations. Both remember the animation a skeleton should fall back
 * to after a one-off.
 */
#include "story/NewAnimController.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/SkeletonView.h"
#include "platform/Log.h"
#include "story/GamePlayStoryCtrl.h"

namespace velmora {
namespace {

// Kept far above the pair tracks, which count up from 1, so that the chat box and the pairs do not
// replace each other.
constexpr int ChatBoxTrack = 1000;

} // namespace

void AnimationGetInform::SetActionAndEnd(bool isRunFixed)
{
    auto& state = skeletonView->State();
    // Cleared first so that the queued animations start now instead of after a looping one. With
    // `action` and `end` both set, a played step runs `action` once and then loops `end`, while a
    // step restored without its change goes straight to `end`.
    state.ClearTracks();
    if (isRunFixed && !action.empty()) {
        state.AddAnimation(0, action, false);
        curNameAnim = action;
    }
    if (!end.empty()) {
        state.AddAnimation(0, end, true);
        curNameAnim = end;
    }
}

void AnimationGetInform::SetOther(int otherIndx, bool isLoop)
{
    if (otherIndx < 0 || otherIndx >= std::ssize(others)) {
        Log::Error("otherIndx >= others.Count");
        return;
    }
    const auto& name = others[otherIndx];
    if (name.empty()) {
        return;
    }
    skeletonView->State().SetAnimation(0, name, isLoop);
    // A one-off is followed by a loop of curNameAnim. A looping extra has nothing queued behind it
    // and runs until something else takes track 0.
    if (!isLoop && !curNameAnim.empty()) {
        skeletonView->State().AddAnimation(0, curNameAnim, true);
    }
}

void AnimationGetInform::SetAnimWithSkeletonView(const std::string& animName, bool isLoop)
{
    // Leaves curNameAnim alone, so a later one-off extra returns to the animation recorded there
    // and not to this one.
    skeletonView->State().SetAnimation(0, animName, isLoop);
}

void NewAnimController::Init()
{
    // Only records each `begin` as the animation to return to; nothing is played here.
    for (const auto& inform : getInforms) {
        if (inform) {
            inform->SetBegin();
        }
    }
}

void NewAnimController::RunOtherAnim(int indx)
{
    if (indx < 0 || indx >= std::ssize(otherInts)) {
        Log::Error("indx >= otherStrings.Length");
        return;
    }
    // Each entry names a skeleton and one of its extras: skeIndex 2 with animIndex 0 plays
    // others[0] of getInforms[2]. Entries that point at no skeleton are passed over.
    for (const auto& other : otherInts[indx].others) {
        if (other.skeIndex >= 0 && other.skeIndex < std::ssize(getInforms) && getInforms[other.skeIndex]) {
            getInforms[other.skeIndex]->SetOther(other.animIndex, other.isLoopAnim);
        }
    }
}

Routine NewAnimController::RunDoneMiniStoryAnim(int indx, bool isRunOnFixed)
{
    if (indx >= 0 && indx < std::ssize(getInforms) && getInforms[indx]) {
        getInforms[indx]->SetActionAndEnd(isRunOnFixed);
    }
    // Runs after the step's own animations, so an extra aimed at the same skeleton takes over
    // track 0 from them.
    RunOtherAnim(indx);
    // A fixed wait, not tied to the length of the animations. It also runs for an index without a
    // skeleton, so the scene is still told to go on.
    co_await WaitSeconds(FinishDelay);
    // Looked up after the wait, since the story scene may have gone in the meantime.
    if (const auto story = GamePlayStoryCtrl::Instance()) {
        story->isFinishAnim = true;
    }
}

std::vector<Ref<TrackEntry>> AnimController::AnimAction::RunPair(SkeletonView& skeleton, int track, bool isRunOnFixed)
{
    std::vector<Ref<TrackEntry>> queued;
    // A negative track means nothing is to be played, and currentAnim stays as it was.
    if (track < 0) {
        return queued;
    }
    auto& state = skeleton.State();
    state.ClearTrack(track);
    // The result holds up to two entries: the one-off change, if it is to be shown, and then the
    // loop that stays. currentAnim ends as the last one queued, which is what RunRandom and
    // RunCorrect return to.
    if (isRunOnFixed && !onFixedAnimName.empty()) {
        queued.push_back(state.AddAnimation(track, onFixedAnimName, false));
        currentAnim = onFixedAnimName;
    }
    if (!fixedAnimName.empty()) {
        queued.push_back(state.AddAnimation(track, fixedAnimName, true));
        currentAnim = fixedAnimName;
    }
    return queued;
}

void AnimController::AnimAction::RunRandom(SkeletonView& skeleton, int track)
{
    if (randomActions.empty()) {
        return;
    }
    const auto& name = randomActions[Random::Shared().Range(0, static_cast<int>(randomActions.size()))];
    // An empty name among the random actions is a break in which the current loop simply carries
    // on.
    if (name.empty()) {
        return;
    }
    auto& state = skeleton.State();
    state.ClearTrack(track);
    state.SetAnimation(track, name, false);
    // Current() is the broken animation until RunPair has recorded another one.
    if (!Current().empty()) {
        state.AddAnimation(track, Current(), true);
    }
}

// Does not check for an empty CorrectDragActions; CorrectAnimActive does that before calling.
void AnimController::AnimAction::RunCorrect(SkeletonView& skeleton, int track)
{
    auto& state = skeleton.State();
    state.ClearTrack(track);
    state.SetAnimation(track, CorrectDragActions, false);
    if (!Current().empty()) {
        state.AddAnimation(track, Current(), true);
    }
}

void AnimController::AnimPair::ChangeStage(SkeletonView& skeleton, int track, int stage, bool isRunOnFixed)
{
    if (track != -1) {
        // Advanced before RunPair, so that a stage of -1 means the stage just left: step goes from
        // 0 to 1, and 1 - 1 plays allAction[0]. A track of -1 neither advances the step nor plays
        // anything.
        ++step;
    }
    RunPair(skeleton, track, stage, isRunOnFixed);
}

std::vector<Ref<TrackEntry>> AnimController::AnimPair::RunPair(SkeletonView& skeleton, int track, int stage,
                                                               bool isRunOnFixed)
{
    const int at = stage == -1 ? step - 1 : stage;
    if (at < 0 || at >= std::ssize(allAction)) {
        return {};
    }
    return allAction[at].RunPair(skeleton, track, isRunOnFixed);
}

void AnimController::Init()
{
    auto& state = skeletonView->State();
    if (!startAnimName.empty()) {
        state.SetAnimation(0, startAnimName, false);
    }
    for (std::size_t i = 0; i < allAnimPairs.size(); ++i) {
        const auto& actions = allAnimPairs[i].allAction;
        if (!actions.empty() && !actions.front().brokenAnimName.empty()) {
            state.SetAnimation(static_cast<int>(i) + 1, actions.front().brokenAnimName, true);
        }
    }
}

void AnimController::RandomBreakAnimActive()
{
    curTime += Time::Delta();
    if (curTime < timerRandom) {
        return;
    }
    // A new delay is drawn after each round, so the first break comes after the initial
    // timerRandom and later ones between the two limits. All pairs share this timer and take their
    // breaks together.
    timerRandom = Random::Shared().Range(minDelayRandomAnim, maxDelayRandomAnim);
    curTime = 0;
    for (std::size_t i = 0; i < allAnimPairs.size(); ++i) {
        auto& pair = allAnimPairs[i];
        // A pair whose step has passed its last action takes no more breaks.
        if (pair.step < std::ssize(pair.allAction) && !pair.allAction[pair.step].randomActions.empty()) {
            pair.allAction[pair.step].RunRandom(*skeletonView, static_cast<int>(i) + 1);
        }
    }
}

void AnimController::CorrectAnimActive()
{
    for (std::size_t i = 0; i < allAnimPairs.size(); ++i) {
        auto& actions = allAnimPairs[i].allAction;
        if (!actions.empty() && !actions.front().CorrectDragActions.empty()) {
            actions.front().RunCorrect(*skeletonView, static_cast<int>(i) + 1);
        }
    }
}

void AnimController::WinGameAnim()
{
    if (!endAnimName.empty()) {
        // Clears the pair tracks and the chat box too, so that nothing plays over the win loop.
        skeletonView->State().ClearTracks();
        skeletonView->State().SetAnimation(0, endAnimName, true);
    }
}

Routine AnimController::CompletePair(Ref<Target> /*target*/, bool /*isRunOnFixed*/)
{
    CorrectAnimActive();
    co_await NextFrame();
    if (const auto story = GamePlayStoryCtrl::Instance()) {
        story->isFinishAnim = true;
    }
}

void AnimController::AnimChatBox()
{
    if (!animChatBox.empty()) {
        skeletonView->State().SetAnimation(ChatBoxTrack, animChatBox, true);
    }
}

} // namespace velmora
