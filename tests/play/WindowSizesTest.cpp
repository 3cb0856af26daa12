#include "support/JigsawHands.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

/// The deepest a card's lip reaches up from its lower edge, in reference pixels.
constexpr float CardLip = 28;

struct WindowSize {
    int width;
    int height;
};

std::string SizeName(const testing::TestParamInfo<WindowSize>& info)
{
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

bool Inside(const Rect& outer, const Rect& inner)
{
    constexpr float Slack = 0.5f;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.Max().x <= outer.Max().x + Slack &&
           inner.Max().y <= outer.Max().y + Slack;
}

/// A phone, a tall phone and a tablet on its side of the portrait.
class EverySize : public testing::TestWithParam<WindowSize> {
protected:
    Player player{{"--size", fmt::format("{}x{}", GetParam().width, GetParam().height)}};

    Rect Screen() const { return {0, 0, float(GetParam().width), float(GetParam().height)}; }
    /// Screen pixels to a reference pixel: the canvas keeps at least the reference size on both sides.
    float Scale() const { return std::min(float(GetParam().width) / 1080, float(GetParam().height) / 1920); }

    void OpenHome() { player.UntilHome(); }

    void ExpectOnScreen(std::string_view name)
    {
        const Rect rect = player.Find(name).rect;
        EXPECT_TRUE(Inside(Screen(), rect))
            << name << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    }

    /// A label of the carousel lies over its card's face, clear of the lip along the card's lower edge.
    void ExpectAboveTheLip(std::string_view card, std::string_view label)
    {
        player.UntilShown(label);
        const Rect face = player.Find(card).rect;
        const Rect words = player.Find(label).rect;
        EXPECT_LE(words.Max().y, face.Max().y - CardLip * Scale() + 0.5f) << label;
        EXPECT_GE(words.y, face.y - 0.5f) << label;
    }
};

TEST_P(EverySize, EachHomePopupLiesWhollyOnTheScreen)
{
    OpenHome();
    struct Popup {
        const char* opener;
        const char* panel;
        const char* closer;
    };
    for (const auto& [opener, panel, closer] :
         {Popup{"settingBtn", "SettingsBox/mainPanel", "SettingsBox/mainPanel/homeBtn"},
          Popup{"dailyGiftButton", "PopupDailyReward/mainPanel", "PopupDailyReward/mainPanel/close"},
          Popup{"questButton", "DailyQuestPanel/Card", "questAway"}}) {
        player.Tap(opener);
        player.UntilShown(panel);
        player.Wait(0.6);
        ExpectOnScreen(panel);
        ExpectOnScreen(closer);
        player.Tap(closer);
        player.Wait(0.6);
        EXPECT_FALSE(player.Sees(panel)) << closer;
    }

    player.Tap("Tab 2");
    player.Wait(0.5);
    player.Tap("renameBtn");
    player.UntilShown("PopupRename/mainPanel");
    player.Wait(0.6);
    ExpectOnScreen("PopupRename/mainPanel");
    ExpectOnScreen("PopupRename/mainPanel/closeBtn");
}

TEST_P(EverySize, TheCarouselsWordsStayOffItsCardsLips)
{
    OpenHome();
    // The carousel steps to the next page by itself every five seconds.
    ExpectAboveTheLip("GiftPage/Card", "dailyRewardDescText1");
    player.UntilShown("ChristmasPage/Card/Text", 10);
    player.Wait(1);
    ExpectAboveTheLip("ChristmasPage/Card", "ChristmasPage/Card/Text");
    player.UntilShown("jigsawEvent", 10);
    player.Wait(1);
    ExpectAboveTheLip("jigsawEvent", "jigsawEventBtn/Face/Title");
    ExpectAboveTheLip("freeArtIcon", "freeArtIconBtn/Face/Title");
}

TEST_P(EverySize, TheStoryHidesItsBarsWholeAndKeepsItsParkedDialogueOutOfSight)
{
    player.UntilScene("StoryGamePlay");
    player.UntilShown("skipTextBtn");
    player.Wait(1);
    // The black bar over the top takes the chapter's progress with it, rather than cutting its markers in half.
    EXPECT_GE(player.Find("topBlackRect").rect.Max().y, player.Find("Canvas/Screen/Progress").rect.Max().y - 0.5f);

    // A tall screen leaves as much room above the picture as below it.
    const Rect screen = player.Find("Canvas/Screen").rect;
    const Rect picture = player.Find("levelParentCanvas").rect;
    const float above = picture.y - player.Find("Canvas/Screen/Progress").rect.Max().y;
    const float below = screen.Max().y - picture.Max().y;
    EXPECT_NEAR(above, below, 2) << "above " << above << ", below " << below;

    for (int tap = 0; tap < 20 && player.Sees("skipTextBtn"); ++tap) {
        player.Tap("skipTextBtn");
        player.Wait(0.3);
    }
    player.Wait(1);
    EXPECT_TRUE(player.Sees("Step 0"));
    // Parked left of the screen, the panel must not peek in at the edge of a wide one.
    EXPECT_FALSE(player.Sees("chatBox/rect"));
}

TEST_P(EverySize, WithNoBannerEachScreenTakesTheBannersRoomAndLeavesNoStrip)
{
    const auto expectTheWholeHeight = [&](std::string_view area) {
        SCOPED_TRACE(area);
        EXPECT_FALSE(player.Sees("BannerStrip"));
        const Rect rect = player.Find(area).rect;
        EXPECT_NEAR(rect.Max().y, Screen().Max().y, 0.5f);
        EXPECT_NEAR(rect.y, 0, 0.5f);
    };
    OpenHome();
    expectTheWholeHeight("homeCanvas/Screen");
    EXPECT_NEAR(player.Find("TabBar").rect.Max().y, Screen().Max().y, 0.5f) << "the tabs sit on the bottom edge";
    OpenLevel(player);
    expectTheWholeHeight("Canvas/Screen");
    player.Tap("homeBtn");
    OpenJigsaw(player);
    expectTheWholeHeight("Canvas/Page");
    player.Tap("backButton");
    player.UntilHome();
    player.Tap("helpStory");
    player.UntilScene("StoryGamePlay");
    player.Wait(1);
    expectTheWholeHeight("Canvas/Screen");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, EverySize,
                         testing::Values(WindowSize{540, 960}, WindowSize{1080, 2400}, WindowSize{1536, 2048}),
                         SizeName);

/// The shapes of screen at which the story's picture once stood among bare bands.
class StorySize : public testing::TestWithParam<WindowSize> {
protected:
    Player player{{"--size", fmt::format("{}x{}", GetParam().width, GetParam().height)}};
};

TEST_P(StorySize, TheSceneReachesEveryEdgeAndTheDialogueStaysOverItsSky)
{
    player.UntilScene("StoryGamePlay");
    player.UntilShown("skipTextBtn");
    player.Wait(1.5);
    const Rect screen = player.Find("Canvas/Screen").rect;
    const Rect picture = player.Find("levelParentCanvas").rect;
    // The picture and its mirrored surround, as far as they lie on the screen.
    Vec2 low = picture.Min();
    Vec2 high = picture.Max();
    for (const char* side : {"Surround/Above", "Surround/Below", "Surround/Left", "Surround/Right"}) {
        if (const auto copy = player.TryFind(side)) {
            const Vec2 corner = copy->rect.Min() + copy->rect.Size();
            low = glm::min(low, glm::min(copy->rect.Min(), corner));
            high = glm::max(high, glm::max(copy->rect.Min(), corner));
        }
    }
    // Between the black bars no band of bare background is left, on any side.
    EXPECT_LE(low.y, player.Find("topBlackRect").rect.Max().y + 0.5f);
    EXPECT_GE(high.y, player.Find("botBlackRect").rect.y - 0.5f);
    EXPECT_LE(low.x, screen.x + 0.5f);
    EXPECT_GE(high.x, screen.Max().x - 0.5f);

    // Mara, Pip and the goose stand on the ground in the lower part of the picture, which the words leave in sight.
    const Rect words = player.Find("chatBox/rect").rect;
    EXPECT_LE(words.Max().y, picture.y + picture.height * 0.4f)
        << "the dialogue reaches " << words.Max().y << " over a picture from " << picture.y;
    EXPECT_GE(words.y, player.Find("topBlackRect").rect.Max().y - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, StorySize,
                         testing::Values(WindowSize{540, 960}, WindowSize{720, 1600}, WindowSize{1600, 1000},
                                         WindowSize{800, 700}, WindowSize{400, 1000}),
                         SizeName);

TEST(WindowResize, TheGridsOfPicturesAndJigsawsFollowAWindowThatWidensAndNarrows)
{
    Player player{{"--size", "540x960"}};
    player.UntilHome();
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

TEST(WindowResize, APictureLevelsBoostersKeepOffThePictureWhereverTheScreenHasRoomForThem)
{
    Player player{{"--size", "540x960"}};
    player.UntilHome();
    player.Tap("Level 1");
    player.UntilScene("GamePlay");
    player.UntilShown("GoalsPost 0");
    // Wider than tall phones, a tall phone with a little height to spare, a taller one, and a tablet both ways.
    for (const auto& [width, height] :
         {WindowSize{1536, 2048}, WindowSize{1080, 2160}, WindowSize{1080, 2400}, WindowSize{2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        player.Do(fmt::format("resize {} {}", width, height));
        player.Wait(0.3);
        const Rect picture = player.Find("maskLevel").rect;
        EXPECT_FALSE(player.Find("shuffeBtn").rect.Overlaps(picture));
        EXPECT_FALSE(player.Find("hintBtn").rect.Overlaps(picture));
        EXPECT_GE(picture.y + 0.5f, player.Find("TopBar").rect.Max().y);
        EXPECT_GE(picture.x, 0);
        EXPECT_LE(picture.Max().x, float(width));
    }
}

} // namespace
} // namespace velmora
