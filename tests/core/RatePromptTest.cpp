#include "core/home/UIHomeScene.h"
#include "core/popups/DialogueRate.h"
#include "core/profile/UseProfile.h"
#include "foundations/constants/SceneName.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "support/Game.h"

namespace velmora {
namespace {

Options HomeOptions()
{
    auto options = Options::ForTests();
    options.settings.scene = SceneName::HOME_SCENE;
    return options;
}

class RatePrompt : public Game {
protected:
    RatePrompt() : Game(HomeOptions()) { Prefs().SetInt("First_story", 1); }

    DialogueRate& Open()
    {
        RunUntilScene(SceneName::HOME_SCENE);
        RunSeconds(UIHomeScene::ClickBlockTime + 0.1);
        DialogueRate::Setup()->Show();
        RunSeconds(0.6);
        return *DialogueRate::instance;
    }
};

TEST_F(RatePrompt, FewerThanFiveStarsThankThePlayerAndAskAgainLater)
{
    auto& rate = Open();
    Tap("btnConfirm");
    EXPECT_TRUE(IsShown("RateGameBox")) << "no star chosen";
    Tap("Star 3");
    EXPECT_EQ(rate.countStar, 3);
    Tap("btnConfirm");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("RateGameBox"));
    EXPECT_TRUE(UseProfile::CanShowRate());
    EXPECT_TRUE(Device::Current().Controls().OpenedLinks().empty());
}

TEST_F(RatePrompt, FiveStarsOpenTheStorePageAndEndThePromptForGood)
{
    Open();
    Tap("Star 5");
    Tap("btnConfirm");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("RateGameBox"));
    EXPECT_FALSE(UseProfile::CanShowRate());
    EXPECT_EQ(Device::Current().Controls().OpenedLinks().size(), 1U);
}

TEST_F(RatePrompt, TheCloseButtonLeavesThePromptForLater)
{
    Open();
    Tap("Star 5");
    Tap("btnClose");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("RateGameBox"));
    EXPECT_TRUE(UseProfile::CanShowRate());
}

} // namespace
} // namespace velmora
