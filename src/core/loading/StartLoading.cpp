/*
 * Runs the loading screen and decides which scene follows it. Init starts two routines side by
 * side: one cycles the caption, the other fills the first half of the bar at a fixed pace, waits
 * for the configuration, then picks a scene and loads it in the background. The scene is picked
 * only after that wait, since the choice reads remote configuration.
 */
#include "core/loading/StartLoading.h"

#include "content/levels/ConfigController.h"
#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "core/root/GameController.h"
#include "engine/Engine.h"
#include "engine/Maths.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/constants/QuentaConfig.h"
#include "foundations/constants/SceneName.h"
#include "online/NimbraAds.h"
#include "platform/Log.h"
#include "services/Settings.h"
#include "story/DataChapterSave.h"

namespace velmora {

void StartLoading::Init()
{
    Engine::SetTargetFrameRate(FrameRate);
    SetFill(0);
    if (emblemTurn) {
        emblemTurn->SetEnabled(true);
    }
    StartRoutine(ChangeScene());
    StartRoutine(LoadingText());
}

void StartLoading::SetFill(float amount)
{
    if (progressBar) {
        // Callers may overshoot: ChangeScene keeps adding steps while a slow load runs, and the
        // clamp holds the bar at full.
        progressBar->SetFillAmount(Clamp01(amount));
    }
}

Routine StartLoading::ChangeScene()
{
    // Half of each fixed step, so the pace does not follow the frame rate: half the bar in about 2 s.
    for (float timer = 0; timer < 1;) {
        timer += Time::FixedDelta * PacedShare;
        co_await WaitFixedStep();
        SetFill(timer * PacedShare);
    }

    auto& root = *GameController::Instance;
    // There is no time limit: the screen stays here until the configuration is ready, and the
    // problem text is refreshed at each check, so it goes away once the problem does.
    co_await WaitUntil([this, &root] {
        if (problemText) {
            const auto& problem = root.configController->LoadProblem();
            problemText->Object().SetActive(!problem.empty());
            problemText->SetText(problem);
        }
        return root.configController->IsConfigInit();
    });
    if (problemText) {
        problemText->Object().SetActive(false);
    }

    if (root.nimbraAds) {
        root.nimbraAds->LoadBannerNimbra();
    }
    chosenScene = ChooseScene();
    const auto load = Scenes::LoadInBackground(chosenScene);
    if (!load) {
        Log::Error("The loading screen cannot open \"{}\"", chosenScene);
        co_return;
    }
    // Checked in this frame already, so the bar steps past half at once.
    for (float timer2 = PacedShare;;) {
        if (load->isDone) {
            SetFill(1);
            co_return;
        }
        timer2 += LoadStep;
        SetFill(timer2);
        co_await NextFrame();
    }
}

std::string StartLoading::ChooseScene()
{
    // A scene named in the settings wins and returns early, leaving the first-story flag and the
    // saved level untouched.
    if (const auto& asked = Settings::Current().scene; !asked.empty()) {
        return asked;
    }
    const bool storyFirst =
        RemoteConfigController::GetBoolConfig(QuentaConfig::FIRST_OPEN_STORY, true) && DataChapterSave::IsFirstStory();
    if (storyFirst) {
        const auto& storyIndex = GameController::Instance->storyIndex;
        // Negative values become 0 before the cast, which would otherwise turn them into huge
        // indexes. With chapters {4, 2, 9}, a current chapter of 1 gives level 2, and 5 lies past
        // the end and gives 4.
        const auto chapter = static_cast<std::size_t>(std::max(UseProfile::CurrentChapter(), 0));
        const int level = chapter < storyIndex.size() ? storyIndex[chapter] : storyIndex.at(0);
        UseProfile::SetCurrentNewGamePlayLevel(level);
        UseProfile::SetLevelUnlockStory(UseProfile::CurrentNewGamePlayLevel());
        // Cleared as the story is chosen, so that a later start goes to the home scene.
        DataChapterSave::SetIsFirstStory(false);
        return SceneName::NEW_GAMEPLAY;
    }
    return SceneName::HOME_SCENE;
}

Routine StartLoading::LoadingText()
{
    static constexpr const char* Texts[] = {"LOADING .", "LOADING ..", "LOADING ..."};
    // Has no end of its own; the index runs 0, 1, 2 and back to 0.
    for (std::size_t i = 0;; i = (i + 1) % std::size(Texts)) {
        if (txtLoading) {
            txtLoading->SetText(Texts[i]);
        }
        co_await WaitSeconds(TextInterval);
    }
}

} // namespace velmora
