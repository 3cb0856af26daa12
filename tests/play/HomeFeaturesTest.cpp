#include "support/Player.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

constexpr double Day = 24 * 3600;

/// A settings file whose advert network grants every reward.
std::filesystem::path ScriptedAdverts()
{
    const auto file = std::filesystem::temp_directory_path() / "velmora-home-adverts.toml";
    std::ofstream(file) << "[adverts]\nscripted = true\n";
    return file;
}

class HomeFeatures : public testing::Test {
protected:
    Player player{{"--settings", ScriptedAdverts().string()}};

    void OpenHome()
    {
        player.Set("First_story", Json(1));
        player.UntilScene("HomeScene");
        player.Wait(1);
    }

    int Items(std::string_view key) { return player.Pref(key).AsInt(0); }

    /// Restarts the game after `seconds` of the device's clock (negative: the date set back) and opens the home.
    void Relaunch(double seconds)
    {
        player.Do("flush");
        player.Quit();
        player.Restart();
        if (seconds != 0) {
            player.Do("clock " + std::to_string(seconds));
        }
        player.UntilScene("HomeScene");
        player.Wait(1);
    }

    bool GiftOffered() { return player.TextOf("dailyRewardDescText1") == "Tap the Gift box to get free daily coins!"; }
};

TEST_F(HomeFeatures, TheDailyGiftIsTakenOnceADayAndDoubledByAnAdvert)
{
    const int hints = 5;
    const int shuffles = 7;
    player.Set("item_hint", Json(hints));
    player.Set("item_shuffe", Json(shuffles));
    OpenHome();
    ASSERT_TRUE(GiftOffered());

    // Closing it takes nothing.
    player.Tap("dailyGiftButton");
    player.UntilShown("PopupDailyReward");
    player.Wait(0.6);
    player.Tap("close");
    player.Do("until gone PopupDailyReward");
    EXPECT_TRUE(GiftOffered());

    // The advert doubles it, and the entries read as taken at once.
    player.Tap("dailyGiftButton");
    player.UntilShown("PopupDailyReward");
    player.Wait(0.6);
    player.Tap("btnClaimX2");
    player.Do("until gone PopupDailyReward");
    EXPECT_EQ(Items("item_hint"), hints + 2);
    EXPECT_EQ(Items("item_shuffe"), shuffles + 2);
    EXPECT_EQ(player.TextOf("dailyRewardDescText1"), "Log in tomorrow to receive the gift");

    // Neither a restart nor a date set back by two days brings it back.
    Relaunch(0);
    EXPECT_FALSE(GiftOffered());
    Relaunch(-2 * Day);
    EXPECT_FALSE(GiftOffered());

    // The next day it is there again, and the plain claim gives one of each.
    Relaunch(3 * Day);
    ASSERT_TRUE(GiftOffered());
    player.Tap("dailyGiftButton1");
    player.UntilShown("PopupDailyReward");
    player.Wait(0.6);
    player.Tap("btnClaimX1");
    player.Do("until gone PopupDailyReward");
    EXPECT_EQ(Items("item_hint"), hints + 3);
    EXPECT_EQ(Items("item_shuffe"), shuffles + 3);
    EXPECT_FALSE(GiftOffered());
}

} // namespace
} // namespace velmora
