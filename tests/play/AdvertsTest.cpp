#include "TemporaryFolder.h"
#include "host/ServiceHost.h"
#include "platform/Files.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace velmora {
namespace {

/// Unhurried, but watching for the advert break from the moment the piece is let go.
constexpr Carrying ThenWatch{.liftMoves = 6, .carryMoves = 12, .rest = 0.6, .after = 0};

/// A player on the house advert networks, past the consent form, on the home screen with the app-open advert closed.
class HouseAdverts : public testing::Test {
protected:
    HouseAdverts(std::vector<std::string> arguments = {}) : player(std::move(arguments), Player::Install::Fresh)
    {
        player.Set("is_choose_cmp", Json(1));
        player.Set("consent_records", Json(1));
        // A new player would be taken into the story first.
        player.Set("First_story", Json(1));
        player.UntilShown("CloseAdvert", 10);
        player.Tap("CloseAdvert");
        player.UntilScene("HomeScene");
        player.Wait(1);
    }

    void OpenFirstLevel()
    {
        player.Tap("Level 1");
        player.Wait(0.3);
        if (player.Sees("HouseInterstitial")) {
            player.Tap("CloseAdvert");
        }
        player.UntilScene("GamePlay");
        player.UntilShown("GoalsPost 0");
        player.Wait(0.5);
    }

    /// Carries a piece of the strip whose post is open onto it, as a finger would; false when none is left.
    bool PlaceOne()
    {
        if (PlaceOneFromStrip(player, ThenWatch).empty()) {
            return false;
        }
        // The strip settles, and only then may the advert break begin.
        for (int wait = 0; wait < 12 && !player.Sees("AdBreakBox"); ++wait) {
            player.Wait(0.1);
        }
        return true;
    }

    Player player;
};

TEST_F(HouseAdverts, WithNoHintsLeftAWatchedRewardedAdvertGivesTheHintAndASkippedOneDoesNot)
{
    OpenFirstLevel();
    ASSERT_EQ(player.Pref("item_hint"), Json());

    player.Tap("hintBtn");
    player.UntilShown("HouseRewarded", 2);
    EXPECT_TRUE(player.SeesText("Reward in 5 s"));
    player.Tap("CloseAdvert");
    player.Wait(2);
    EXPECT_FALSE(player.Sees("hand")) << "a skipped advert gives nothing";

    player.Tap("hintBtn");
    player.UntilShown("HouseRewarded", 2);
    player.Wait(5.2);
    EXPECT_TRUE(player.SeesText("Reward earned"));
    player.Tap("CloseAdvert");
    player.UntilShown("hand", 5);
    // The press that closed the advert is no touch on the level: the hand goes round until the player touches it,
    // as for a hint from the count.
    player.Wait(4);
    EXPECT_TRUE(player.Sees("hand"));
}

TEST_F(HouseAdverts, AnAdvertLockedJigsawOpensAfterItsAdvert)
{
    player.Tap("Tab 3");
    player.Wait(0.5);
    player.Tap("Jigsaw 3");
    player.UntilShown("HouseRewarded", 2);
    player.Wait(5.2);
    player.Tap("CloseAdvert");
    player.UntilScene("JigsawGamePlay");
}

TEST_F(HouseAdverts, AClickInterstitialWaitsForTheSecondLevelAndTwentySeconds)
{
    // On the first level none comes, however long the player waits.
    player.Wait(21);
    OpenFirstLevel();
    player.Tap("homeBtn");
    player.UntilScene("HomeScene");
    EXPECT_FALSE(player.Sees("HouseInterstitial"));

    player.Set("CURRENT_LEVEL_PLAY_1", Json(2));
    player.Wait(21);
    player.Tap("Level 1");
    player.UntilShown("HouseInterstitial", 2);
    EXPECT_TRUE(player.SeesText("Ad"));
    player.Tap("CloseAdvert");
    player.UntilScene("GamePlay");
}

TEST_F(HouseAdverts, AnInPlayInterstitialComesAfterItsNoticeOnceTheLevelTimeAndPieceRulesHold)
{
    player.Set("CURRENT_LEVEL_PLAY_1", Json(2));
    OpenFirstLevel();
    player.Wait(91);
    int placed = 0;
    while (placed < 8 && !player.Sees("AdBreakBox") && PlaceOne()) {
        ++placed;
    }
    ASSERT_TRUE(player.Sees("AdBreakBox")) << placed << " placed";
    EXPECT_EQ(placed, 5) << "the notice waits for five pieces";
    EXPECT_FALSE(player.Sees("HouseInterstitial"));
    player.UntilShown("HouseInterstitial", 2);
    EXPECT_FALSE(player.Sees("AdBreakBox"));
    player.Tap("CloseAdvert");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("HouseInterstitial"));
}

