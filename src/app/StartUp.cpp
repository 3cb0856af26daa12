#include "app/StartUp.h"

#include "app/gallery/Gallery.h"
#include "core/boxes/BoxController.h"
#include "core/effects/MoneyEffectController.h"
#include "core/popups/views/PopupViews.h"
#include "core/sound/MusicManager.h"
#include "engine/scene/Scenes.h"
#include "foundations/constants/SceneName.h"
#include "foundations/threads/SubThreadController.h"
#include "services/Settings.h"

namespace velmora {

void RegisterScenes()
{
    RegisterGallery();
}

void RegisterResources()
{
    RegisterCommonPopups();
}

void RunStartUpHooks()
{
    SubThreadController::Init();
    BoxController::Init();
    MusicManager::CreateForRun();
    MoneyEffectController::CreateForRun();
}

void LoadFirstScene()
{
    const auto& testScene = Settings::Current().scene;
    if (Scenes::Exists(SceneName::LOADING_SCENE)) {
        Scenes::Load(SceneName::LOADING_SCENE);
    } else {
        Scenes::Load(testScene.empty() ? GalleryScene : testScene);
    }
}

} // namespace velmora
