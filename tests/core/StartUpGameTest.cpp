#include "TemporaryFolder.h"
#include "core/loading/StartLoading.h"
#include "core/profile/UseProfile.h"
#include "core/remote/RemoteConfigController.h"
#include "core/root/GameController.h"
#include "core/startup/ApplicationStart.h"
#include "core/startup/GameServices.h"
#include "engine/events/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "foundations/constants/SceneName.h"
#include "online/AnalyticsController.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "services/RemoteConfigService.h"
#include "support/Game.h"

namespace velmora {
namespace {

Options OnDevice(const DeviceOptions& device)
{
    auto options = Options::ForTests();
    options.device = device;
    return options;
}

/// The whole game, on a folder that outlives it, with a story scene to open.
class StartUp : public Game {
protected:
    explicit StartUp(bool offline = false) : Game(OnDevice(Device(offline)))
    {
        Scenes::Register(SceneName::NEW_GAMEPLAY, [](SceneObject& stage) { stage.AddChild("StoryStandIn"); });
    }

    DeviceOptions Device(bool offline) const
    {
        auto options = folder.DeviceHere();
        options.offline = offline;
        return options;
    }

    /// Runs until the loading screen has handed over.
    std::string ChosenScene()
    {
        EXPECT_TRUE(RunUntil(
            [] {
                const auto& scene = Scenes::ActiveName();
                return !scene.empty() && scene != SceneName::LOADING_SCENE && !Scenes::IsLoading();
            },
            20));
        return Scenes::ActiveName();
    }