TEST_F(HouseAdverts, AScreenLeftThroughAnAdvertTakesNoTapUnderItOrInTheFadeAfterIt)
{
    player.Set("CURRENT_LEVEL_PLAY_1", Json(2));
    // Leaves by `exit`, whose advert needs the click cooldown over, and tries `below` while the advert is up and
    // again in the first frame after it has closed.
    const auto leave = [&](const std::string& exit, const std::string& below) {
        SCOPED_TRACE(exit + " over " + below);
        player.Wait(21);
        const Vec2 at = player.Find(below).Center();
        player.Tap(exit);
        player.UntilShown("HouseInterstitial", 2);
        EXPECT_FALSE(player.Try("tap \"" + below + "\"")["ok"].AsBool());
        player.Tap("CloseAdvert");
        EXPECT_FALSE(player.Try("tap \"" + below + "\"")["ok"].AsBool());
        // And by a real pointer, which the driver does not refuse.
        player.Tap(at);
        player.UntilScene("HomeScene", 5);
        player.Wait(1);
        EXPECT_FALSE(player.Sees("HouseRewarded")) << "a tap on the way out asked for an advert";
    };

    OpenFirstLevel();
    // With no hints left, the hint button would ask for a rewarded advert.
    leave("homeBtn", "hintBtn");

    player.Tap("helpStory");
    player.UntilScene("StoryGamePlay");
    player.UntilShown("skipTextBtn");
    for (int tap = 0; tap < 20 && player.Sees("skipTextBtn"); ++tap) {
        player.Tap("skipTextBtn");
        player.Wait(0.3);
    }
    player.UntilShown("Step 0");
    leave("backToHomeBtn", "Step 0");
    EXPECT_EQ(player.Pref("Datas/ChapterDataSave1"), Json()) << "a step was paid for on the way home";
    EXPECT_EQ(player.Pref("Datas/ChapterDataSave2"), Json());
}

TEST_F(HouseAdverts, ABannerLiesOnItsStripAndTheScreenStopsAboveIt)
{
    const auto expectTheStrip = [&](std::string_view area) {
        SCOPED_TRACE(area);
        const Rect banner = player.Find("HouseBanner").rect;
        EXPECT_TRUE(player.Find("BannerStrip").rect == banner);
        EXPECT_NEAR(player.Find(area).rect.Max().y, banner.y, 0.5f);
    };
    player.UntilShown("HouseBanner", 5);
    expectTheStrip("homeCanvas/Screen");
    OpenFirstLevel();
    expectTheStrip("Canvas/Screen");
}

