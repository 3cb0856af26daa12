/*
 * Plays the home screen: its tabs, its settings switches across a kill, and a tap on a popup that
 * is still opening. Each test gets its own player, started in the home scene and waited for in
 * SetUp. The switches are checked through the stored preferences and through where things stand on
 * the screen.
 */
#include "support/Player.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class HomeScreen : public testing::Test {
protected:
    void SetUp() override { player.UntilHome(0.6); }

    Player player{{"--scene", "HomeScene"}};
};

TEST_F(HomeScreen, TheTabsSwitchBetweenTheirPages)
{
    constexpr const char* Pages[] = {"StoryPage", "PicturesPage", "LeaderboardPage", "JigsawPage"};
    for (int tab : {0, 3, 2, 1}) {
        player.Tap("Tab " + std::to_string(tab));
        player.Wait(0.2);
        for (int page = 0; page < 4; ++page) {
            // All four pages are checked after each tap: after Tab 3 only JigsawPage may be seen.
            EXPECT_EQ(player.Sees(Pages[page]), page == tab) << Pages[page] << " after Tab " << tab;
        }
    }
    player.Tap("Tab 0");
    EXPECT_TRUE(player.Find("playBtn").reachable);
}

TEST_F(HomeScreen, ASwitchTurnedOffInTheSettingsStaysOffAfterACrash)
{
    player.Tap("settingBtn");
    player.UntilShown("SettingsBox");
    player.Wait(0.5);
    player.Tap("musicBtn");
    player.Tap("vibrationBtn");
    player.Do("flush");
    player.Kill();
    player.Restart();
    EXPECT_EQ(player.Pref("ONOFF_MUSIC"), Json(0));
    EXPECT_EQ(player.Pref("ONOFF_VIBRATION"), Json(0));
    // Sound was not touched, so nothing is stored for it, yet its switch must still show as on
    // below.
    EXPECT_EQ(player.Pref("ONOFF_SOUND"), Json());

    player.UntilScene("HomeScene");
    player.Wait(0.6);
    player.Tap("settingBtn");
    player.UntilShown("SettingsBox");
    player.Wait(0.5);
    // The icon sits left of the button's centre when the switch is off and right of it when on.
    EXPECT_LT(player.Find("musicBtn/toggleIconRect").Center().x, player.Find("musicBtn").Center().x);
    EXPECT_GT(player.Find("soundBtn/toggleIconRect").Center().x, player.Find("soundBtn").Center().x);
}

TEST_F(HomeScreen, ATapWhileAPopupGrowsInLandsOnTheButtonWhereItWillStand)
{
    player.Tap("settingBtn");
    player.UntilShown("SettingsBox");
    player.Wait(1);
    // The button's final place, noted once the popup has settled, serves as the target for the
    // early tap.
    const SeenObject settled = player.Find("musicBtn");
    player.Tap("homeBtn");
    player.Wait(1);
    ASSERT_FALSE(player.Sees("SettingsBox"));

    // The press comes in the frame after the popup opens, while its panel is still a speck.
    player.Tap("settingBtn");
    player.Tap(settled.Center());
    EXPECT_TRUE(player.Pref("ONOFF_MUSIC") == Json(0)) << "the tap was lost";
    EXPECT_TRUE(player.Find("musicBtn").rect == settled.rect) << "the popup stands at its full size";
}

} // namespace
} // namespace velmora
