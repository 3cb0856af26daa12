/*
 * Runs the game with the developer setting on and uses the DevTool panel to delete the local level
 * data. A deletion fades into a freshly loaded home screen, and with no data there is no fade.
 */
#include "core/developer/DevTool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundations/constants/SceneName.h"
#include "foundations/scenes/Initiate.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/Game.h"

namespace velmora {
namespace {

Options WithThePanel()
{
    auto options = Options::ForTests();
    options.settings.developer = true;
    return options;
}

struct Developer : Game {
    Developer() : Game(WithThePanel()) {}
};

TEST_F(Developer, DeletingTheLocalLevelDataEmptiesItsFolderAndOpensTheHomeScreen)
{
    Prefs().SetInt("First_story", 1);
    RunUntilScene(SceneName::HOME_SCENE);
    const auto folder = Device::Current().DataFolder() / "level";
    // The file lies in a subfolder, so the deletion has to go deeper than one level.
    ASSERT_TRUE(Files::Write(folder / "inside" / "progress", "12"));
    const auto panel = Find("DevTool").Get<DevTool>();
    panel->DeleteLocalData();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(Initiate::IsFading());
    RunUntilScene(SceneName::HOME_SCENE);
    // The preferences lie beside the level folder and must survive.
    EXPECT_TRUE(Files::Exists(Device::Current().DataFolder() / "preferences.db"));

    // With nothing left to delete, the panel stays where it is.
    ASSERT_TRUE(RunUntil([] { return !Initiate::IsFading(); }, 5));
    // Looked up again because the panel found earlier belonged to the scene that was replaced.
    Find("DevTool").Get<DevTool>()->DeleteLocalData();
    EXPECT_FALSE(Initiate::IsFading());
}

} // namespace
} // namespace velmora
