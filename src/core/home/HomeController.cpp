/*
 * Marks the main home as the current scene on waking, then starts the screen through `homeScene`,
 * which must be set by then, plays the home music and stops `routineStartAppOpenAds`.
 */
#include "core/home/HomeController.h"

#include "core/home/HomeScene.h"
#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "online/NimbraAds.h"

namespace velmora {

void HomeController::OnAwake()
{
    if (GameController::Instance) {
        GameController::Instance->currentScene = SceneType::MainHome;
    }
}

void HomeController::Start()
{
    homeScene->Init();
    if (MusicManager::Instance) {
        MusicManager::Instance->PlayHomeSceneBackgroundMusic();
    }
    if (GameController::Instance && GameController::Instance->nimbraAds) {
        GameController::Instance->nimbraAds->routineStartAppOpenAds.Stop();
    }
}

} // namespace velmora
