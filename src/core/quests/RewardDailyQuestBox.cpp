/*
 * Runs a reward popup that is created on demand, kept in `instance` and set up again at each
 * `Setup`. Both claims end in `Grant`, the plain one directly from its button and the other from
 * the advert's reward callback. `Grant` writes to the profile first, then updates whichever parts
 * of the home screen exist, and closes the box last.
 */
#include "core/quests/RewardDailyQuestBox.h"

#include "core/effects/MoneyEffectController.h"
#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/home/UIHomeScene.h"
#include "core/profile/UseProfile.h"
#include "core/quests/DailyQuest.h"
#include "core/quests/DailyQuestUI.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/constants/EventID.h"
#include "foundations/constants/PathTemplates.h"
#include "online/NimbraAds.h"
#include "picture/GamePlayController.h"

namespace velmora {

Ref<RewardDailyQuestBox> RewardDailyQuestBox::Setup()
{
    if (!instance) {
        SceneObject* parent = nullptr;
        // The home canvas comes first. A home screen without a scene or canvas falls through to
        // the picture level, and with no parent at all the returned reference is empty, so callers
        // have to test it.
        if (const auto home = HomeController::Instance; home && home->homeScene && home->homeScene->homeCanvas) {
            parent = home->homeScene->homeCanvas.Get();
        } else if (const auto game = GamePlayController::Instance; game) {
            parent = &game->Object();
        }
        if (parent) {
            instance = Templates::Instantiate<RewardDailyQuestBox>(PathTemplates::RewardDailyQuestBox, *parent);
        }
    }
    if (instance) {
        instance->InitState();
        instance->Show();
    }
    return instance;
}

void RewardDailyQuestBox::InitState()
{
    // `InitState` runs at each `Setup` on the same box. Without the clearing, handlers would pile
    // up, and at the third showing one tap would call `ClaimReward` three times.
    claimRewardBtn->onClick.Clear();
    claimRewardBtn->onClick.Add(this, &RewardDailyQuestBox::ClaimReward);
    claimX2RewardBtn->onClick.Clear();
    claimX2RewardBtn->onClick.Add(this, &RewardDailyQuestBox::ClaimX2Reward);
    closeBtn->onClick.Clear();
    closeBtn->onClick.Add(this, &RewardDailyQuestBox::CloseBox);
    rewardText->SetText(std::to_string(GameController::Instance->dailyQuest->GetTodayCoinReward()));
    // The plain claim is hidden at once and comes back after 1.5 seconds, while this method leaves
    // the other two buttons as they are. The routine tests its reference after the wait because
    // the button may be gone by then.
    claimRewardBtn->Object().SetActive(false);
    StartRoutine([](Ref<Button> button) -> Routine {
        co_await WaitSeconds(ClaimButtonDelay);
        if (button) {
            button->Object().SetActive(true);
        }
    }(claimRewardBtn));
}

void RewardDailyQuestBox::Grant(Button& from, int flyingAmount)
{
    UseProfile::SetHint(UseProfile::Hint() + 1);
    GameController::Instance->useProfile->SetIsClaimDailyQuestRewardToday(true);
    // The quest panel is missing when the box stands over a picture level, so its refresh is
    // optional.
    if (const auto home = HomeController::Instance; home && home->_dailyQuestUI) {
        home->_dailyQuestUI->UpdateUI();
    }
    // The home screen's parts are there only over the home screen.
    if (UIHomeScene::instance && UIHomeScene::instance->txtCoins && MoneyEffectController::Instance) {
        // `CHANGE_COIN` is posted from the callback given to the effect, so this method does not
        // send it when the effect is skipped.
        MoneyEffectController::Instance->SpawnEffect_GoDestination(
            from.Object().WorldPosition(), GiftType::Coin, flyingAmount,
            {this, [] { EventDispatcher::PostEvent(EventID::CHANGE_COIN); }},
            UIHomeScene::instance->txtCoins->Object().WorldPosition(), false, nullptr);
    }
    // Calls `Close` rather than `CloseBox`, which would play the click again after the one from
    // the claim.
    Close();
}

void RewardDailyQuestBox::ClaimReward()
{
    MusicManager::Click();
    Grant(*claimRewardBtn, GameController::Instance->dailyQuest->GetTodayCoinReward());
}

void RewardDailyQuestBox::ClaimX2Reward()
{
    MusicManager::Click();
    // The reward callback reads today's amount when it runs, not at the tap, and passes on twice
    // that: 10 for a row with 5. The failure callback only shows a red text and leaves the box
    // open, so the player can try again or choose the plain claim.
    GameController::Instance->nimbraAds->ShowVideoReward(
        {this, [this] { Grant(*claimX2RewardBtn, 2 * GameController::Instance->dailyQuest->GetTodayCoinReward()); }},
        {this,
         [this] {
             if (MoneyEffectController::Instance) {
                 MoneyEffectController::Instance->SpawnEffectText_FlyUp(claimX2RewardBtn->Object().WorldPosition(),
                                                                        "Watch ad failed", Color{1, 0, 0, 1}, false,
                                                                        false, nullptr);
             }
         }},
        nullptr, ActionWatchVideo::ClaimX2DailyQuest, UseProfile::LevelUnlock());
}

void RewardDailyQuestBox::CloseBox()
{
    MusicManager::Click();
    Close();
}

} // namespace velmora
