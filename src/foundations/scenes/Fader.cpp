/*
 * Drives one fade from a routine: `alpha` rises to 1, the scene load starts, and the loaded event
 * turns the direction round. Back at 0, the fader frees `Initiate` for the next request and
 * destroys its object. It has to survive the scene change to do so.
 */
#include "foundations/scenes/Fader.h"

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundations/scenes/Initiate.h"
#include "platform/Log.h"

namespace velmora {

void Fader::InitiateFader()
{
    Object().KeepAcrossScenes();
    myCanvas = Object().Get<CanvasGroup>();
    bg = Object().Get<Image>();
    if (!myCanvas || !bg) {
        Log::Warning("Something is missing please reimport the package.");
        return;
    }
    bg->SetColor(fadeColor);
    myCanvas->SetAlpha(0);
    StartRoutine(FadeIt());
}

void Fader::OnEnable()
{
    Scenes::OnLoaded().Add(this, &Fader::OnLevelFinishedLoading);
}

void Fader::OnDisable()
{
    Scenes::OnLoaded().RemoveAllOf(this);
}

void Fader::OnLevelFinishedLoading(const std::string& /*scene*/)
{
    isFadeIn = true;
    // The time that the load took is not part of the fade.
    lastTime = Time::Now();
}

Routine Fader::FadeIt()
{
    co_await WaitUntil([this] { return start; });
    lastTime = Time::Now();
    // `alpha` is 0 at the start as well as at the end, so the direction has to be tested too.
    while (!isFadeIn || alpha > 0) {
        Advance();
        co_await NextFrame();
    }
    Initiate::DoneFading();
    Object().Destroy();
}

void Fader::Advance()
{
    const float delta = static_cast<float>(Time::Now() - std::exchange(lastTime, Time::Now())) * fadeDamp;
    alpha = Clamp01(isFadeIn ? alpha - delta : alpha + delta);
    myCanvas->SetAlpha(alpha);
    // `Clamp01` makes the comparison with 1 exact. The load is tried once; if it is refused, the
    // fade turns back at once.
    if (alpha == 1 && !std::exchange(startedLoading, true) && !Scenes::Load(fadeScene)) {
        isFadeIn = true;
        Initiate::OnRequestDropped();
    }
}

} // namespace velmora