    static inline TemporaryFolder folder;
};

TEST_F(StartUp, ANewPlayerOpensTheStoryAtTheFirstChapter)
{
    EXPECT_EQ(ChosenScene(), SceneName::NEW_GAMEPLAY);
    EXPECT_EQ(Prefs().GetInt("NEWGAMEPLAY_CURRENT_LEVEL"), GameController::Instance->storyIndex.at(0));
    EXPECT_EQ(Prefs().GetInt("level_unlock_story"), GameController::Instance->storyIndex.at(0));
    EXPECT_EQ(Prefs().GetInt("First_story"), 1);
}

TEST_F(StartUp, APlayerWhoHasSeenTheStoryOpensTheHomeScreen)
{
    Prefs().SetInt("First_story", 1);
    EXPECT_EQ(ChosenScene(), SceneName::HOME_SCENE);
}

TEST_F(StartUp, TheLoadingBarKeepsItsPace)
{
    Prefs().SetInt("First_story", 1);
    RunFrames(2);
    const auto loading = GameController::Instance->startLoading;
    ASSERT_TRUE(loading);
    RunSeconds(1);
    EXPECT_NEAR(loading->progressBar->FillAmount(), 0.25f, 0.02f);
    RunSeconds(0.9);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::LOADING_SCENE);
    EXPECT_NE(ChosenScene(), SceneName::LOADING_SCENE);
}

TEST_F(StartUp, TheRootDressesTheLoadingScreenForWinterWhileChristmasIsOn)
{
    RunFrames(2);
    ASSERT_TRUE(GameController::Instance->changeNoel);
    EXPECT_TRUE(IsShown("Snowflakes"));
    EXPECT_TRUE(IsShown("Holly"));
}

TEST_F(StartUp, WithChristmasOffTheLoadingScreenStaysAsItIs)
{
    Prefs().SetInt("enable_event_noel", 0);
    RunFrames(2);
    EXPECT_FALSE(IsShown("Snowflakes"));
    EXPECT_FALSE(IsShown("Holly"));
}

TEST_F(StartUp, AConfigurationFetchedDuringTheLoadingScreenAlreadyCounts)
{
    ASSERT_TRUE(Files::Write(folder.path / "host" / "remote-config.json", R"({"first_open_story": false})"));
    const auto scene = ChosenScene();
    EXPECT_NE(scene, SceneName::NEW_GAMEPLAY);
    EXPECT_FALSE(Prefs().HasKey("First_story"));
}

TEST_F(StartUp, AnalyticsStartsAboutASecondInAndCountsTheDays)
{
    RunSeconds(0.9);
    EXPECT_FALSE(AnalyticsController::quentaInitialized());
    ASSERT_TRUE(RunUntil([] { return AnalyticsController::quentaInitialized(); }, 1));
    EXPECT_FALSE(UseProfile::IsFirstTimeInstall());
    EXPECT_EQ(AnalyticsController::UserProperties().at("retent_type"), "0");
    EXPECT_EQ(AnalyticsController::UserProperties().at("days_played"), "1");

    auto& controls = Device::Current().Controls();
    controls.AdvanceClock(26 * 3600);
    GameController::SetUserProperties();
    EXPECT_EQ(AnalyticsController::UserProperties().at("retent_type"), "1");
    EXPECT_EQ(AnalyticsController::UserProperties().at("days_played"), "2");
    controls.AdvanceClock(60);
    GameController::SetUserProperties();
    EXPECT_EQ(AnalyticsController::UserProperties().at("days_played"), "2");
}

class OfflineStart : public StartUp {
protected:
    OfflineStart() : StartUp(true) {}
};

TEST_F(OfflineStart, WithoutANetworkForAMinuteAnalyticsStaysOffForTheRun)
{
    std::vector<bool> samples;
    GameServices::InternetSubject().Add(Stage(), [&](bool online) { samples.push_back(online); });
    Prefs().SetInt("First_story", 1);
    EXPECT_NE(ChosenScene(), SceneName::LOADING_SCENE);
    RunSeconds(70);
    Device::Current().Controls().SetNetwork(true);
    RunSeconds(5);
    EXPECT_EQ(samples, (std::vector<bool>{false, true}));
    EXPECT_FALSE(AnalyticsController::quentaInitialized());
    EXPECT_TRUE(UseProfile::IsFirstTimeInstall());
    EXPECT_EQ(GameServices::Instance().CurrentPhase(), GameServices::Phase::Done);
    EXPECT_FALSE(GameServices::Instance().Failure().empty());
}

TEST_F(StartUp, AdvertLockedLevelsOpenAfterTheirAdverts)
{
    Prefs().SetInt("First_story", 1);
    ChosenScene();
    const LevelData ads{.levelId = 901, .unlockCondition = UnlockCondition::Ads, .adsNumber = 2};
    const LevelData vip{.levelId = 902, .unlockCondition = UnlockCondition::Vip};
    EXPECT_TRUE(UseProfile::IsLevelUnlock(vip));
    EXPECT_FALSE(UseProfile::IsLevelUnlock(ads));
    const auto version = UseProfile::DataVersion();
    UseProfile::DecreaseNumberAdsLeftToUnlock(ads);
    EXPECT_FALSE(UseProfile::IsLevelUnlock(ads));
    UseProfile::DecreaseNumberAdsLeftToUnlock(ads);
    EXPECT_TRUE(UseProfile::IsLevelUnlock(ads));
    EXPECT_EQ(UseProfile::DataVersion(), version + 2);
    EXPECT_FALSE(UseProfile::IsLevelUnlock({.levelId = 903, .unlockCondition = UnlockCondition::Free}));
}

TEST_F(StartUp, APushTokenIsNeverWrittenToTheLog)
{
    std::string logged;
    Log::SetListener([&](Log::Level, std::string_view line) { logged += line; });
    GameServices::Instance().OnTokenReceived("secret-device-token");
    Log::SetListener({});
    EXPECT_TRUE(GameServices::Instance().SendToken);
    EXPECT_EQ(logged.find("secret-device-token"), std::string::npos);
    EXPECT_NE(logged.find("Received Registration Token"), std::string::npos);
}

TEST_F(OfflineStart, TheOfflineNoticeNeedsTheRemoteSwitch)
{
    Prefs().SetInt("First_story", 1);
    ChosenScene();
    auto& root = *GameController::Instance;
    root.InitCheckInternet();
    RunFrames(2);
    EXPECT_FALSE(IsShown("CheckInternetPopUp"));
    root.checkInternet = true;
    root.InitCheckInternet();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("CheckInternetPopUp"));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

struct Ticker : Component {};

struct Level {
    int level = 0;
    static Level FromJson(const Json& json) { return {json["level"].AsInt()}; }
};

TEST_F(StartUp, TheStartUpsHelpersMakeLastingServicesAndTheServerValuesStayEmpty)
{
    ChosenScene();
    EXPECT_NE(ServiceLocator::Find<MessageBus>(), nullptr);
    const auto ticker = ApplicationStart::RegisterBehaviourService<Ticker>();
    ASSERT_TRUE(ticker);
    EXPECT_TRUE(ticker->Object().Name().ends_with("::Ticker")) << ticker->Object().Name();
    Scenes::Load(SceneName::HOME_SCENE);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneName::HOME_SCENE && !Scenes::IsLoading(); }, 20));
    EXPECT_TRUE(ticker);
    EXPECT_FALSE(ApplicationStart::RegisterTemplateService<Ticker>("UI/NoSuchTemplate"));

    Level read{.level = 3};
    EXPECT_FALSE(RemoteConfigController::TallixJsonConfig("force_update_config", read));
    EXPECT_EQ(read.level, 0);
}

} // namespace
} // namespace velmora
