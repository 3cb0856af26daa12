/*
 * Turns a press on a step's button into a payment or a refusal, and plays the button's exit later.
 * The price that SetStepData stores is what SelectStep compares with the pieces held. When they
 * suffice, GamePlayStoryCtrl takes over and runs the payment over many frames.
 */
#include "story/BtnSelectStep.h"

#include "core/profile/UseProfile.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/screens/CanvasManager.h"
#include "platform/Device.h"
#include "story/DataChapterSave.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/StoryGameScene.h"

namespace velmora {

void BtnSelectStep::OnCreate()
{
    chooseBtn->onClick.Add(this, [this] {
        if (const auto story = GamePlayStoryCtrl::Instance()) {
            story->curBtnSelectStep = this;
        }
        SelectStep();
    });
    if (skeleton) {
        skeleton->State().SetAnimation(0, AuraAnimation, true);
    }
}

void BtnSelectStep::SetStepData(bool haveToPlay, int jigsawNumber)
{
    jigsawNeed = jigsawNumber;
    playerHasToPlay = haveToPlay;
    jigsawText->SetText(std::to_string(jigsawNeed));
}

void BtnSelectStep::SelectStep()
{
    const auto story = GamePlayStoryCtrl::Instance();
    if (!story) {
        return;
    }
    // Turned on before the outcome is known; GamePlayStoryCtrl turns it off once the step is done.
    story->storyGameScene->blockRaycast->SetActive(true);
    if (UseProfile::OnVibration()) {
        Device::Current().PlayHaptic(Haptic::Success);
    }
    MusicManager::Instance->PlayClickSound();
    // Holding exactly the price is enough: with 5 pieces, a price of 5 is paid and one of 6 opens
    // the popup.
    if (DataChapterSave::TotalJigsaw() < jigsawNeed) {
        CanvasManager::Instance()->Push(eUIName::NotEnoughPiecesPopup);
    } else {
        story->OnJigsawAnimStart(*this, playerHasToPlay);
    }
    story->ShowPieceCount();
}

} // namespace velmora

namespace velmora {

void BtnSelectStep::OnJigsawAnimComplete()
{
    // The button is gone 3.2 seconds after the call: 2.5 waiting, 0.2 swelling and 0.5 shrinking
    // to nothing.
    After(VanishDelay, {this, [this] {
                            Sequence(this)
                                .Append(TweenScale(Object(), SwellScale, SwellTime))
                                .Append(TweenScale(Object(), 0, VanishTime));
                        }});
}

} // namespace velmora
