/*
 * Runs a scene change as a routine: dim, load in the background, wait, lift the dim. The dim is
 * optional, and without it the load starts at once.
 */
#include "foundations/scenes/LoadSceneManager.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "foundations/events/EventDispatcher.h"

namespace velmora {

Routine TransistionFX::OnLoadScene()
{
    dim->Object().SetActive(true);
    TweenAlpha(*dim, 1, DimTime);
    // Counted from the start of the tween, which is not awaited.
    co_await WaitSeconds(HoldTime);
}

void TransistionFX::EndLoadScene()
{
    TweenAlpha(*dim, 0, LiftTime);
}

void LoadSceneManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    GameTool::EventDispatcher::PostEvent(GameTool::eEventType::SceneLoaded);
}

void LoadSceneManager::LoadScene(const std::string& sceneName)
{
    StartRoutine(LoadAsyncScene(sceneName));
}

// Takes the name by value, because the routine outlives the caller's string.
Routine LoadSceneManager::LoadAsyncScene(std::string nameScene)
{
    if (const auto fx = TransistionFX::Instance()) {
        co_await fx->OnLoadScene();
    }
    const auto load = Scenes::LoadInBackground(nameScene);
    // Posted once the load has been requested, before it is done and even if it was refused.
    GameTool::EventDispatcher::PostEvent(GameTool::eEventType::SceneLoaded);
    // A scene that cannot be loaded leaves the player where they were, and not behind a dark screen.
    if (load) {
        co_await WaitUntil([load] { return load->isDone; });
    }
    // Looked up again, since the dim may have gone during the load.
    if (const auto fx = TransistionFX::Instance()) {
        fx->EndLoadScene();
    }
}

void BuildSceneLoader(SceneObject& parent)
{
    parent.Add<LoadSceneManager>();
    const auto fx = parent.Add<TransistionFX>();
    fx->dim = parent.AddChild("dim").Stretch().Add<Image>(Color{0, 0, 0, 0});
    // The image covers its parent even while clear, and would otherwise catch the clicks meant for
    // what is below.
    fx->dim->raycastTarget = false;
}

} // namespace velmora
