/*
 * Builds and runs the shuffle gift box, one shared instance that is hidden on closing and shown
 * again by the next Setup. Init puts the box in its waiting state, and either button leads to
 * OpenGift: directly for one shuffle, or through a rewarded video for two. OpenGift credits the
 * profile first, then plays the opening and closes the box.
 */
#include "story/GiftPopUpControl.h"

#include "core/effects/MoneyEffectController.h"
#include "core/gifts/GiftDatabase.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/PathTemplates.h"
#include "online/NimbraAds.h"
#include "picture/GamePlayController.h"
#include "picture/GameScene.h"

namespace velmora {
namespace {

constexpr Color RewardText = Color::Bytes(255, 235, 4);
constexpr Color Notice = Color::Hex(0xE0523E);

Ref<GiftPopUpControl> BuildGiftBox(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "GiftPopUpControl", {.title = "A gift for you!", .size = {920, 980}});
    const auto box = frame.root.Add<GiftPopUpControl>();
    box->mainPanel = &frame.panel;
    auto& gift = frame.body.AddChild("giftSkeleton").SetSize({420, 420}).AnchorTop({0, -20});
    box->giftSkeleton = gift.Add<SkeletonView>();
    box->giftSkeleton->SetData(Skeletons::Load("shuffle-gift"));
    ui::Label(frame.body, "Message", theme::Body, "Shuffles put the pieces you need in reach.", {700, 110})
        ->Object()
        .AnchorCenter({0, -170});
    auto& row = ui::Row(frame.body, "Buttons").AnchorBottom({0, 36});
    box->closeBtn = ui::SecondaryButton(row, "closeBtn", "Open", {320, 144});
    box->watchAds = ui::AdvertButton(row, "watchAds", "Open x2", {360, 144});
    return box;
}

} // namespace

// Both parameters are ignored. Init follows on either path, because a reused box still has the
// buttons hidden and the opened animation from its last use.
Ref<GiftPopUpControl> GiftPopUpControl::Setup(bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    if (!instance) {
        instance = Templates::Instantiate<GiftPopUpControl>(PathTemplates::GIFT_BOX);
    } else {
        instance->Show();
    }
    instance->Init();
    return instance;
}

void GiftPopUpControl::OnCreate()
{
    BaseBox::OnCreate();
    closeBtn->onClick.Add(this, [this] { StartRoutine(OpenGift(1)); });
    watchAds->onClick.Add(this, [this] {
        if (!GameController::Instance || !GameController::Instance->nimbraAds) {
            return;
        }
        // The first callback pays the reward and the second only shows a notice. The buttons are
        // hidden in OpenGift alone, so after a failed video the player can still press either one.
        GameController::Instance->nimbraAds->ShowVideoReward(
            {this, [this] { StartRoutine(OpenGift(2)); }},
            {this,
             [this] {
                 if (MoneyEffectController::Instance) {
                     MoneyEffectController::Instance->SpawnEffectText_FlyUp(
                         watchAds->Object().WorldPosition(), "No video at the moment!", Notice, false, false, nullptr);
                 }
             }},
            nullptr, ActionWatchVideo::Shuffe, 0);
    });
}

void GiftPopUpControl::Init()
{
    closeBtn->Object().SetActive(true);
    watchAds->Object().SetActive(true);
    auto& state = giftSkeleton->State();
    // Clearing comes first because AddAnimation queues behind whatever is on the track, and the
    // looping idle of an earlier opening would otherwise still be there.
    state.ClearTracks();
    state.AddAnimation(0, "appear", false);
    state.AddAnimation(0, "idle_pre_open", true);
}

Routine GiftPopUpControl::OpenGift(int shuffles)
{
    // The shuffles are stored before the first wait, so the reward does not depend on the
    // animation running to its end. A player with 3 who watched the video has 5 from here on.
    UseProfile::SetShuffe(UseProfile::Shuffe() + shuffles);
    // The box may be open without a picture level, in which case there is no counter to refresh.
    if (const auto game = GamePlayController::Instance; game && game->gameScene) {
        game->gameScene->SetTextShuffe();
    }
    // With both buttons gone, a second press cannot start another opening and pay twice.
    closeBtn->Object().SetActive(false);
    watchAds->Object().SetActive(false);
    auto& state = giftSkeleton->State();
    state.ClearTracks();
    state.AddAnimation(0, "open", false);
    state.AddAnimation(0, "idle_opened", true);
    co_await WaitSeconds(OpenWait);
    if (MoneyEffectController::Instance) {
        MoneyEffectController::Instance->SpawnEffect_FlyUp(giftSkeleton->Object().WorldPosition(), GiftType::Shuffe,
                                                           shuffles, RewardText, false, false, nullptr);
    }
    // The second wait leaves time for the flying reward, so the box starts to close 3 seconds
    // after it was opened.
    co_await WaitSeconds(OpenWait);
    Close();
}

void GiftPopUpControl::DoClose()
{
    if (!isAnim || !mainPanel) {
        Object().SetActive(false);
        return;
    }
    mainPanel->SetScale(1);
    // Unscaled time lets the box shrink even while the game's time is stopped. The object stays
    // active until the tween ends, since hiding it at once would cut the animation off.
    TweenScale(*mainPanel, 0, CloseTime).Eased(Ease::InBack).Unscaled().OnComplete(this, [this] {
        Object().SetActive(false);
    });
}

void RegisterGiftPopup()
{
    // This has to run before the first Setup, which instantiates the box by this path.
    Templates::Register(PathTemplates::GIFT_BOX, BuildGiftBox);
}

} // namespace velmora