TEST_F(HouseAdverts, TheSettingsNativeAdvertLeadsToTheModeItShowsFromTheHomeScreenOrALevel)
{
    const std::map<std::string, std::string> pageOf{
        {"Picture levels", "PicturesPage"}, {"Jigsaws", "JigsawPage"}, {"The story", "StoryPage"}};
    const auto openTheAdvert = [&] {
        player.Tap("settingBtn");
        // Past the popup's opening and the panel's next load.
        player.Wait(1);
        player.UntilShown("Ad_Calltoaction", 5);
        const auto title = player.TextOf("Ad_Title");
        player.Tap("Ad_Calltoaction");
        return title;
    };
    std::set<std::string> shown;
    for (int round = 0; round < 3; ++round) {
        const auto title = openTheAdvert();
        SCOPED_TRACE(title);
        player.Wait(0.6);
        EXPECT_FALSE(player.Sees("SettingsBox"));
        ASSERT_TRUE(pageOf.contains(title));
        EXPECT_TRUE(player.Sees(pageOf.at(title)));
        shown.insert(title);
        // The next card comes with the panel's next load.
        player.Wait(21);
    }
    EXPECT_GE(shown.size(), 2U);

    // In a level it asks first, and staying leaves the level as it was.
    player.Tap("Tab 1");
    OpenFirstLevel();
    openTheAdvert();
    player.UntilShown("ConfirmBox");
    player.Wait(0.6);
    player.Tap("noBtn");
    player.Wait(1);
    EXPECT_EQ(player.Scene(), "GamePlay");
    EXPECT_FALSE(player.Sees("ConfirmBox"));
    player.Tap("SettingsBox/mainPanel/homeBtn");
    player.Wait(0.6);
    const auto title = openTheAdvert();
    player.UntilShown("ConfirmBox");
    player.Wait(0.6);
    player.Tap("yesBtn");
    player.UntilScene("HomeScene");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees(pageOf.at(title))) << title;
}

/// The service host, with an operator's remote configuration that holds that update rule.
struct HostWithRule {
    explicit HostWithRule(const std::string& rule)
    {
        const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
        EXPECT_TRUE(Files::Write(data.path / "remote-config.json", R"({"force_update_config":)" + rule + "}"));
        host.emplace(HostOptions{.dataFolder = data.path, .assetFolder = assets});
    }

    TemporaryFolder data;
    std::optional<ServiceHost> host;
};

TEST(ForcedUpdate, TheForcedPromptCannotBeClosedAndTheOptionalOneCan)
{
    for (const bool forced : {true, false}) {
        SCOPED_TRACE(forced ? "forced" : "optional");
        const HostWithRule served(forced ? R"({"isOn":true,"target_version_and":2025052002,"countrys":["ALL"]})"
                                         : R"({"isOn":true,"min_version_and":2025052002,"countrys":["US"]})");
        Player player({"--server", served.host->Url()});
        player.UntilHome();
        player.Tap("Level 1");
        player.UntilShown("ForceUpdateBox", 5);
        player.Wait(0.6);
        EXPECT_EQ(player.Sees("noThanksBtn"), !forced);
        if (forced) {
            EXPECT_TRUE(player.SeesText("You need to update the lastest version to play."));
            player.Key("escape");
            player.Tap("forceUpdateBtn");
            player.Wait(0.6);
            EXPECT_TRUE(player.Sees("ForceUpdateBox"));
        } else {
            player.Tap("noThanksBtn");
            player.Wait(0.6);
            EXPECT_FALSE(player.Sees("ForceUpdateBox"));
        }
    }
}

TEST(ForcedUpdate, ComesWhenAPictureOfTheStoryStartsToo)
{
    const HostWithRule served(R"({"isOn":true,"target_version_and":2025052002,"countrys":["ALL"]})");
    Player player({"--server", served.host->Url()});
    // The camp is mended and the fire paid for, so that its picture opens at once.
    player.Set("Datas/ChapterDataSave1", Json("0_2,1_1,"));
    player.UntilHome();
    player.Tap("helpStory");
    player.UntilScene("StoryGamePlay");
    player.Wait(1);
    for (int tap = 0; tap < 20 && player.Sees("skipTextBtn"); ++tap) {
        player.Tap("skipTextBtn");
        player.Wait(0.3);
    }
    player.Tap("Step 1");
    player.UntilShown("GoalsPost 0");
    player.UntilShown("ForceUpdateBox", 5);
}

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
