#include "core/developer/DevTool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundations/constants/SceneName.h"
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
    ASSERT_TRUE(Files::Write(folder / "inside" / "progress", "12"));
    Find("DevTool").Get<DevTool>()->DeleteLocalData();
    EXPECT_FALSE(std::filesystem::exists(folder));
    RunUntilScene(SceneName::HOME_SCENE);
    EXPECT_TRUE(Files::Exists(Device::Current().DataFolder() / "preferences.db"));
}

} // namespace
} // namespace velmora
