/*
 * Drives the app-open advert and the small native advert panel against a scripted advert source
 * that the fixture exposes as second. The tests make that source load, fail or close an advert by
 * hand, move frames, seconds or the device clock, and then compare how many loads and shows it has
 * counted. The counts add up within a test, so an expectation depends on the steps before it.
 * AppOpen and NativePanel are two names for one fixture.
 */
#include "core/profile/UseProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/AdvertFixture.h"
#include "online/AppOpenAdManager.h"
#include "online/Native_Small_Static_Ad_Format.h"
#include "platform/Preferences.h"

namespace velmora {
namespace {

using AppOpen = AdvertRules;

TEST_F(AppOpen, AtStartUpTheFirstLoadedAdvertShowsOnceAndIsNeverOfferedAgain)
{
    EXPECT_EQ(second->LoadsOf(AdFormat::AppOpen), 1);
    second->Loaded(AdFormat::AppOpen);
    RunFrames(1);
    ASSERT_EQ(second->ShowsOf(AdFormat::AppOpen), 1) << "the start-up routine shows it";
    EXPECT_FALSE(UseProfile::NewUser()) << "the first attempt clears the new-player mark";

    // Used up: a later attempt loads a new one instead of showing the same one again.
    const int loads = second->LoadsOf(AdFormat::AppOpen);
    // Checked against a count read just before this call, so it makes no difference whether the
    // first show had already started another load.
    AppOpenAdManager::Instance().ShowAdIfAvailable(true);
    EXPECT_EQ(second->ShowsOf(AdFormat::AppOpen), 1);
    EXPECT_EQ(second->LoadsOf(AdFormat::AppOpen), loads + 1);
}

TEST_F(AppOpen, OnlyAReturnFromTheBackgroundAfterTheCooldownAsksForOne)
{
    UseProfile::SetNewUser(false);
    second->Loaded(AdFormat::AppOpen);
    RunFrames(1);
    second->Closes(AdFormat::AppOpen);
    second->Loaded(AdFormat::AppOpen);
    auto& controls = Device::Current().Controls();

    struct Step {
        const char* what;
        double wait;
        bool background;
        int shows;
    };
    // The rows share one running clock. The first return comes 10 s after the advert closed and
    // shows nothing. The focus change comes at about 50 s, past the cooldown, and still shows
    // nothing. The last row needs no wait of its own, because the cooldown is already over.
    const Step steps[] = {
        {"within 30 s of the last advert", 10, true, 1},
        {"a change of focus", 40, false, 1},
        {"back from the background", 0, true, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        RunSeconds(step.wait);
        if (step.background) {
            controls.SetBackground(true);
            // The game has to run a frame while in the background, or it could miss the change
            // altogether.
            RunFrames(1);
            controls.SetBackground(false);
        } else {
            controls.SetFocus(false);
            RunFrames(1);
            controls.SetFocus(true);
        }
        RunFrames(2);
        EXPECT_EQ(second->ShowsOf(AdFormat::AppOpen), step.shows);
    }
}

TEST_F(AppOpen, AnAdvertOlderThanFourHoursIsReplacedByANewLoad)
{
    second->Loaded(AdFormat::AppOpen);
    RunFrames(1);
    ASSERT_EQ(second->ShowsOf(AdFormat::AppOpen), 1);
    second->Closes(AdFormat::AppOpen);

    second->Loaded(AdFormat::AppOpen);
    // The limit is inclusive: at exactly 4 * 3600 = 14400 s the advert is too old, while the 14340
    // s used further down still lets it show.
    Device::Current().Controls().AdvanceClock(4 * 3600);
    const int loads = second->LoadsOf(AdFormat::AppOpen);
    AppOpenAdManager::Instance().ShowAdIfAvailable(true);
    EXPECT_EQ(second->ShowsOf(AdFormat::AppOpen), 1);
    EXPECT_EQ(second->LoadsOf(AdFormat::AppOpen), loads + 1);

    // This answers the load that replaced the expired advert, and the age is counted from here.
    second->Loaded(AdFormat::AppOpen);
    Device::Current().Controls().AdvanceClock(3 * 3600 + 59 * 60);
    AppOpenAdManager::Instance().ShowAdIfAvailable(true);
    EXPECT_EQ(second->ShowsOf(AdFormat::AppOpen), 2);
}

using NativePanel = AdvertRules;

TEST_F(NativePanel, AFailedLoadWaitsFiveSecondsAndALoadedOneTakesThePromotionsPlaceForTwentySecondsOfShowing)
{
    const auto panel = BuildNativePanel(Stage());
    panel->Object().Wake();
    RunFrames(1);
    ASSERT_EQ(second->LoadsOf(AdFormat::Native), 1);
    EXPECT_TRUE(panel->goButton->Object().IsActive());

    second->FailsToLoad(AdFormat::Native);
    // The two waits bracket the retry: nothing at 4.8 s, a second load by 5.2 s.
    RunSeconds(4.8);
    EXPECT_EQ(second->LoadsOf(AdFormat::Native), 1);
    RunSeconds(0.4);
    EXPECT_EQ(second->LoadsOf(AdFormat::Native), 2);

    second->Loaded(AdFormat::Native);
    EXPECT_TRUE(panel->mainPanel->IsActive());
    EXPECT_FALSE(panel->goButton->Object().IsActive());
    EXPECT_EQ(panel->Ad_Title->GetText(), "Native");
    EXPECT_FALSE(panel->callToActionButton->Object().IsActive()) << "an advert that leads nowhere in the game";
    RunSeconds(20.2);
    EXPECT_EQ(second->LoadsOf(AdFormat::Native), 3) << "reloaded every 20 s";

    // Hidden, it asks for nothing; shown again, it waits out the rest of the 20 s, or asks at once when they are over.
    second->Loaded(AdFormat::Native);
    // Time spent hidden counts towards the interval: 12 s hidden and 7.8 s shown make 19.8 s, and
    // the next 0.4 s passes 20.
    panel->Object().SetActive(false);
    RunSeconds(12);
    panel->Object().SetActive(true);
    RunSeconds(7.8);
    EXPECT_EQ(second->LoadsOf(AdFormat::Native), 3);
    RunSeconds(0.4);
    EXPECT_EQ(second->LoadsOf(AdFormat::Native), 4);
    second->Loaded(AdFormat::Native);
    panel->Object().SetActive(false);
    RunSeconds(25);
    EXPECT_EQ(second->LoadsOf(AdFormat::Native), 4);
    // After 25 s hidden the interval is over, so activation itself must ask; no frame runs before
    // the check.
    panel->Object().SetActive(true);
    EXPECT_EQ(second->LoadsOf(AdFormat::Native), 5);
}

} // namespace
} // namespace velmora
