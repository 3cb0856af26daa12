#include "core/home/UIHomeScene.h"
#include "core/popups/DialogueRate.h"
#include "core/profile/UseProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/PageView.h"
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

class HomeWidgets : public Game {
protected:
    HomeWidgets() : Game(HomeOptions()) { Prefs().SetInt("First_story", 1); }

    DialogueRate& OpenRatePrompt()
    {
        RunUntilScene(SceneName::HOME_SCENE);
        RunSeconds(UIHomeScene::ClickBlockTime + 0.1);
        DialogueRate::Setup()->Show();
        RunSeconds(0.6);
        return *DialogueRate::instance;
    }
};

TEST_F(HomeWidgets, FewerThanFiveStarsThankThePlayerAndAskAgainLater)
{
    auto& rate = OpenRatePrompt();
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

TEST_F(HomeWidgets, FiveStarsOpenTheStorePageAndEndThePromptForGood)
{
    OpenRatePrompt();
    Tap("Star 5");
    Tap("btnConfirm");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("RateGameBox"));
    EXPECT_FALSE(UseProfile::CanShowRate());
    EXPECT_EQ(Device::Current().Controls().OpenedLinks().size(), 1U);
}

TEST_F(HomeWidgets, TheCloseButtonLeavesThePromptForLater)
{
    OpenRatePrompt();
    Tap("Star 5");
    Tap("btnClose");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("RateGameBox"));
    EXPECT_TRUE(UseProfile::CanShowRate());
}

TEST_F(HomeWidgets, TheCarouselTurnsBackOnlyAtItsLastPage)
{
    RunUntilScene(SceneName::HOME_SCENE);
    const auto& pager = *UIHomeScene::instance->horizontalPageSnap;
    ASSERT_EQ(pager.PageCount(), 3);
    std::vector<int> pages;
    for (int step = 0; step < 6; ++step) {
        RunSeconds(UIHomeScene::instance->timer);
        pages.push_back(pager.CurrentPage());
    }
    EXPECT_EQ(pages, (std::vector{1, 2, 1, 2, 1, 2}));
    // The dot of the current page alone shows its current look.
    const auto& dots = UIHomeScene::instance->lstSteps;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dots[i]->Child(0).IsActiveSelf(), i != 2) << i;
    }
}

TEST_F(HomeWidgets, TheWinterTouchFollowsTheChristmasSwitch)
{
    RunUntilScene(SceneName::HOME_SCENE);
    RunFrames(2);
    EXPECT_TRUE(IsShown("SnowCap")) << "on by default";
    UseProfile::SetIsEnableEventNoel(false);
    Scenes::Load(SceneName::HOME_SCENE);
    RunUntilScene(SceneName::HOME_SCENE);
    RunFrames(2);
    EXPECT_FALSE(IsShown("SnowCap"));
}

} // namespace
} // namespace velmora
