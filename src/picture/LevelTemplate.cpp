/*
 * Wraps a package as a playable level and starts play on it. LoadAndPlay requests the template
 * from the content cache, and on success PlayLevel records it as the current level and changes
 * scene.
 */
#include "picture/LevelTemplate.h"

#include "content/cache/StaticController.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/Package.h"
#include "foundations/constants/SceneName.h"
#include "picture/SaveImageToGallery.h"
#include "platform/Log.h"

namespace velmora {

std::shared_ptr<LevelTemplate> LevelTemplate::FromPackage(std::shared_ptr<const Package> package)
{
    auto document = LevelDocument::Read(*package);
    if (!document) {
        return nullptr;
    }
    auto level = std::make_shared<LevelTemplate>();
    level->document = std::move(*document);
    // Without a skeleton name the pointer stays null, and Level::Build then makes no skeleton
    // view.
    if (!level->document.skeleton.empty()) {
        level->skeleton = Skeletons::Load(package, level->document.skeleton);
    }
    // Moved last, because reading the document and loading the skeleton both still need it.
    level->package = std::move(package);
    return level;
}

Sprite LevelTemplate::GetSprite(const std::string& name) const
{
    return package->GetSprite(name);
}

} // namespace velmora

namespace velmora {

void LevelTemplate::LoadAndPlay(const LevelData& level, Action<> beforePlay, Action<> onFailure)
{
    StaticController::Instance()->LoadAssetParcel<LevelTemplate>(
        level.fileId,
        {Owner::WholeRun(),
         [level, beforePlay, onFailure](std::shared_ptr<LevelTemplate> loaded) {
             if (!loaded) {
                 Log::Warning("The package of level {} is not a level", level.levelId);
                 onFailure();
                 return;
             }
             beforePlay();
             loaded->PlayLevel(level, SceneName::GAME_PLAY);
         }},
        onFailure);
}

void LevelTemplate::PlayLevel(const LevelData& levelData, const std::string& sceneName)
{
    bundle = levelData;
    // Normal and other levels keep separate current numbers, so playing one kind leaves the
    // other's place alone.
    if (levelData.levelType == LevelType::Normal) {
        UseProfile::SetCurrentLevel(levelData.showLevel());
    } else {
        UseProfile::SetCurrentLevelSpecial(levelData.showLevel());
    }
    // Requires that a shared_ptr owns this template, as FromPackage arranges; otherwise
    // shared_from_this throws.
    GameController::Instance->currentLevel = shared_from_this();
    SaveImageToGallery::PreDownloadImage(levelData.fullImageId);
    UseProfile::levelSelected = levelData;
    // Comes last, once everything about the chosen level is stored.
    GameController::LoadScene(sceneName);
}

} // namespace velmora
