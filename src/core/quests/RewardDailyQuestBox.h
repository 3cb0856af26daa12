#pragma once

#include "core/boxes/BaseBox.h"

namespace velmora {

class Button;
class Text;

/// A reward popup for today's quest, with a claim that an advert doubles. Nothing in the game opens it.
class RewardDailyQuestBox : public BaseBox {
public:
    static constexpr double ClaimButtonDelay = 1.5;

    static inline Ref<RewardDailyQuestBox> instance;

    /// Over the home screen, or else over a picture level; with neither it makes nothing.
    static Ref<RewardDailyQuestBox> Setup();

    Ref<Button> claimRewardBtn;
    Ref<Button> claimX2RewardBtn;
    Ref<Button> closeBtn;
    Ref<Text> rewardText;

    void InitState();
    void ClaimReward();
    void ClaimX2Reward();
    void CloseBox();

private:
    void Grant(Button& from, int flyingAmount);
};

} // namespace velmora
