#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace velmora {

class Target;

class SkeletonView;
class TrackEntry;

/// One step's skeleton and the names of its animations: `begin` before the step is done, `action` once when it is
/// done, and `end` from then on. Empty names are skipped.
class AnimationGetInform : public Component {
public:
    Ref<SkeletonView> skeletonView;
    std::string begin;
    std::string action;
    std::string end;
    /// Extra animations that other steps play on this skeleton.
    std::vector<std::string> others;
    /// What the skeleton comes back to after an extra animation.
    std::string curNameAnim;

    void SetBegin() { curNameAnim = begin; }
    void SetActionAndEnd(bool isRunFixed);
    void SetOther(int otherIndx, bool isLoop);
    void SetAnimWithSkeletonView(const std::string& animName, bool isLoop);
};

struct Other {
    int skeIndex = 0;
    int animIndex = 0;
    bool isLoopAnim = false;
};

struct OtherInt {
    std::vector<Other> others;
};

/// The chapter's animations: when a step is done it plays that step's sequence, and a second later tells the story
/// scene that the chapter may go on.
class NewAnimController : public Component {
public:
    static constexpr double FinishDelay = 1;

    /// One a step, by id.
    std::vector<Ref<AnimationGetInform>> getInforms;
    std::vector<OtherInt> otherInts;

    void Init();
    void RunOtherAnim(int indx);
    Routine RunDoneMiniStoryAnim(int indx, bool isRunOnFixed);
};

/// The older sequencer: staged pairs of animations, each on a track of its own, with idle breaks and a win loop.
class AnimController : public Component {
public:
    struct AnimAction {
        std::string brokenAnimName;
        std::vector<std::string> randomActions;
        std::string CorrectDragActions;
        std::string onFixedAnimName;
        std::string fixedAnimName;
        std::string currentAnim;

        std::vector<Ref<TrackEntry>> RunPair(SkeletonView& skeleton, int track, bool isRunOnFixed);
        void RunRandom(SkeletonView& skeleton, int track);
        void RunCorrect(SkeletonView& skeleton, int track);

    private:
        const std::string& Current() const { return currentAnim.empty() ? brokenAnimName : currentAnim; }
    };

    struct AnimPair {
        std::string pairName;
        /// The stage reached.
        int step = 0;
        std::vector<AnimAction> allAction;

        void ChangeStage(SkeletonView& skeleton, int track, int stage, bool isRunOnFixed);
        /// A stage of -1 is the one before `step`.
        std::vector<Ref<TrackEntry>> RunPair(SkeletonView& skeleton, int track, int stage, bool isRunOnFixed);
    };

    Ref<SkeletonView> skeletonView;
    std::string animChatBox;
    std::vector<AnimPair> allAnimPairs;
    std::string startAnimName;
    std::string endAnimName;
    float timerRandom = 6;
    float curTime = 0;
    float minDelayRandomAnim = 4;
    float maxDelayRandomAnim = 8;

    void Init();
    /// For the owner to call every frame.
    void RandomBreakAnimActive();
    void CorrectAnimActive();
    void WinGameAnim();
    void AnimChatBox();
    /// Plays the correct-move animations and, a frame later, lets the story scene go on. The target is not read.
    Routine CompletePair(Ref<Target> target, bool isRunOnFixed);
};

} // namespace velmora
