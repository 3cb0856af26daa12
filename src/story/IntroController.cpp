/*
 * Builds the story's intro and plays it as one timed routine. Two skeleton animations follow each
 * other, with a black curtain hiding the switch between them, and sounds start alongside their
 * parts. After about 11.5 seconds the routine stores the level and loads the gameplay scene, which
 * the skip button can also load early.
 */
#include "story/IntroController.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/SceneName.h"
#include "platform/Log.h"

namespace velmora {
namespace {

constexpr float CurtainTime = 0.5f;

// The one name serves as both the child's name and the clip's, so renaming the child here changes
// which sound is loaded.
Ref<AudioSource> Sound(SceneObject& parent, const char* name)
{
    const auto source = parent.AddChild(name).Add<AudioSource>();
    source->clip = AudioClip(name);
    return source;
}

Ref<IntroController> BuildIntro(SceneObject& parent)
{
    auto& root = ui::ScreenCanvas(parent, "IntroController", SortingLayer::Overlay);
    const auto intro = root.Add<IntroController>();
    // The backdrop takes part in raycasts, so presses that miss the skip button land on it.
    ui::Fill(root, "Night", theme::Night)->raycastTarget = true;
    auto& start = root.AddChild("animStart").Stretch();
    intro->animStart = start.Add<SkeletonView>();
    intro->animStart->SetData(Skeletons::Load("intro-start"));
    auto& end = root.AddChild("animEnd").Stretch();
    intro->animEnd = end.Add<SkeletonView>();
    intro->animEnd->SetData(Skeletons::Load("intro-end"));
    end.SetActive(false);
    auto& curtain = ui::Fill(root, "stateScreen", Color::Black())->Object();
    curtain.Add<CanvasGroup>()->SetAlpha(0);
    curtain.SetActive(false);
    intro->stateScreen = curtain;
    intro->tent = Sound(root, "tent");
    intro->stepFoot = Sound(root, "step-foot");
    intro->babycry = Sound(root, "baby-cry");
    intro->mothercry = Sound(root, "mother-cry");
    const auto skip = ui::SecondaryButton(root, "skipBtn", "Skip", {260, 110});
    // The offsets are the margin plus half of the button's 260 by 110 size.
    skip->Object().AnchorTopRight({-theme::Margin - 130, -theme::Margin - 55});
    skip->onClick.Add(intro.Get(), &IntroController::SkipBtn);
    return intro;
}

} // namespace

void IntroController::Start()
{
    StartRoutine(Play());
}

Routine IntroController::Play()
{
    animStart->State().SetAnimation(0, "action1", false);
    co_await WaitSeconds(3);
    animStart->State().SetAnimation(0, "action2", false);
    tent->Play();
    mothercry->Play();
    co_await WaitSeconds(4);
    const auto curtain = stateScreen->Get<CanvasGroup>();
    // The curtain was built inactive and fully transparent, so it is switched on before its fade.
    stateScreen->SetActive(true);
    TweenAlpha(*curtain, 1, CurtainTime);
    // The wait is longer than the half-second fade, so the skeletons are swapped behind full
    // black. Shortening it below CurtainTime would show the swap.
    co_await WaitSeconds(1);
    animStart->Object().SetActive(false);
    animEnd->Object().SetActive(true);
    animEnd->State().SetAnimation(0, "action3", false);
    stepFoot->Play();
    TweenAlpha(*curtain, 0, CurtainTime);
    co_await WaitSeconds(3);
    TweenAlpha(*curtain, 1, CurtainTime);
    // This matches CurtainTime, so the scene changes as the screen turns black. A change to one
    // needs the other.
    co_await WaitSeconds(0.5);
    // The level is stored before the load, so that it is already in place when the new scene
    // starts.
    UseProfile::SetCurrentNewGamePlayLevel(1);
    GameController::LoadScene(SceneName::NEW_GAMEPLAY);
}

void IntroController::SkipBtn()
{
    Log::Info("skippp");
    GameController::LoadScene(SceneName::NEW_GAMEPLAY);
}

void RegisterIntro()
{
    Templates::Register(IntroController::TemplateName, BuildIntro);
}

} // namespace velmora
