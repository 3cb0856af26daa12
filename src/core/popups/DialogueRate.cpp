/*
 * Runs the star rating: a tap on a star stores the count and repaints the row, and the confirm
 * button acts on that count. Five stars end the rating requests and lead to a review or the store
 * page, while one to four bring a floating thank-you. Setup builds the popup and binds its buttons
 * once, then reuses it.
 */
#include "core/popups/DialogueRate.h"

#include "core/effects/MoneyEffectController.h"
#include "core/links/Links.h"
#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "core/sound/MusicManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundations/constants/PathTemplates.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <exception>

namespace velmora {

void ReviewInAppController::ShowReview(const Action<>& /*actionErorr*/) {}

Ref<DialogueRate> DialogueRate::Setup()
{
    if (!instance) {
        instance = Templates::Instantiate<DialogueRate>(PathTemplates::RATE_GAME_BOX);
        instance->Init();
    }
    instance->Object().SetActive(true);
    return instance;
}

void DialogueRate::Init()
{
    btnConfirm->onClick.Add(this, &DialogueRate::RateAction);
    btnClose->onClick.Add(this, &DialogueRate::CloseAction);
    for (int star = 0; star < static_cast<int>(lstBtnStar.size()); ++star) {
        // Stars are counted from 1 while the list starts at 0, so the first button reports 1.
        lstBtnStar[star]->onClick.Add(this, [this, star] { ClickStar(star + 1); });
    }
}

void DialogueRate::ClickStar(int index)
{
    countStar = index;
    // With index 3, images 0, 1 and 2 take the filled sprite and the rest the empty one; index 0
    // empties the whole row.
    for (int star = 0; star < static_cast<int>(lstImgStar.size()); ++star) {
        lstImgStar[star]->SetSprite(lstSprStar[star < index ? 1 : 0]);
    }
}

void DialogueRate::InitState()
{
    ClickStar(0);
}

void DialogueRate::RateAction()
{
    MusicManager::Click();
    // With no star chosen the box stays open and waits for a choice.
    if (countStar <= 0) {
        return;
    }
    if (countStar == StarCount) {
        UseProfile::SetCanShowRate(false);
        // The box closes at once, so a notice of a store page that would not open floats up where it was.
        const Vec2 at = btnConfirm->Object().WorldPosition();
        // A failure here is logged and goes no further, so the box still closes below.
        try {
            const bool inApp = RemoteConfigController::GetBoolConfig("on_review_inapp_rate", false);
            if (inApp && Device::Current().ApiLevel() >= MIN_API_LEVEL_REVIEW && reviewInAppController) {
                reviewInAppController->ShowReview({this, [at] { Links::OpenStore(at); }});
            } else {
                Links::OpenStore(at);
            }
        } catch (const std::exception& error) {
            Log::Warning("The store page could not be opened: {}", error.what());
        }
    } else {
        // The stored permission to ask stays as it was, so a lower rating does not stop later
        // requests.
        ShowTextThankRate();
    }
    CloseAction();
}

void DialogueRate::CloseAction()
{
    MusicManager::Click();
    Close();
}

void DialogueRate::ShowTextThankRate()
{
    if (MoneyEffectController::Instance) {
        MoneyEffectController::Instance->SpawnEffectText_FlyUp(
            btnConfirm->Object().WorldPosition(), "Thank you for the review!", Color::White(), true, false, nullptr);
    }
}

} // namespace velmora
