#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace velmora {

class Button;
class SkeletonView;
class Text;

/// The home screen's quest panel: today's two counts and the gift that opens once both are reached. It reads the
/// counts afresh each time it is shown.
class DailyQuestUI : public Component {
public:
    static constexpr double GiftEffectDelay = 0.5;
    static constexpr double HintBubbleTime = 2;

    /// Main pictures, done of needed.
    Ref<Text> questProgressText;
    /// Special pictures, done of needed.
    Ref<Text> txtPicEditorFinish;
    /// The row of the special pictures, left out on a day that asks for none.
    Ref<SceneObject> specialRow;
    Ref<Button> rewardButton;
    /// The glow that says the gift is ready.
    Ref<SceneObject> rewardButtonNode;
    Ref<SkeletonView> gift;
    /// The bubble that says what is left to do.
    Ref<SceneObject> giftBoxText;
    Ref<Text> txtGitBox;

    int currentCompletedLevelsToday = 0;
    int currentCompletedLevelsEditorToday = 0;
    int maxQuestNumber = 0;
    int maxQuestEditorNumber = 0;

    void UpdateUI();
    /// Today's gift is still closed and both counts are reached.
    bool IsClaimGift() const;
    void OnGiftAnim(bool enable);
    void OnClickClaimRewardButton();
    Routine ReciveGiftAnimaton(int value);

    /// What the bubble says with `mainLeft` main and `specialLeft` special pictures still to finish.
    static std::string HintText(int mainLeft, int specialLeft);

protected:
    void Start() override;
    void OnEnable() override;

private:
    RoutineHandle bubble;
};

} // namespace velmora
