#include "support/JigsawHands.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Runs `seconds` of frames and tells how many of them changed the picture.
int FramesDrawnOver(Player& player, double seconds)
{
    player.Do("stats");
    player.Wait(seconds);
    return player.Do("stats")["frames_drawn"].AsInt();
}

TEST(StillScreens, TheConsentFormHidesTheLoadingScreenUntilItIsAnswered)
{
    Player player({}, Player::Install::Fresh);
    player.UntilShown("Accept");
    player.Wait(1);
    EXPECT_EQ(FramesDrawnOver(player, 2), 0);

    // The app-open advert that follows turns its rays, which the count sees.
    player.Tap("Accept");
    player.UntilShown("CloseAdvert");
    EXPECT_GT(FramesDrawnOver(player, 1), 30);
}

TEST(StillScreens, APictureLevelAndItsSettingsLeftAlone)
{
    Player player;
    player.UntilHome();
    OpenLevel(player);
    player.Wait(2);
    EXPECT_EQ(FramesDrawnOver(player, 3), 0);

    player.Tap("settingBtn");
    player.UntilShown("SettingsBox");
    player.Wait(1);
    EXPECT_EQ(FramesDrawnOver(player, 3), 0);
}

TEST(StillScreens, AJigsawLeftAlone)
{
    Player player;
    player.UntilHome();
    OpenJigsaw(player);
    player.Wait(2);
    EXPECT_EQ(FramesDrawnOver(player, 3), 0);
}

} // namespace
} // namespace velmora
