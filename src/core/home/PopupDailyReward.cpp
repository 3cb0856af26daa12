/*
 * Hands out the gift of the day. `ClaimX1` goes straight to `GetGift`, while `ClaimX2` reaches it
 * through the advert's reward callback and otherwise ends in `ShowFail`. `GetGift` stores the
 * trusted time of the claim, and `IsOfferedToday` later compares that time with the same clock.
 */
#include "core/home/PopupDailyReward.h"

#include "core/effects/MoneyEffectController.h"
#include "core/home/UIHomeScene.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "foundations/constants/PathTemplates.h"
#include "online/NimbraAds.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace velmora {
namespace {

constexpr Color GiftYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color FailRed{1, 0, 0, 1};
/// The hint and the shuffle float up side by side from the claim button, this far apart in world units.
constexpr float IconGap = 0.35f;

} // namespace

Ref<PopupDailyReward> PopupDailyReward::Setup()
{
    if (!instance) {
        instance = Templates::Instantiate<PopupDailyReward>(PathTemplates::POPUP_DAILY_REWARD);
    } else {
        instance->Show();
    }
    return instance;
}

// `Date` drops the time of day before the subtraction: a gift taken at 23:50 is offered again at
// 00:10, twenty minutes later. A clock that stands before the last gift gives a negative count and
// no offer.
bool PopupDailyReward::IsOffered(DateTime now, DateTime last)
{
    return (now.Date() - last.Date()).TotalDays() >= 1.0;
}

bool PopupDailyReward::IsOfferedToday()
{
    const auto& root = GameController::Instance;
    // With no profile to ask, the earliest date stands in, so the gift counts as offered.
    const auto last = root && root->useProfile ? root->useProfile->GetDateTimeReciveDailyGift() : DateTime::MinValue();
    return IsOffered(Device::Current().GetClock().TrustedNow(), last);
}

void PopupDailyReward::Start()
{
    btnClaimX1->onClick.Add(this, &PopupDailyReward::ClaimX1);
    btnClaimX2->onClick.Add(this, &PopupDailyReward::ClaimX2);
    close->onClick.Add(this, &PopupDailyReward::CloseScene);
}

void PopupDailyReward::ClaimX1()
{
    GetGift(1);
}

void PopupDailyReward::ClaimX2()
{
    const auto& root = GameController::Instance;
    if (!root || !root->nimbraAds) {
        ShowFail();
        return;
    }
    root->nimbraAds->ShowVideoReward({this, [this] { GetGift(2); }}, {this, &PopupDailyReward::ShowFail}, nullptr,
                                     ActionWatchVideo::Daily, UseProfile::LevelUnlock());
}

void PopupDailyReward::GetGift(int value)
{
    // Both buttons go dead before anything is granted, so that a second tap while the popup closes
    // cannot claim again.
    btnClaimX1->SetInteractable(false);
    btnClaimX2->SetInteractable(false);
    UseProfile::SetHint(UseProfile::Hint() + value);
    UseProfile::SetShuffe(UseProfile::Shuffe() + value);
    if (const auto& effects = MoneyEffectController::Instance) {
        // Each icon starts `IconGap` to one side of the button's position, at -0.35 and +0.35.
        const auto at = btnClaimX1->Object().WorldPosition();
        effects->SpawnEffect_FlyUp(at - Vec2{IconGap, 0}, GiftType::Hint, value, GiftYellow, false, false, nullptr);
        effects->SpawnEffect_FlyUp(at + Vec2{IconGap, 0}, GiftType::Shuffe, value, GiftYellow, false, false, nullptr);
    }
    // The home screen checks the offer once, in its `Start`, so its gift entries must be switched
    // off here after a claim.
    if (UIHomeScene::instance) {
        UIHomeScene::instance->HideDailyCoinUI();
    }
    if (const auto& root = GameController::Instance; root && root->useProfile) {
        root->useProfile->SetDateTimeReciveDailyGift(Device::Current().GetClock().TrustedNow());
    }
    Close();
}

void PopupDailyReward::ShowFail()
{
    if (const auto& effects = MoneyEffectController::Instance) {
        effects->SpawnEffectText_FlyUp(btnClaimX2->Object().WorldPosition(), "No video at the moment!", FailRed, true,
                                       false, nullptr);
    }
}

void PopupDailyReward::CloseScene()
{
    Close();
}

} // namespace velmora
