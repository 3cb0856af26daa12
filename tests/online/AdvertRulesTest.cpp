/*
 * Checks when adverts may show and what their callers are told. Each test makes an advert ready on
 * a scripted network, asks the controller for it and then lets the network close it, fail it or
 * grant a reward. The callbacks for reward, not loaded and close are counted, since each request
 * has to end in the right ones. Game time matters as well: it stands still under an interstitial,
 * while countdowns and banner timers are checked just before and just after their limits.
 */
#include "engine/Time.h"
#include "online/AdvertFixture.h"
#include "platform/Preferences.h"

namespace velmora {
namespace {

// The reward depends on what the network has reported by the time the advert closes. A report
// before the close grants once; one that comes after it grants nothing, even though the controller
// is still settling. The close is passed on once in each case.
TEST_F(AdvertRules, ARewardedAdvertGrantsOnlyAnEarnedRewardAndClosesOnce)
{
    struct Case {
        const char* what;
        bool earnBeforeClose;
        bool earnAfterClose;
        int rewards;
    };
    for (const Case& c : {Case{"earned", true, false, 1}, Case{"left early", false, false, 0},
                          Case{"reported after the close", false, true, 0}}) {
        SCOPED_TRACE(c.what);
        rewards = closes = notLoaded = 0;
        mediation->Loaded(AdFormat::Rewarded);
        EXPECT_TRUE(
            ads->ShowVideoReward(Counting(rewards), Counting(notLoaded), Counting(closes), ActionWatchVideo::Hint, 3));
        EXPECT_TRUE(ads->isShowingAds);
        if (c.earnBeforeClose) {
            mediation->Rewards();
        }
        mediation->Closes(AdFormat::Rewarded);
        if (c.earnAfterClose) {
            mediation->Rewards();
        }
        RunSeconds(1.1);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(notLoaded, 0);
        EXPECT_FALSE(ads->isShowingAds);
    }
    EXPECT_EQ(analytics->Count("ads_reward_show"), 3);
}

// With no rewarded advert ready, a loaded interstitial takes its place. It has no reward report of
// its own, so closing it is what grants the reward, and until then game time is stopped.
TEST_F(AdvertRules, AnInterstitialInPlaceOfARewardedAdvertGrantsAtItsCloseAndClosesOnce)
{
    mediation->Loaded(AdFormat::Interstitial);
    EXPECT_TRUE(
        ads->ShowVideoReward(Counting(rewards), Counting(notLoaded), Counting(closes), ActionWatchVideo::Hint, 3));
    EXPECT_EQ(mediation->ShowsOf(AdFormat::Interstitial), 1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(rewards, 0);

    CloseInterstitial();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Time::Scale(), 1);
    // Sent twice, as the game always has: once as an interstitial, once for the placement.
    EXPECT_EQ(analytics->Count("ad_inter_show"), 2);
}

TEST_F(AdvertRules, AFailedDisplayTellsTheCallerAndLeavesNoRewardForALaterAdvert)
{
    struct Case {
        const char* what;
        AdFormat ready;
    };
    mediation->failDisplay = true;
    for (const Case& c :
         {Case{"rewarded", AdFormat::Rewarded}, Case{"interstitial for a reward", AdFormat::Interstitial}}) {
        SCOPED_TRACE(c.what);
        // Leaves only the format under test ready, so that the controller can't turn to the other
        // one.
        mediation->ready.clear();
        mediation->Loaded(c.ready);
        EXPECT_FALSE(
            ads->ShowVideoReward(Counting(rewards), Counting(notLoaded), Counting(closes), ActionWatchVideo::Hint, 3));
        EXPECT_FALSE(ads->isShowingAds);
        EXPECT_EQ(Time::Scale(), 1);
    }
    // One call for each failed request. A display that fails counts as not loaded, and its close
    // is not called.
    EXPECT_EQ(notLoaded, 2);
    EXPECT_EQ(closes, 0);

    // A plain interstitial that fails hands its close back.
    mediation->Loaded(AdFormat::Interstitial);
    ads->ShowInterstitialClick(true, "play_click", Counting(closes), nullptr, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads->isShowingAds);

    // Nothing of the failed requests is left to grant.
    mediation->failDisplay = false;
    mediation->Loaded(AdFormat::Interstitial);
    ads->ShowInterstitialClick(true, "play_click", Counting(closes), nullptr, 0);
    CloseInterstitial();
    // This interstitial closes properly, yet grants nothing, because the reward callback of the
    // failed request was dropped with it.
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 2);
}

TEST_F(AdvertRules, TheAdvertBreakShowsTheInterstitialAfterItsNoticeOrClosesWhenItsSceneGoes)
{
    // Level 2, five pieces and a count of 91 seconds together meet the rules for an interstitial
    // during play, so only the notice stands before it.
    Prefs().SetInt(LevelUnlockKey, 2);
    int& pieces = PictureLevel().countPicesShowInter;
    pieces = 5;
    mediation->Loaded(AdFormat::Interstitial);

    ads->countdownAds = 91;
    ads->ShowInterstitial(false, "in_game", Counting(closes), nullptr, nullptr, true);
    EXPECT_TRUE(ads->isShowingAds);
    // Stands for a scene change that takes the notice away. The request then ends with its close
    // and without an interstitial.
    Find("AdBreakBox").DestroyNow();
    RunFrames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads->isShowingAds);
    EXPECT_EQ(mediation->ShowsOf(AdFormat::Interstitial), 0);

