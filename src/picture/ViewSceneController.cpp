/*
 * Keeps one reference to the living screen, shared by all callers, and has the accepted screen
 * fill its background from the current level.
 */
#include "picture/ViewSceneController.h"

#include "core/root/GameController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "picture/LevelTemplate.h"

namespace velmora {
namespace {

Ref<ViewSceneController>& Current()
{
    static Ref<ViewSceneController> current;
    return current;
}

} // namespace

Ref<ViewSceneController> ViewSceneController::Singleton()
{
    return Current();
}

void ViewSceneController::OnCreate()
{
    // Returning here keeps the first screen registered, and the second does not reach `Init`.
    if (Current() && Current().Get() != this) {
        Object().DestroyNow();
        return;
    }
    Current() = this;
    Init();
}

void ViewSceneController::Init()
{
    _level = GameController::Instance ? GameController::Instance->currentLevel : nullptr;
    // Without a level the background is left as it is.
    if (_level && bgImage) {
        bgImage->SetSprite(_level->GetSprite(_level->Document().backdrop));
    }
}

} // namespace velmora
