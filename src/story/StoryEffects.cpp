/*
 * Small effects for the story scenes, along with the box shown on a loss. StandShake and the tween
 * components each act on their own object or a given target. LoseBox is built from a template that
 * RegisterStoryEffects must have registered before the first Setup, and its buttons change scene
 * by way of an interstitial when ads are present.
 */
#include "story/StoryEffects.h"

#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/PathTemplates.h"
#include "foundations/constants/SceneName.h"
#include "online/NimbraAds.h"
#include "platform/Log.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

/// A point inside the unit circle, drawn evenly.
Vec2 InsideUnitCircle()
{
    const float angle = Random::Shared().Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root keeps the points from crowding the centre: a draw of 0.25 gives radius 0.5,
    // so a quarter of the points fall in the inner quarter of the area.
    const float radius = std::sqrt(Random::Shared().Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Interstitial(const char* placement, Action<> then)
{
    if (GameController::Instance && GameController::Instance->nimbraAds) {
        GameController::Instance->nimbraAds->ShowInterstitialClick(true, placement, std::move(then), nullptr, 0);
    } else {
        // Without ads the action runs at once, so the buttons still work.
        then();
    }
}

Ref<LoseBox> BuildLoseBox(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "LoseBox", {.title = "Oh no!", .size = {920, 700}});
    const auto box = frame.root.Add<LoseBox>();
    box->mainPanel = &frame.panel;
    auto& row = ui::Row(frame.body, "Buttons").AnchorBottom({0, 40});
    box->homeBtn = ui::SecondaryButton(row, "homeBtn", "Home", {300, 144});
    box->retryBtn = ui::PrimaryButton(row, "retryBtn", "Retry", {300, 144});
    return box;
}

} // namespace

void StandShake::OnCreate()
{
    mInstance = this;
    if (!camTransform) {
        camTransform = Object();
    }
}

void StandShake::Vibrate(float duration, float amount)
{
    // The resting place that each shaken frame is offset from and that the end of the shake
    // restores.
    originalPos = camTransform->LocalPosition();
    shakeDuration = duration;
    shakeAmount = amount;
    isShake = true;
}

void StandShake::StopVibrate()
{
    // originalPos is meaningful only during a shake; restoring it at other times could move the
    // camera to an old place.
    if (isShake) {
        camTransform->SetLocalPosition(originalPos);
    }
    isShake = false;
}

void StandShake::Update()
{
    if (!isShake) {
        return;
    }
    if (shakeDuration > 0) {
        // Offset from originalPos and not from the current position, so the shake does not drift.
        camTransform->SetLocalPosition(originalPos + InsideUnitCircle() * shakeAmount);
        shakeDuration -= Time::Delta() * decreaseFactor;
    } else {
        shakeDuration = 0;
        camTransform->SetLocalPosition(originalPos);
        isShake = false;
    }
}

void ZoomEffect::Start()
{
    TweenScale(Object(), ZoomScale, ZoomTime).Yoyo(Tween::Forever);
    TweenAnchoredY(Object(), Object().AnchoredPosition().y + Rise, ZoomTime).Yoyo(Tween::Forever);
}

void LifeChance::Lose()
{
    // With no heart to fade, the object is hidden at once; otherwise it stays active until the
    // fade ends, so that the fade can be seen.
    if (!heart) {
        Object().SetActive(false);
        return;
    }
    TweenColor(*heart, Color::Clear(), FadeTime).OnComplete(this, [this] { Object().SetActive(false); });
}

void SkeletonPreview::Start()
{
    Log::Info("begin : {}", begin);
    skeletonView->State().SetAnimation(0, begin, true);
}

Ref<LoseBox> LoseBox::Setup(bool /*isSaveBox*/, Action<> /*actionOpenBoxSave*/)
{
    // The box is built once and shown again on later calls. Neither argument is read.
    if (!instance) {
        instance = Templates::Instantiate<LoseBox>(PathTemplates::LOSE_BOX);
    } else {
        instance->Show();
    }
    return instance;
}

void LoseBox::OnCreate()
{
    BaseBox::OnCreate();
    homeBtn->onClick.Add(this, &LoseBox::CloseScene);
    retryBtn->onClick.Add(this, &LoseBox::Retry);
}

void LoseBox::CloseScene()
{
    MusicManager::Instance->PlayClickSound();
    Interstitial("back_home", {this, [this] {
                                   // Runs once the interstitial step hands control back, so the
                                   // scene does not change before that.
                                   GameController::LoadScene(SceneName::HOME_SCENE);
                                   Close();
                               }});
}

void LoseBox::Retry()
{
    Interstitial("retry", {this, [] { GameController::LoadScene(SceneName::NEW_GAMEPLAY); }});
}

void StoryLevelMenu::OnEnable()
{
    // Stops a pulse left over from an earlier enabling, which would otherwise pull the scale
    // against the new one.
    KillTweens(Object());
    TweenScale(Object(), PulseScale, PulseTime).OnComplete(this, [this] { TweenScale(Object(), 1, PulseTime); });
}

void RegisterStoryEffects()
{
    Templates::Register(PathTemplates::LOSE_BOX, BuildLoseBox);
}

} // namespace velmora