    ads->countdownAds = 91;
    ads->ShowInterstitial(false, "in_game", Counting(closes), nullptr, nullptr, true);
    // The notice stays up for more than half a second, and the interstitial follows before 0.8
    // seconds are over.
    RunSeconds(0.5);
    EXPECT_EQ(mediation->ShowsOf(AdFormat::Interstitial), 0);
    RunSeconds(0.3);
    ASSERT_EQ(mediation->ShowsOf(AdFormat::Interstitial), 1);
    // Showing the interstitial starts the count of pieces again from 0.
    EXPECT_EQ(pieces, 0);
    // Game time stands still under the interstitial.
    RunSeconds(5);
    // The count of seconds was set back to 0 and would have reached 5 if game time had been
    // running.
    EXPECT_EQ(ads->countdownAds, 0);
    CloseInterstitial();
    EXPECT_EQ(closes, 2);
}

TEST_F(AdvertRules, ALoadFailureLeavesTheAdvertOnScreenAloneAndAGoneCallerIsNotCalled)
{
    mediation->Loaded(AdFormat::Interstitial);
    ads->ShowInterstitialClick(true, "replay_click", Counting(closes), nullptr, 0);
    // This failure concerns the next advert. Taking it for the one on screen would call the close
    // too early.
    mediation->FailsToLoad(AdFormat::Interstitial);
    EXPECT_EQ(closes, 0);
    CloseInterstitial();
    EXPECT_EQ(closes, 1);

    // Nor does it touch a rewarded advert on screen.
    mediation->Loaded(AdFormat::Rewarded);
    ads->ShowVideoReward(Counting(rewards), Counting(notLoaded), Counting(closes), ActionWatchVideo::Shuffe, 2);
    mediation->FailsToLoad(AdFormat::Interstitial);
    mediation->Rewards();
    mediation->Closes(AdFormat::Rewarded);
    RunSeconds(1.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(notLoaded, 0);
    EXPECT_EQ(closes, 2);

    mediation->Loaded(AdFormat::Interstitial);
    ads->ShowInterstitialClick(true, "replay_click", Counting(closes), nullptr, 0);
    // The close belongs to this object. The advert itself still closes as usual, but nobody is
    // told.
    caller->DestroyNow();
    RunFrames(1);
    CloseInterstitial();
    EXPECT_EQ(closes, 2) << "the gone caller's close did not run";
}

// A click needs level 2 and a wait whose limit lies between 19 and 21 seconds, unless it asks for
// the advert immediately, which skips both. During play the limit lies between 89 and 91 seconds,
// and 5 pieces are needed as well. A refused request calls its close straight away, so the caller
// can always go on.
TEST_F(AdvertRules, InterstitialsKeepToTheirLevelTimeAndPieceRules)
{
    struct Case {
        const char* what;
        bool inPlay;
        int levelUnlock;
        float seconds;
        int pieces;
        bool immediately;
        bool shown;
    };
    int& pieces = PictureLevel().countPicesShowInter;
    const Case cases[] = {
        {"click", false, 2, 21, 0, false, true},
        {"click on level 1", false, 1, 21, 0, false, false},
        {"click too soon", false, 2, 19, 0, false, false},
        {"click at once", false, 1, 0, 0, true, true},
        {"in play", true, 2, 91, 5, false, true},
        {"in play on level 1", true, 1, 91, 5, false, false},
        {"in play too soon", true, 2, 89, 5, false, false},
        {"in play, too few pieces", true, 2, 91, 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().SetInt(LevelUnlockKey, c.levelUnlock);
        // An advert is ready in each case, so a refusal can only come from the rules.
        mediation->Loaded(AdFormat::Interstitial);
        const int before = mediation->ShowsOf(AdFormat::Interstitial);
        closes = 0;
        // Clicks and play keep separate counts of seconds; both are set, whichever one the case
        // reads.
        ads->countdownAds = ads->countdownAdsclick = c.seconds;
        pieces = c.pieces;
        if (c.inPlay) {
            ads->ShowInterstitial(false, "in_game", Counting(closes), nullptr, nullptr, false);
        } else {
            ads->ShowInterstitialClick(c.immediately, "play_click", Counting(closes), nullptr, 0);
        }
        EXPECT_EQ(mediation->ShowsOf(AdFormat::Interstitial) - before, c.shown ? 1 : 0);
        EXPECT_EQ(closes, c.shown ? 0 : 1);
        if (c.shown) {
            CloseInterstitial();
            EXPECT_EQ(closes, 1);
        }
    }
}

// The second network's banner shows first, and the mediation's has to wait although it is loaded.
// The collapsible banner replaces the one on screen, and when its time is up the mediation's
// banner gets its turn.
TEST_F(AdvertRules, OneBannerShowsAtATimeAndTheCollapsibleOneForThirtySeconds)
{
    ads->LoadBannerNimbra();
    second->Loaded(AdFormat::Banner);
    EXPECT_EQ(second->banners, std::set{AdFormat::Banner});
    // The mediation banner waits for the next change.
    mediation->Loaded(AdFormat::Banner);
    EXPECT_TRUE(mediation->banners.empty());

    ads->ShowBannerCollapse();
    EXPECT_EQ(second->banners, std::set{AdFormat::Banner}) << "not loaded yet";
    second->Loaded(AdFormat::CollapsibleBanner);
    // The request made before loading is not remembered, so it has to be made again.
    ads->ShowBannerCollapse();
    EXPECT_EQ(second->banners, std::set{AdFormat::CollapsibleBanner});
    EXPECT_TRUE(mediation->banners.empty());

    const int loads = second->LoadsOf(AdFormat::CollapsibleBanner);
    RunSeconds(29);
    EXPECT_TRUE(ads->IsShowingCollapse());
    // 30.5 seconds have passed in all. The collapsible banner is gone and the next one has been
    // asked for.
    RunSeconds(1.5);
    EXPECT_FALSE(ads->IsShowingCollapse());
    EXPECT_TRUE(second->banners.empty());
    EXPECT_EQ(mediation->banners, std::set{AdFormat::Banner});
    EXPECT_EQ(second->LoadsOf(AdFormat::CollapsibleBanner), loads + 1);
}

// The first retry comes between 44.5 and 45.5 seconds after the failure. The next falls 75 seconds
// after that one, at about 120: there is none yet at 119, and it has been made by 120.5.
TEST_F(AdvertRules, AFailedCollapsibleBannerIsTriedAgainAfter45SecondsAndThenEvery75)
{
    const int loads = second->LoadsOf(AdFormat::CollapsibleBanner);
    second->FailsToLoad(AdFormat::CollapsibleBanner);
    RunSeconds(44.5);
    EXPECT_EQ(second->LoadsOf(AdFormat::CollapsibleBanner), loads);
    RunSeconds(1);
    EXPECT_EQ(second->LoadsOf(AdFormat::CollapsibleBanner), loads + 1);
    RunSeconds(73.5);
    EXPECT_EQ(second->LoadsOf(AdFormat::CollapsibleBanner), loads + 1);
    RunSeconds(1.5);
    EXPECT_EQ(second->LoadsOf(AdFormat::CollapsibleBanner), loads + 2);
}

// The advert is loaded, so only the missing network can stop it. The caller hears of it within the
// call itself, and no offer is recorded.
TEST_F(AdvertRules, OfflineARewardedRequestIsNotLoadedAtOnce)
{
    mediation->Loaded(AdFormat::Rewarded);
    Device::Current().Controls().SetNetwork(false);
    EXPECT_FALSE(
        ads->ShowVideoReward(Counting(rewards), Counting(notLoaded), Counting(closes), ActionWatchVideo::Hint, 3));
    EXPECT_EQ(notLoaded, 1);
    EXPECT_EQ(analytics->Count("ads_reward_offer"), 0);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// A load starts the cooldown, which is over 31 seconds later. Started again by hand without a new
// load, it is much shorter: it still holds after 4 seconds and has ended by 5.5.
TEST_F(AdvertRules, TheSecondBannersCooldownFollowsItsLoadsAndNeverGoesBelowTheMinimum)
{
    ads->LoadBannerNimbra();
    second->Loaded(AdFormat::Banner);
    RunFrames(1);
    EXPECT_TRUE(ads->IsCooldownNimbraBanner());
    RunSeconds(31);
    EXPECT_FALSE(ads->IsCooldownNimbraBanner());
    ads->SetIsCooldownNimbraBanner(true);
    RunSeconds(4);
    EXPECT_TRUE(ads->IsCooldownNimbraBanner());
    RunSeconds(1.5);
    EXPECT_FALSE(ads->IsCooldownNimbraBanner());
}

} // namespace
} // namespace velmora
