/*
 * Pulses as it opens, then either closes back to the story or sends the player to the home scene.
 */
#include "core/popups/NotEnoughPiecesPopup.h"

#include "core/profile/UseProfile.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "foundations/constants/SceneName.h"
#include "foundations/scenes/LoadSceneManager.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/StoryGameScene.h"

namespace velmora {

void NotEnoughPiecesPopup::OnCreate()
{
    SingletonUI::OnCreate();
    closeBtn->onClick.Add(this, &NotEnoughPiecesPopup::Close);
    if (goToPuzzlesBtn) {
        goToPuzzlesBtn->onClick.Add(this, &NotEnoughPiecesPopup::GoToPuzzles);
    }
}

void NotEnoughPiecesPopup::OnEnable()
{
    // A pulse still running from an earlier opening would fight the new one, which goes from 1 to
    // 1.1 and back in 0.4 seconds.
    KillTweens(Object());
    TweenScale(Object(), PulseScale, PulseTime).OnComplete(this, [this] { TweenScale(Object(), 1, PulseTime); });
}

void NotEnoughPiecesPopup::Close()
{
    Pop();
    // Outside the story there is no blocker to lift, so both links are checked first.
    if (const auto story = GamePlayStoryCtrl::Instance(); story && story->storyGameScene) {
        story->storyGameScene->blockRaycast->SetActive(false);
    }
}

void NotEnoughPiecesPopup::GoToPuzzles()
{
    // Stored before the scene change, so the home scene can already read it: chapter 2 gives level
    // 3.
    UseProfile::SetCurrentNewGamePlayLevel(UseProfile::CurrentChapter() + 1);
    if (const auto loader = LoadSceneManager::Instance()) {
        loader->LoadScene(SceneName::HOME_SCENE);
    }
}

} // namespace velmora
