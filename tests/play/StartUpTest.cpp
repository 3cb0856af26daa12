#include "engine/assets/Json.h"
#include "platform/Files.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr char BuiltInPack[] = "333b00e5-49e1-41d0-ae4c-57dc2d7516f8";

/// Runs until the loading screen has handed over, and gives the scene it chose.
std::string PastTheLoadingScreen(Player& player)
{
    for (int tenth = 0; tenth < 100 && (player.Scene().empty() || player.Scene() == "LoadingScene"); ++tenth) {
        player.Wait(0.1);
    }
    player.Wait(0.6);
    return player.Scene();
}

/// The pack that the shipped remote configuration names.
std::string PackNamedRemotely()
{
    const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return (*Json::Parse(*Files::Read(assets / "remote-config.json")))["new_level_normal_config"].AsString();
}

class FirstStart : public testing::TestWithParam<bool> {
protected:
    Player player{GetParam() ? std::vector<std::string>{} : std::vector<std::string>{"--offline"}};
};

TEST_P(FirstStart, GetsThroughTheLoadingScreenOnTheBuiltInLevels)
{
    player.Set("First_story", Json(1));
    player.Wait(0.5);
    EXPECT_EQ(player.Scene(), "LoadingScene");
    EXPECT_EQ(player.TextOf("txtLoading"), "LOADING .");
    player.Wait(1);
    EXPECT_EQ(player.TextOf("txtLoading"), "LOADING ..");
    // The bar's paced half takes two seconds, however fast the catalogue is.
    player.Wait(0.3);
    EXPECT_EQ(player.Scene(), "LoadingScene");

    EXPECT_EQ(PastTheLoadingScreen(player), "HomeScene");
    EXPECT_EQ(player.Pref("current_normal_config"), Json(BuiltInPack));
    EXPECT_TRUE(Files::Exists(player.DataFolder() / "Static" / BuiltInPack));
    EXPECT_EQ(player.Pref("First_story"), Json(1));
}

INSTANTIATE_TEST_SUITE_P(StartUp, FirstStart, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Online" : "Offline"; });

TEST(StartUp, ANewerPackInTheRemoteConfigurationIsUsedAtTheNextStart)
{
    const auto newer = PackNamedRemotely();
    ASSERT_FALSE(newer.empty());
    ASSERT_NE(newer, BuiltInPack);

    Player player;
    player.Set("First_story", Json(1));
    PastTheLoadingScreen(player);
    const auto active = player.DataFolder() / "remote-config" / "active.json";
    for (int tenth = 0; tenth < 100 && !Files::Exists(active); ++tenth) {
        player.Wait(0.1);
    }
    ASSERT_TRUE(Files::Exists(active));
    EXPECT_EQ(player.Pref("current_normal_config"), Json(BuiltInPack));

    player.Restart();
    for (int tenth = 0; tenth < 100 && player.Pref("current_normal_config") != Json(newer); ++tenth) {
        player.Wait(0.1);
    }
    EXPECT_EQ(player.Pref("current_normal_config"), Json(newer));
    EXPECT_TRUE(Files::Exists(player.DataFolder() / "Static" / newer));

    // Offline, the downloaded pack stays in use.
    player.Restart({"--offline"});
    PastTheLoadingScreen(player);
    EXPECT_EQ(player.Pref("current_normal_config"), Json(newer));
}

TEST(StartUp, AReturningPlayerLooksForANewerPackOnceTheHomeScreenIsCurrent)
{
    const auto newer = PackNamedRemotely();
    Player elsewhere({"--scene", "Gallery"});
    elsewhere.Set("new_user", Json(1));
    PastTheLoadingScreen(elsewhere);
    elsewhere.Wait(5);
    EXPECT_EQ(elsewhere.Pref("current_normal_config"), Json(BuiltInPack));

    Player player;
    player.Set("new_user", Json(1));
    player.Set("First_story", Json(1));
    EXPECT_EQ(PastTheLoadingScreen(player), "HomeScene");
    for (int tenth = 0; tenth < 50 && player.Pref("current_normal_config") != Json(newer); ++tenth) {
        player.Wait(0.1);
    }
    EXPECT_EQ(player.Pref("current_normal_config"), Json(newer));
}

} // namespace
} // namespace velmora
