/*
 * Drives the Gallery scene as a player would and checks its popup, scene change, typing, dragging
 * and drawing, then how the driver refuses bad lines and keeps preferences. The Gallery tests
 * share a fixture that starts straight in the scene and settles first; the Driver tests start a
 * plain Player of their own. Where a command has to fail, it goes through Try, whose answer
 * carries "ok" and "error" to check.
 */
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class Gallery : public testing::Test {
protected:
    void SetUp() override
    {
        player.UntilScene("Gallery");
        // The start-up's own work, such as fetching the remote configuration, is over by then.
        player.Wait(2);
    }

    Player player{{"--scene", "Gallery", "--size", "540x960"}};
};

TEST_F(Gallery, PopupBlocksWhatIsBehindItAndAMissSaysSo)
{
    player.Tap("giftBtn");
    player.Wait(0.5);
    EXPECT_FALSE(player.Find("playBtn").reachable);
    EXPECT_NE(player.Try("tap \"Tab 1\"")["error"].AsString().find("GiftPopup/Dim"), std::string::npos);

    player.Tap("GiftPopup/mainPanel/closeBtn");
    EXPECT_FALSE(player.Sees("GiftPopup"));
    EXPECT_TRUE(player.Find("playBtn").reachable);
}

TEST_F(Gallery, FadesToTheSkeletonAndBackLeavingNothingBehind)
{
    // What is alive; the frames drawn on the way are not.
    const auto alive = [&] {
        const Json stats = player.Do("stats");
        // Faults are compared along with the objects, so one raised during the round trip fails
        // the test even when everything was torn down.
        return std::vector{stats["objects"].AsInt(), stats["tweens"].AsInt(), stats["routines"].AsInt(),
                           stats["faults"].AsInt()};
    };
    const auto before = alive();
    player.Tap("theatreBtn");
    player.UntilScene("GalleryTheatre");
    EXPECT_EQ(player.Find("Skeleton").components, std::vector<std::string>{"SkeletonView"});
    player.Tap("backBtn");
    player.UntilScene("Gallery");
    player.Wait(0.1);
    EXPECT_EQ(alive(), before);
}

TEST_F(Gallery, TypesDragsAndListsOnlyWhatIsInSight)
{
    player.Tap("nameField");
    player.Type("Ada \"L\"");
    player.Key("enter");
    EXPECT_EQ(player.TextOf("Ribbon"), "Hello, Ada \"L\"!");

    player.Tap("Tab 2");
    EXPECT_FALSE(player.Sees("Page 2"));
    const Vec2 row = player.Find("Row 5").Center();
    // Both positions are read before the drag, which moves the rows.
    const float before = player.Find("Row 7").Center().y;
    player.Drag(row, row - Vec2{0, 300});
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Row 1"));
    // The list follows the finger within 25: a row at y 700 has to end between 375 and 425.
    EXPECT_NEAR(player.Find("Row 7").Center().y, before - 300, 25);
}

TEST_F(Gallery, DrawsForShotsAndMeasurements)
{
    const auto file = player.DataFolder() / "a shot.png";
    player.Shot(file);
    const auto picture = DecodeImage(Files::Read(file).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);

    player.Do("measure on");
    player.Wait(0.1);
    const Json figures = player.Do("measure off");
    // Six frames in 0.1 s of waiting fits 60 frames a second.
    EXPECT_EQ(figures["frames"].AsInt(), 6);
    EXPECT_GT(figures["draw_calls"].AsInt(), 0);
}

TEST(Driver, RefusesBadCommandsAndGoesOn)
{
    Player player;
    // One player takes all these lines in turn, so a refusal must leave it able to answer the
    // next. The number 4294967296 is 2^32, one more than 32 bits can hold.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap \"open", "tap nothing",
                             "up 99", "key any", "focus maybe", "set a", "set a true", "set a 4294967296",
                             "measure off", "until scene Nowhere 0.1", "shot /proc/none/a.png"}) {
        const Json answer = player.Try(line);
        EXPECT_EQ(answer["ok"], Json(false)) << line;
        EXPECT_NE(answer["error"].AsString(), "") << line;
    }
    // None of the refused "set a" lines may have stored anything.
    EXPECT_TRUE(player.Pref("a").IsNull());
}

TEST(Driver, PreferencesKeepTheirTypesAcrossAKill)
{
    const Json::Object values{{"count", 3}, {"share", 0.5}, {"full name", "two  words"}};
    Player player;
    for (const auto& [key, value] : values) {
        player.Set(key, value);
    }
    // The flush has to come before the kill, so that the values are stored by the time the game
    // dies.
    player.Do("flush");
    player.Kill();
    player.Restart();
    for (const auto& [key, value] : values) {
        EXPECT_EQ(player.Pref(key), value) << key;
    }
}

} // namespace
} // namespace velmora
