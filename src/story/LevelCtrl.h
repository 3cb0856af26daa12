#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "story/StoryLevel.h"
#include "story/StoryWays.h"

#include <optional>
#include <vector>

namespace velmora {

/// The open chapter's steps: which buttons show, which steps are done, and when the chapter is won.
class LevelCtrl : public Component {
public:
    static constexpr float BlinkTime = 0.5f;

    /// The steps of each way not yet done, in chapter order.
    std::vector<WayInform> way1Informs, way2Informs, way3Informs;
    int numberStep = 0;
    /// Steps done since the scene opened, the stored ones included.
    int numberStepDone = 0;
    /// Flies from a done step to the progress bar.
    Template<> blinkVFX;
    /// Bursts where a step was done.
    Template<> correctVFX;

    void Init();
    /// Sets the ways up for the chapter's steps, once their buttons exist.
    void SetWays(const std::vector<WayStep>& steps, bool firstChapter);
    /// Completes a step: stores it when `isSaveData`, plays its change when `isRunFixedAnim`, and opens what follows.
    void PieceDoneIncontinently(int id, bool isSaveData, bool isRunFixedAnim);
    void SaveTargetData(const Target& target, int id);
    /// The cheapest shown price becomes what the home screen waits for.
    void CheckMinJigsawNeed();
    void CheckCorrectTarget(Target& target, int keyIndex, int wayIn, bool isRunOnFixed);
    void PieceDone(Target& target, bool isRunOnFixed);
    /// Completes and stores every step, for a developer who wants to see the win.
    void testDone();
    bool IsWon() const { return winStarted; }
    const StoryWays* Ways() const { return ways ? &*ways : nullptr; }

    // These ask for nothing in this chapter's rules.
    void ActiveTargetHintAndBox() {}
    void ActiveHintAndBox() {}
    void InEndLevel() {}

private:
    Routine IE_CheckCorrectTarget(Ref<Target> target, int wayIn, bool isRunOnFixed);
    std::vector<WayInform>& Way(int way);
    void ShowButtons();

    std::optional<StoryWays> ways;
    bool winStarted = false;
};

} // namespace velmora
