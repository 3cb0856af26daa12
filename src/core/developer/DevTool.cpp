/*
 * Wires each button of the panel to one action on the profile, the saves, the level catalogue or
 * the content cache. Actions that change what the home screen shows finish by loading that scene
 * again, while the others leave the panel as it is. The game controller, with its config and save
 * controllers, must exist before the buttons are used.
 */
#include "core/developer/DevTool.h"

#include "content/cache/StaticController.h"
#include "content/levels/ConfigController.h"
#include "content/levels/LevelConfigUtilities.h"
#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "core/saves/SaveController.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "foundations/constants/EventID.h"
#include "foundations/constants/SceneName.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <charconv>
#include <filesystem>

namespace velmora {

void DevTool::Start()
{
    testLv->onClick.Add(this, &DevTool::TestLevel);
    cheatCoin->onClick.Add(this, &DevTool::CheatCoin);
    reloadConfig->onClick.Add(this, &DevTool::ReloadConfig);
    clearUnlockLevel->onClick.Add(this, &DevTool::ClearUnlockLevel);
    clearStaticData->onClick.Add(this, &DevTool::ClearStaticData);
}

void DevTool::TestLevel()
{
    const auto& text = inputLv->GetText();
    int wanted = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wanted);
    // The text must be a number to its last character, so "12a" is refused like 0 or a level past
    // the catalogue's end.
    if (error != std::errc{} || end != text.data() + text.size() || wanted < 1 ||
        wanted > LevelConfigUtilities::MaxLevel()) {
        Log::Warning("No level {} to jump to", text);
        return;
    }
    level = wanted;
    // Both values are overwritten, so jumping to a lower level also takes back levels already
    // unlocked.
    UseProfile::SetCurrentLevel(level);
    UseProfile::SetLevelUnlock(level);
    GameController::LoadScene(SceneName::HOME_SCENE);
}

void DevTool::CheatCoin()
{
    UseProfile::SetHint(UseProfile::Hint() + CheatHints);
    EventDispatcher::PostEvent(EventID::CHANGE_COIN);
}

void DevTool::ReloadConfig()
{
    // The button stays off while the request runs, which prevents a second one; success and
    // failure each turn it on again.
    reloadConfig->SetInteractable(false);
    GameController::Instance->configController->GetConfigFromServer(
        {this,
         [this] {
             reloadConfig->SetInteractable(true);
             GameController::LoadScene(SceneName::HOME_SCENE);
         }},
        {this, [this] { reloadConfig->SetInteractable(true); }});
}

void DevTool::ClearUnlockLevel()
{
    GameController::Instance->saveController->ClearAllUnlock();
}

void DevTool::ClearStaticData()
{
    auto& cache = *StaticController::Instance();
    for (const auto& file : Files::List(StaticController::GetLocalPath(""))) {
        // A cached file is named by its resource id alone.
        const auto id = file.filename().string();
        // Default and locked resources are skipped, as the running game may still need their
        // files.
        if (!cache.IsDefaultResource(id) && !cache.IsResourceLock(id)) {
            cache.DeleteResource(id, false);
        }
    }
}

void DevTool::DeleteLocalData()
{
    const auto folder = Device::Current().DataFolder() / "level";
    std::error_code error;
    // With an error code, `exists` does not throw and returns false on failure, so a folder that
    // cannot be examined also ends here.
    if (!std::filesystem::exists(folder, error)) {
        Log::Info("There is no local level data to delete");
        return;
    }
    std::filesystem::remove_all(folder, error);
    // A failed removal may already have deleted part of the folder; the scene is not reloaded in
    // that case.
    if (error) {
        Log::Warning("The local level data could not be deleted: {}", error.message());
        return;
    }
    GameController::LoadScene(SceneName::HOME_SCENE);
}

} // namespace velmora
