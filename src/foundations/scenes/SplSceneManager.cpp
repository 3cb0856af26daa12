/*
 * Plays the splash music while a bar fills, then offers a way on to the home scene. The end of the
 * fill tween calls `ShowContinue`, so the prompt and its click handler appear together.
 */
#include "foundations/scenes/SplSceneManager.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/audio/AudioManager.h"
#include "foundations/scenes/LoadSceneManager.h"

namespace velmora {

void SplSceneManager::Start()
{
    StartRoutine(LoadSceneHome());
    textContinue->Object().SetActive(false);
    if (const auto audio = GameTool::AudioManager::Instance()) {
        audio->PlayMusic(GameTool::eMusicName::SplMusic);
    }
}

// Fills the bar; the scene change itself waits for a click.
Routine SplSceneManager::LoadSceneHome()
{
    slider->SetFillAmount(0);
    TweenFill(*slider, 1, FillTime).Eased(Ease::Linear).OnComplete(this, &SplSceneManager::ShowContinue);
    co_await WaitSeconds(FillTime + 3);
}

void SplSceneManager::ShowContinue()
{
    textContinue->Object().SetActive(true);
    // Added only now, so clicks made while the bar fills do not change scene.
    continueBtn->onClick.Add(this, [] {
        if (const auto loader = LoadSceneManager::Instance()) {
            loader->LoadSceneHome();
        }
        if (const auto audio = GameTool::AudioManager::Instance()) {
            audio->Fade(0, MusicFadeTime);
        }
    });
    // Starting from clear makes the endless yoyo swing between invisible and opaque.
    textContinue->SetColor(textContinue->GetColor().WithAlpha(0));
    TweenAlpha(*textContinue, 1, PulseTime).Delay(PulseDelay).Yoyo(Tween::Forever);
}

} // namespace velmora
