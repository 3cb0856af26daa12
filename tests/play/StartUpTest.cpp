/*
 * Starts the game under different conditions and checks which level pack it settles on, judged by
 * the stored current_normal_config and by what lies in the data folder's Static folder. A
 * configuration that becomes active in one run takes effect at the next start, so the tests wait
 * for active.json, restart, and then poll the stored pack. The waits are bounded, so a start that
 * hangs ends in a failed expectation instead of a stuck test. The later tests add a second host
 * with unusable levels, and a returning player who gets the newer pack without a restart.
 */
#include "TemporaryFolder.h"
#include "engine/assets/Json.h"
#include "host/ServiceHost.h"
#include "platform/Files.h"
#include "support/Player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr char BuiltInPack[] = "333b00e5-49e1-41d0-ae4c-57dc2d7516f8";

/// Runs until the loading screen has handed over, and gives the scene it chose.
std::string PastTheLoadingScreen(Player& player)
{
    // An empty scene name counts as still loading, so this may be called right after a start.
    // After 100 waits of 0.1, ten seconds, it gives up and the current scene is returned, even if
    // that is still LoadingScene.
    for (int tenth = 0; tenth < 100 && (player.Scene().empty() || player.Scene() == "LoadingScene"); ++tenth) {
        player.Wait(0.1);
    }
    player.Wait(0.6);
    return player.Scene();
}

/// Waits until the remote configuration of this run is active, and then until the stored pack is `pack`.
bool SwitchesToPack(Player& player, const std::string& pack)
{
    const auto active = player.DataFolder() / "remote-config" / "active.json";
    for (int tenth = 0; tenth < 100 && !Files::Exists(active); ++tenth) {
        player.Wait(0.1);
    }
    // The restart comes even if active.json never appeared; the second loop then runs out and the
    // result is false.
    player.Restart();
    for (int tenth = 0; tenth < 100 && player.Pref("current_normal_config") != Json(pack); ++tenth) {
        player.Wait(0.1);
    }
    return player.Pref("current_normal_config") == Json(pack);
}

/// The pack that the shipped remote configuration names.
std::string PackNamedRemotely()
{
    // The assets are looked for beside the running test binary, not in the working directory.
    const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return (*Json::Parse(*Files::Read(assets / "remote-config.json")))["new_level_normal_config"].AsString();
}

class FirstStart : public testing::TestWithParam<bool> {
protected:
    // True starts without arguments, false with --offline; both must end on the same built-in
    // pack.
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
    // The waits so far add up to 0.5 + 1 + 0.3 = 1.8 seconds, just short of those two.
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
    // Were both packs the same, the polling after the restart would succeed at once and prove
    // nothing.
    ASSERT_NE(newer, BuiltInPack);

    Player player;
    player.Set("First_story", Json(1));
    PastTheLoadingScreen(player);
    const auto active = player.DataFolder() / "remote-config" / "active.json";
    for (int tenth = 0; tenth < 100 && !Files::Exists(active); ++tenth) {
        player.Wait(0.1);
    }
    ASSERT_TRUE(Files::Exists(active));
    // The new configuration is already active here, yet the running game keeps its pack.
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

/// A host whose catalogue reads as one, but whose levels are damaged.
struct HostWithBrokenLevels {
    static constexpr char Pack[] = "another-hosts-pack";

    HostWithBrokenLevels()
    {
        const auto content = folder.path / "assets" / "content";
        std::string entries;
        for (int level = 1; level <= 3; ++level) {
            // Doubled braces come out as single ones, and every entry but the first starts with a
            // comma: level 2 gives ,{"l":"…02","r":"broken-2", and so on.
            entries += fmt::format(R"({}{{"l":"00000000-0000-0000-0000-00000000000{}","r":"broken-{}","a":{{"a":{},)"
                                   R"("b":"Broken","c":"","d":"","e":0,"f":0,"g":5}}}})",
                                   level > 1 ? "," : "", level, level, level);
            // Named after the entry's "r" value, so the file is found but its text is no package.
            EXPECT_TRUE(Files::Write(content / fmt::format("broken-{}", level), "not a package"));
        }
        EXPECT_TRUE(Files::Write(content / Pack, R"({"e":[)" + entries + R"(],"a":{}})"));
        // The served_by key marks this host's configuration, so that the test can look for traces
        // of it later.
        EXPECT_TRUE(Files::Write(folder.path / "assets" / "remote-config.json",
                                 fmt::format(R"({{"new_level_normal_config":"{}","served_by":"another"}})", Pack)));
        // Built last, once the files it serves are in place; hence the optional.
        host.emplace(HostOptions{.dataFolder = folder.path / "data", .assetFolder = folder.path / "assets"});
    }

    // Declared before the host, so that the host is destroyed first and never outlives its folder.
    TemporaryFolder folder;
    std::optional<ServiceHost> host;
};

TEST(StartUp, WhatAnotherHostServedIsDroppedWhenTheGameIsBackOnItsOwn)
{
    const HostWithBrokenLevels other;
    Player player({"--server", other.host->Url()});
    player.Set("First_story", Json(1));
    PastTheLoadingScreen(player);
    ASSERT_TRUE(SwitchesToPack(player, HostWithBrokenLevels::Pack));

    // The empty list replaces the --server argument, so the game no longer turns to the other
    // host.
    player.Restart({});
    PastTheLoadingScreen(player);
    // Either the built-in pack or a newer one will do, as long as it is not the other host's.
    EXPECT_NE(player.Pref("current_normal_config").AsString(), HostWithBrokenLevels::Pack);
    EXPECT_FALSE(Files::Exists(player.DataFolder() / "Static" / HostWithBrokenLevels::Pack));
    for (const char* kept : {"fetched.json", "active.json"}) {
        // A file that is gone reads as empty text and passes; only a leftover marker fails.
        const auto text = Files::Read(player.DataFolder() / "remote-config" / kept).value_or("");
        EXPECT_EQ(text.find("served_by"), std::string::npos) << kept;
    }
    player.UntilHome();
    player.Tap("Level 1");
    player.UntilScene("GamePlay");
}

TEST(StartUp, AReturningPlayerLooksForANewerPackOnceTheHomeScreenIsCurrent)
{
    const auto newer = PackNamedRemotely();
    Player elsewhere({"--scene", "Gallery"});
    elsewhere.Set("new_user", Json(1));
    PastTheLoadingScreen(elsewhere);
    // Five seconds, as long as the second player below is given to find the newer pack; without
    // the home screen nothing may change in that time.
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
