#include "platform/Files.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Adverts, TheFirstStartAsksForConsentOnceAndAnAcceptedDiaryKeepsTheEvents)
{
    Player player({"--size", "540x960"}, Player::Install::Fresh);
    player.UntilShown("Accept");
    EXPECT_TRUE(player.Find("Decline").reachable);
    EXPECT_EQ(player.Find("Accept").rect.width, player.Find("Decline").rect.width) << "of equal weight";
    player.Tap("Accept");

    // The app-open advert comes over the loading screen, and closes at once.
    player.UntilShown("CloseAdvert", 5);
    EXPECT_TRUE(player.SeesText("Ad"));
    player.Tap("CloseAdvert");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("CloseAdvert"));
    player.Wait(3);
    player.Do("flush");

    player.Restart();
    player.Wait(3);
    EXPECT_FALSE(player.Sees("Accept"));
    EXPECT_EQ(player.Pref("is_choose_cmp"), Json(1));

    const auto events = Files::Read(player.DataFolder() / "analytics" / "events.jsonl");
    ASSERT_TRUE(events);
    EXPECT_NE(
        events->find(R"("name":"sub_rev_fix","parameters":{"level":"1","level_mode":"Free","ad_source":"nimbra")"),
        std::string::npos)
        << *events;
    EXPECT_NE(events->find(R"("kind":"property","name":"days_played")"), std::string::npos) << *events;
}

TEST(Adverts, ADeclinedDiaryKeepsNothingAndOfflineTheFormWaitsForALaterStart)
{
    Player player({"--size", "540x960", "--offline"}, Player::Install::Fresh);
    player.Wait(3);
    EXPECT_FALSE(player.Sees("Accept"));
    player.Quit();

    player.Restart({"--size", "540x960"});
    player.UntilShown("Decline");
    player.Tap("Decline");
    player.Wait(3);
    player.Do("flush");
    EXPECT_FALSE(Files::Exists(player.DataFolder() / "analytics" / "events.jsonl"));
}

} // namespace
} // namespace velmora
