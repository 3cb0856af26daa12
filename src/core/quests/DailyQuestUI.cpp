/*
 * Shows today's counts against their targets and turns a tap on the gift into either the claim or
 * a short-lived bubble. `OnEnable` copies counts and targets into the fields, and the texts, the
 * claim check and the bubble work from those copies, while the claimed flag is read from the
 * profile each time. A claim is booked in full before its animation starts, so the routine only
 * shows what has already been granted.
 */
#include "core/quests/DailyQuestUI.h"

#include "core/effects/MoneyEffectController.h"
#include "core/profile/UseProfile.h"
#include "core/quests/DailyQuest.h"
#include "core/root/GameController.h"
#include "engine/animation/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Color GiftYellow{1, 0.92156863f, 0.015686275f, 1};

// Gives nothing for zero and for negative numbers, which arise when more pictures are finished
// than the day asks for.
std::string Part(int left, const char* kind)
{
    if (left >= 2) {
        return std::to_string(left) + " pictures " + kind + " ";
    }
    if (left == 1) {
        return std::string(" 1 picture ") + kind + " ";
    }
    return {};
}

std::string Progress(int done, int needed)
{
    // Extra pictures do not run past the target: 5 done of 3 needed shows "3/3".
    return std::to_string(std::min(done, needed)) + "/" + std::to_string(needed);
}

} // namespace

std::string DailyQuestUI::HintText(int mainLeft, int specialLeft)
{
    // The joiner needs both parts: with 2 main and 0 special left, the text goes from the main
    // part straight to the gifts.
    const std::string joiner = mainLeft >= 1 && specialLeft >= 1 ? " and " : "";
    return "Finish " + Part(mainLeft, "Main") + joiner + Part(specialLeft, "Special") +
           "to recive <color=#F31D34> Gifts </color>";
}

void DailyQuestUI::Start()
{
    rewardButton->onClick.Add(this, &DailyQuestUI::OnClickClaimRewardButton);
}

void DailyQuestUI::OnEnable()
{
    const auto& root = GameController::Instance;
    if (!root || !root->useProfile || !root->dailyQuest) {
        return;
    }
    const auto& profile = *root->useProfile;
    currentCompletedLevelsToday = profile.CurrentTodayCompletedLevels();
    currentCompletedLevelsEditorToday = profile.CurrentTodayCompletedLevelsEditorChoice();
    const auto& quest = root->dailyQuest->GetTodayQuest();
    maxQuestNumber = quest.numberOfClearLevels;
    maxQuestEditorNumber = quest.numberOfClearLevelsEditorChoice;
    UpdateUI();
    OnGiftAnim(IsClaimGift());
    if (giftBoxText) {
        // A bubble left from an earlier showing would still carry the old counts.
        giftBoxText->SetActive(false);
    }
}

void DailyQuestUI::UpdateUI()
{
    questProgressText->SetText(Progress(currentCompletedLevelsToday, maxQuestNumber));
    txtPicEditorFinish->SetText(Progress(currentCompletedLevelsEditorToday, maxQuestEditorNumber));
    if (specialRow) {
        specialRow->SetActive(maxQuestEditorNumber > 0);
    }
}

bool DailyQuestUI::IsClaimGift() const
{
    const auto& root = GameController::Instance;
    if (!root || !root->useProfile) {
        return false;
    }
    // A target of 0 is met by a count of 0, so a day without special pictures depends on the main
    // count alone.
    return !root->useProfile->IsClaimDailyQuestRewardToday() &&
           currentCompletedLevelsEditorToday >= maxQuestEditorNumber && currentCompletedLevelsToday >= maxQuestNumber;
}

void DailyQuestUI::OnGiftAnim(bool enable)
{
    if (rewardButtonNode) {
        rewardButtonNode->SetActive(enable);
    }
    const bool opened = GameController::Instance->useProfile->IsClaimDailyQuestRewardToday();
    // Three looks: "idle2" when the gift can be claimed, "opened" after the claim, "idle" while
    // pictures are still missing.
    const char* animation = enable ? "idle2" : opened ? "opened" : "idle";
    // Setting the loop that already plays would start it over, so track 0 changes only when the
    // name differs.
    if (const auto current = gift->State().Current(0); !current || current->Name() != animation) {
        gift->State().SetAnimation(0, animation, true);
    }
}

void DailyQuestUI::OnClickClaimRewardButton()
{
    if (IsClaimGift()) {
        // The flag goes first: from here on `IsClaimGift` is false, and a second tap leads to the
        // bubble instead of a second grant.
        GameController::Instance->useProfile->SetIsClaimDailyQuestRewardToday(true);
        const int amount = GameController::Instance->dailyQuest->GetTodayCoinReward();
        UseProfile::SetHint(UseProfile::Hint() + amount);
        StartRoutine(ReciveGiftAnimaton(amount));
        return;
    }
    const auto& profile = *GameController::Instance->useProfile;
    txtGitBox->SetText(profile.IsClaimDailyQuestRewardToday()
                           ? "Recive Gift Tomorow"
                           : HintText(maxQuestNumber - currentCompletedLevelsToday,
                                      maxQuestEditorNumber - currentCompletedLevelsEditorToday));
    giftBoxText->SetActive(true);
    // Without the stop, an earlier tap's timer would hide the new bubble too soon: with taps at 0
    // and 1.5 seconds, it would vanish at 2 instead of 3.5.
    bubble.Stop();
    // The bubble is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, while captures would go with the temporary lambda at the end of this statement.
    bubble = StartRoutine([](Ref<SceneObject> shown) -> Routine {
        co_await WaitSeconds(HintBubbleTime);
        if (shown) {
            shown->SetActive(false);
        }
    }(giftBoxText));
}

Routine DailyQuestUI::ReciveGiftAnimaton(int value)
{
    if (rewardButtonNode) {
        rewardButtonNode->SetActive(false);
    }
    // The lid comes off, and the box then stays open.
    gift->State().SetAnimation(0, "open", false);
    gift->State().AddAnimation(0, "opened", true);
    co_await WaitSeconds(GiftEffectDelay);
    // Without the controller only the flying effect is lost, as the hints are already in the
    // profile.
    if (MoneyEffectController::Instance) {
        MoneyEffectController::Instance->SpawnEffect_FlyUp(gift->Object().WorldPosition(), GiftType::Hint, value,
                                                           GiftYellow, false, false, nullptr);
    }
}

} // namespace velmora
