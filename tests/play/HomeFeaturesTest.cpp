#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace velmora {
namespace {

constexpr double Day = 24 * 3600;
/// A little more than the carousel's time on a page.
constexpr double UIHomeSceneStep = 5.5;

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
        player.UntilHome();
        CloseAppOpenAdvert();
    }

    /// The house network loads the launch advert on the real clock, so on a slow machine it can still arrive over the
    /// home screen. These tests are about the home screen, so it is given time to come and then closed.
    void CloseAppOpenAdvert()
    {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        player.Wait(0.1);
        if (player.Sees("CloseAdvert")) {
            player.Tap("CloseAdvert");
            player.Wait(0.5);
        }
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
        CloseAppOpenAdvert();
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
    // The advert runs on the real clock, so on a busy machine the carousel may have turned on meanwhile, and it never
    // turns back to its first page by itself: the player swipes back to the gift.
    for (int swipe = 0; swipe < 3 && !player.Sees("dailyRewardDescText1"); ++swipe) {
        const Rect carousel = player.Find("horizontalPageSnap").rect;
        player.Drag({carousel.x + carousel.width * 0.2f, carousel.Center().y},
                    {carousel.x + carousel.width * 0.9f, carousel.Center().y});
        player.Wait(0.6);
    }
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

TEST_F(HomeFeatures, TheQuestGiftOpensOnceItsCountsAreReachedAndTheDaysMoveOn)
{
    // The first quest day asks for two main pictures and no special one, and gives two hints.
    player.Set("item_hint", Json(1));
    OpenHome();
    player.Tap("questButton");
    player.UntilShown("DailyQuestPanel");
    EXPECT_EQ(player.TextOf("questProgressText"), "0/2");
    EXPECT_FALSE(player.Sees("txtPicEditorFinish")) << "a day that asks for no special picture has no row for them";
    player.Tap("rewardButton");
    // The driver reads the text as it is shown, without its colour tag.
    EXPECT_EQ(player.TextOf("txtGitBox"), "Finish 2 pictures Main to recive  Gifts ");
    EXPECT_EQ(Items("item_hint"), 1);

    // Counts past the target read as the target; the gift opens once.
    player.Set("CURRENT_TODAY_COMPLETED_LEVELS", Json(3));
    player.Tap("questAway");
    player.Tap("questButton");
    player.UntilShown("DailyQuestPanel");
    EXPECT_EQ(player.TextOf("questProgressText"), "2/2");
    player.Tap("rewardButton");
    player.Wait(1);
    EXPECT_EQ(Items("item_hint"), 3);
    player.Tap("rewardButton");
    EXPECT_EQ(player.TextOf("txtGitBox"), "Recive Gift Tomorow");
    EXPECT_EQ(Items("item_hint"), 3);

    // Not quite a day later nothing changes; a day later the next row begins with the counts at 0.
    Relaunch(Day - 120);
    EXPECT_EQ(player.Pref("CURRENT_DAY_DAILYQUEST").AsInt(0), 0);
    EXPECT_EQ(player.Pref("IS_CLAIM_DAILY_QUEST_REWARD_TODAY").AsInt(0), 1);
    Relaunch(Day + 60);
    EXPECT_EQ(player.Pref("CURRENT_DAY_DAILYQUEST").AsInt(-1), 1);
    EXPECT_EQ(player.Pref("IS_CLAIM_DAILY_QUEST_REWARD_TODAY").AsInt(1), 0);
    EXPECT_EQ(player.Pref("CURRENT_TODAY_COMPLETED_LEVELS").AsInt(-1), 0);
    player.Tap("questButton");
    player.UntilShown("DailyQuestPanel");
    EXPECT_EQ(player.TextOf("questProgressText"), "0/3");

    // After the last row comes the first; a stored day outside the rows reads as the first.
    // The third day asks for a special picture too.
    player.Set("CURRENT_DAY_DAILYQUEST", Json(2));
    Relaunch(0);
    player.Tap("questButton");
    player.UntilShown("DailyQuestPanel");
    EXPECT_EQ(player.TextOf("txtPicEditorFinish"), "0/1");

    player.Set("CURRENT_DAY_DAILYQUEST", Json(6));
    Relaunch(3 * Day);
    EXPECT_EQ(player.Pref("CURRENT_DAY_DAILYQUEST").AsInt(-1), 0);
    player.Set("CURRENT_DAY_DAILYQUEST", Json(40));
    Relaunch(0);
    player.Tap("questButton");
    player.UntilShown("DailyQuestPanel");
    EXPECT_EQ(player.TextOf("questProgressText"), "0/2");
}

TEST_F(HomeFeatures, ATapOnAnEntryThatIsStillSlidingInLandsOnIt)
{
    OpenHome();
    // The carousel brings in the event entries at its second step; the finger comes down on one while it moves and
    // rests there as long as a tap takes, which would have carried the entry away from under it.
    player.UntilShown("jigsawEventBtn", 2 * UIHomeSceneStep);
    player.Do("frames 2");
    const auto entry = player.Find("jigsawEventBtn").rect;
    player.Down({entry.x + 20, entry.Center().y});
    player.Wait(0.1);
    player.Up();
    player.UntilShown("PopupBlockEvent", 2);
    player.Wait(0.5);
    player.Tap("closeButton");
    player.Do("until gone PopupBlockEvent");
    // Once let go, the turn went on to its page.
    player.Tap("jigsawEventBtn");
    player.UntilShown("PopupBlockEvent", 2);
}

TEST_F(HomeFeatures, TheRaisedTabHidesNeitherTheRankBadgeNorTheList)
{
    OpenHome();
    player.Tap("Tab 3");
    player.Wait(0.5);
    // The tree lists what is drawn from back to front.
    const auto tree = player.Tree();
    const auto at = [&tree](std::string_view ending) {
        return std::ranges::find_if(tree, [ending](const SeenObject& seen) { return seen.path.ends_with(ending); });
    };
    ASSERT_NE(at("/iconNotiRank"), tree.end());
    EXPECT_GT(at("/iconNotiRank"), at("Tab 3/Selected")) << "the raised jigsaw tab is drawn over the badge";
    const Rect pages = at("Screen/Pages")->rect;
    EXPECT_LE(pages.y + pages.height, at("Tab 3/Selected")->rect.y) << "the list runs on behind the raised tab";
}

TEST_F(HomeFeatures, TheChristmasChapterOpensFromTheFourthLevelOn)
{
    player.Set("CURRENT_LEVEL", Json(3));
    player.Set("CURRENT_LEVEL_PLAY_1", Json(3));
    OpenHome();
    // The carousel turns to the Christmas banner on its own; the event's end date has passed, so no days are counted.
    player.Wait(UIHomeSceneStep);
    EXPECT_FALSE(player.Sees("endInText"));
    // Locked, it offers no play and calls for no attention, and its notice stops the carousel beneath it.
    EXPECT_FALSE(player.Sees("noelStoryBtn"));
    EXPECT_FALSE(player.Sees("helpImgObj"));
    player.Tap("noelLockedBtn");
    player.UntilShown("NotOpenNoelPopup");
    player.Wait(2 * UIHomeSceneStep);
    EXPECT_TRUE(player.Sees("noelLockedBtn"));
    EXPECT_EQ(player.Scene(), "HomeScene");
    player.Wait(0.5);
    player.Tap("goToPuzzlesBtn");
    player.Do("until gone NotOpenNoelPopup");

    player.Set("CURRENT_LEVEL_PLAY_1", Json(4));
    player.Set("time_event_noel_end_in", Json("31/12/9999"));
    Relaunch(0);
    player.Wait(UIHomeSceneStep);
    EXPECT_TRUE(player.Sees("endInText"));
    EXPECT_TRUE(player.Sees("helpImgObj"));
    player.Tap("noelStoryBtn");
    player.UntilScene("StoryGamePlay");
    EXPECT_EQ(player.Pref("NEWGAMEPLAY_CURRENT_LEVEL"), Json(99));
}

TEST_F(HomeFeatures, TheDeveloperPanelIsReachedOnlyWithItsSwitchAndEachButtonWorks)
{
    OpenHome();
    EXPECT_FALSE(player.Sees("developerBtn"));

    player.Set("item_hint", Json(4));
    player.Set("saveData", Json(R"({"AdsLeftToUnlock":{"1004":2},"completedLevel":[],"specialLevelUnlock":[1007]})"));
    player.Quit();
    player.Restart({"--settings", ScriptedAdverts().string(), "--developer"});
    player.UntilScene("HomeScene");
    player.Wait(1);
    const auto open = [this] {
        player.Tap("developerBtn");
        player.UntilShown("DevTool");
        player.Wait(0.6);
    };
    open();

    for (int press = 0; press < 3; ++press) {
        player.Tap("cheatCoin");
    }
    EXPECT_EQ(Items("item_hint"), 34);

    player.Tap("clearUnlockLevel");
    const auto saved = player.Pref("saveData").AsString();
    EXPECT_EQ(saved.find("1004"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("1007"), std::string::npos) << saved;

    // Downloads go; the seven pinned files of the built-in content stay.
    const auto cache = player.DataFolder() / "Static";
    const auto before = std::distance(std::filesystem::directory_iterator(cache), {});
    std::ofstream(cache / "0123456789abcdef") << "downloaded";
    player.Tap("clearStaticData");
    player.Wait(1);
    EXPECT_FALSE(std::filesystem::exists(cache / "0123456789abcdef"));
    const auto after = std::distance(std::filesystem::directory_iterator(cache), {});
    EXPECT_GE(after, 7);
    EXPECT_LT(after, before);

    player.Tap("reloadConfig");
    player.Wait(2);

    // A level outside the catalogue changes nothing; one inside becomes the current and highest one.
    player.Tap("inputLv");
    player.Type("99");
    player.Tap("testLv");
    player.Wait(0.5);
    EXPECT_EQ(player.Scene(), "HomeScene");
    EXPECT_NE(player.Pref("CURRENT_LEVEL"), Json(99));
    player.Tap("inputLv");
    player.Key("backspace");
    player.Key("backspace");
    player.Type("5");
    player.Tap("testLv");
    player.Wait(1.5);
    player.UntilScene("HomeScene");
    EXPECT_EQ(player.Pref("CURRENT_LEVEL"), Json(5));
    EXPECT_EQ(player.Pref("CURRENT_LEVEL_PLAY_1"), Json(5));
    player.Wait(1);
    open();
}

} // namespace
} // namespace velmora
