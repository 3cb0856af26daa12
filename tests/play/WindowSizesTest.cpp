#include "support/Player.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(WindowResize, TheGridsOfPicturesAndJigsawsFollowAWindowThatWidensAndNarrows)
{
    Player player{{"--size", "540x960"}};
    player.Set("First_story", Json(1));
    player.UntilScene("HomeScene");
    player.Wait(1);
    const auto rowOf = [&player](std::string_view cell) { return player.Find(cell).rect.y; };

    player.Tap("Tab 1");
    player.Wait(0.5);
    EXPECT_GT(rowOf("Level 3"), rowOf("Level 1"));

    player.Do("resize 1536 2048");
    player.Wait(0.5);
    EXPECT_FLOAT_EQ(rowOf("Level 3"), rowOf("Level 1"));
    const Rect level = player.Find("Level 1/selectLevelButton").rect;
    EXPECT_NEAR(level.width, level.height, 1);

    player.Tap("Tab 3");
    player.Wait(0.5);
    EXPECT_FLOAT_EQ(rowOf("Jigsaw 3"), rowOf("Jigsaw 1"));
    // The square pictures keep their shape in the frames of the list, cropped rather than stretched.
    const Rect picture = player.Find("Jigsaw 1/Card/selectLevelButton/Face/Picture/image").rect;
    EXPECT_NEAR(picture.width, picture.height, 1);

    player.Do("resize 540 960");
    player.Wait(0.5);
    EXPECT_GT(rowOf("Jigsaw 3"), rowOf("Jigsaw 1"));
    player.Tap("Tab 1");
    player.Wait(0.5);
    EXPECT_GT(rowOf("Level 3"), rowOf("Level 1"));
}

} // namespace
} // namespace velmora
