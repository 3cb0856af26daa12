/*
 * Loads, shows and hides house adverts on a test stage and checks what the network reports. The
 * fixture subscribes to the network's signals and writes each one as a short text into one shared
 * list, so a test can compare the events as well as their order. Tests run frames or seconds
 * between their calls, since loading and showing take effect over time.
 */
#include "services/adverts/HouseAdverts.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Theme.h"
#include "support/EngineTest.h"

#include <vector>

namespace velmora {
namespace {

class HouseNetwork : public EngineTest {
protected:
    HouseNetwork()
    {
        network.On().loaded.Add(&Stage(), [this](AdFormat format) { heard.push_back("loaded " + Name(format)); });
        network.On().loadFailed.Add(&Stage(),
                                    [this](AdFormat format, int) { heard.push_back("failed " + Name(format)); });
        network.On().hidden.Add(&Stage(), [this](AdFormat format) { heard.push_back("hidden " + Name(format)); });
        network.On().rewardEarned.Add(&Stage(), [this] { heard.push_back("reward"); });
    }

    // The enumerator's number stands for the format in the expected texts: 2 is the interstitial,
    // 3 the rewarded advert, 4 the app-open one. Reordering the enumeration breaks them.
    static std::string Name(AdFormat format) { return std::to_string(static_cast<int>(format)); }

    HouseAdverts network{"Test", {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}};
    std::vector<std::string> heard;
};

TEST_F(HouseNetwork, LoadsOnlyOnlineAndOnlyWhatItServes)
{
    Device::Current().Controls().SetNetwork(false);
    network.Load(AdFormat::Interstitial, "unit");
    RunSeconds(1);
    Device::Current().Controls().SetNetwork(true);
    network.Load(AdFormat::Interstitial, "unit");
    // The network's list lacks this format, so the request fails although the device is online.
    // The earlier offline request is not retried: the single "loaded 2" answers the second call.
    network.Load(AdFormat::AppOpen, "unit");
    RunSeconds(0.4);
    EXPECT_FALSE(network.IsReady(AdFormat::Interstitial)) << "loading takes a moment";
    RunSeconds(0.4);
    EXPECT_TRUE(network.IsReady(AdFormat::Interstitial));
    EXPECT_EQ(heard, (std::vector<std::string>{"failed 2", "loaded 2", "failed 4"}));
}

TEST_F(HouseNetwork, ARewardedAdvertLeftEarlyEarnsNothingAndOneWatchedToTheEndEarnsOnce)
{
    for (const double watched : {3.0, 5.5}) {
        heard.clear();
        network.Load(AdFormat::Rewarded, "unit");
        RunSeconds(1);
        network.Show(AdFormat::Rewarded, "Hint");
        RunFrames(2);
        RunSeconds(watched);
        Tap(Find("CloseAdvert"));
        RunFrames(2);
        // The expectation follows the constant: were RewardSeconds raised to 5.5 or more, both
        // passes would expect no reward and the second would lose its point.
        const bool earned = watched > HouseAdverts::RewardSeconds;
        EXPECT_EQ(heard, earned ? (std::vector<std::string>{"loaded 3", "reward", "hidden 3"})
                                : (std::vector<std::string>{"loaded 3", "hidden 3"}))
            << watched;
        EXPECT_FALSE(Stage().Find("CloseAdvert") && Stage().Find("CloseAdvert")->IsActive());
    }
}

TEST_F(HouseNetwork, ABannerLiesInTheStripThatTheScreensKeepFree)
{
    // Shown before it is loaded: the wish is kept, and the banner appears once the load ends.
    network.Show(AdFormat::Banner, "banner");
    network.Load(AdFormat::Banner, "unit");
    RunSeconds(1);
    const auto banner = Stage().Find("HouseBanner");
    ASSERT_TRUE(banner);
    const Rect rect = banner->ScreenRect();
    EXPECT_NEAR(rect.y, 0, 0.5);
    EXPECT_NEAR(rect.height, theme::BannerHeight, 0.5);
    network.Hide(AdFormat::Banner);
    RunFrames(1);
    EXPECT_FALSE(Stage().Find("HouseBanner"));
}

TEST_F(HouseNetwork, ABannerOfAnyNetworkStaysBeneathAFullScreenAdvert)
{
    // The game runs two networks at once; each lays its adverts out on its own layers.
    HouseAdverts other{"Other", {AdFormat::Banner}};
    int clicks = 0;
    for (auto* each : {&network, &other}) {
        each->On().clicked.Add(&Stage(), [&clicks](AdFormat) { ++clicks; });
    }
    network.Load(AdFormat::Interstitial, "unit");
    RunSeconds(1);
    for (auto* banners : {&network, &other}) {
        network.Show(AdFormat::Interstitial, "win");
        RunFrames(2);
        // The banner comes up after the full-screen advert, so it has to stay beneath by its
        // layer, not by having been there first.
        banners->Show(AdFormat::Banner, "banner");
        banners->Load(AdFormat::Banner, "unit");
        RunSeconds(1);
        ASSERT_TRUE(Stage().Find("HouseBanner"));
        clicks = 0;
        Tap(Find("HouseBanner"));
        RunFrames(2);
        EXPECT_EQ(clicks, 0) << "the full-screen advert's backdrop takes the tap";
        Tap(Find("CloseAdvert"));
        RunFrames(2);
        // The same tap now counts, which proves that the first was blocked and did not merely miss
        // the banner.
        Tap(Find("HouseBanner"));
        RunFrames(2);
        EXPECT_EQ(clicks, 1);
        banners->Hide(AdFormat::Banner);
        network.Load(AdFormat::Interstitial, "unit");
        RunSeconds(1);
    }
}

} // namespace
} // namespace velmora
