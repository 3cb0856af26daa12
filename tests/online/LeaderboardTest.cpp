/*
 * Follows the player's points between the profile, the board and the host that runs inside the
 * game. The version stored in the profile steers this: it starts as NeverPushed, becomes Unknown
 * once points have been pushed, and takes the host's number at a fetch. A fetch that brings a
 * higher number than a known one clears the points, while one that starts from Unknown keeps them.
 * Most steps are asynchronous, so the tests wait on a flag or poll the host before they check.
 */
#include "OnlineTest.h"
#include "core/profile/UseProfile.h"
#include "core/saves/SaveController.h"
#include "host/PlayerStore.h"
#include "picture/DataLevelSave.h"
#include "platform/Device.h"

#include <regex>

namespace velmora {
namespace {

using Leaderboard = Online;

// Needs no running game, since the points follow from the four arguments alone. The rows with 35
// and 34 pieces sit on either side of a step, 12 points against 10, and the EditorChoice row shows
// that 60 pieces do not lift that kind above 10.
TEST(LevelPoints, FollowTheLevelsKind)
{
    struct Case {
        int pieces;
        bool ads;
        bool vip;
        LevelType type;
        int points;
    };
    for (const auto& [pieces, ads, vip, type, points] : {
             Case{20, false, true, LevelType::Normal, 30},
             Case{40, true, false, LevelType::Normal, 15},
             Case{35, false, false, LevelType::Normal, 12},
             Case{34, false, false, LevelType::Normal, 10},
             Case{60, false, false, LevelType::EditorChoice, 10},
             Case{30, false, false, LevelType::Story, 15},
         }) {
        EXPECT_EQ(IqLeaderboard::CalculateLevelPoint(pieces, ads, vip, type), points) << pieces << " pieces";
    }
}

TEST_F(Leaderboard, NewAccountIsNamedAndItsPointsReachTheHostAtTheNextStart)
{
    StartLoggedIn();
    EXPECT_TRUE(std::regex_match(UseProfile::DisplayName(), std::regex("Player#[0-9A-F]{5}")))
        << UseProfile::DisplayName();
    EXPECT_TRUE(std::regex_match(UseProfile::AvatarUrl(),
                                 std::regex(R"(http://127\.0\.0\.1:\d+/Live/ShareResource/Avatar/[3-9]\.png)")))
        << UseProfile::AvatarUrl();
    // The login alone pushes nothing. This is the state from which Init below is expected to send
    // the points.
    EXPECT_EQ(UseProfile::IqLeaderboardVersion(), BaseLeaderboard::NeverPushed);

    // Completions stored with the catalogue's ids and one that the catalogue does not hold, such as a chapter's.
    auto& store = *GameController::Instance->saveController;
    store.SetLevelComplete(5001, true);
    // The total is worked out from the stored completions, so level 5001 has to be marked first.
    // It is worth 10 points, and that is the figure expected on the host.
    UseProfile::SetIqPoint(IqLeaderboard::CalculateAllLevelPoint());
    EXPECT_EQ(UseProfile::IqPoint(), 10);

    GameController::Instance->leaderboardController->Init();
    // Unknown, not a number, is the sign that the push was answered: the points are on the host,
    // but no fetch has yet told the game which season they belong to.
    EXPECT_TRUE(RunUntil([] { return UseProfile::IqLeaderboardVersion() == BaseLeaderboard::Unknown; }));
    EXPECT_EQ(HostsOrder(Sync().Client()), UseProfile::DisplayName() + ":10 ");
}

TEST_F(Leaderboard, FirstFetchKeepsThePlayersPointsAndRanksThemAmongOthers)
{
    StartLoggedIn();
    const auto ann = Join(*this, "ann-device-0000000000000000000001", "Ann", 70);
    const auto bob = Join(*this, "bob-device-0000000000000000000002", "Bob", 20);
    // Unknown makes the next fetch adopt the host's version without taking it for a new season.
    // With a known lower version the 40 points would be cleared.
    UseProfile::SetIqLeaderboardVersion(BaseLeaderboard::Unknown);
    UseProfile::SetIqPoint(40);

    bool fetched = false;
    Board().FetchLeaderboardData({&owner, [&] { fetched = true; }}, {&owner, [] { FAIL() << "no leaderboard"; }});
    Await(fetched);
    EXPECT_EQ(UseProfile::IqLeaderboardVersion(), 0);
    EXPECT_EQ(UseProfile::IqPoint(), 40);
    // The fetch's callback does not wait for the player's points to reach the host, so the host is
    // asked again until ":40" turns up. Only then is the whole order compared: 70, 40, 20.
    ASSERT_TRUE(RunUntil([&] { return HostsOrder(ann->client).find(":40") != std::string::npos; }));
    EXPECT_EQ(HostsOrder(ann->client), "Ann:70 " + UseProfile::DisplayName() + ":40 Bob:20 ");

    // Shown at the next fetch, with the player's own row apart.
    fetched = false;
    Board().FetchLeaderboardData({&owner, [&] { fetched = true; }}, nullptr);
    Await(fetched);
    ASSERT_TRUE(Board().Leaderboard());
    ASSERT_EQ(Board().Leaderboard()->size(), 3U);
    EXPECT_EQ((*Board().Leaderboard())[1].DisplayName, UseProfile::DisplayName());
    // Ranking is zero-based, so the second of the three players has 1.
    EXPECT_EQ((*Board().Leaderboard())[1].Ranking, 1);
    EXPECT_EQ((*Board().Leaderboard())[0].CountryCode, "US");
    ASSERT_TRUE(Board().SelfData);
    EXPECT_EQ(Board().SelfData->Point, 40);
    ASSERT_TRUE(Board().aroundSelfData);
    EXPECT_EQ(Board().aroundSelfData->size(), 2U);
}

TEST_F(Leaderboard, OnlyAHigherVersionThanTheKnownOneIsANewSeason)
{
    StartLoggedIn();
    UseProfile::SetIqLeaderboardVersion(0);
    UseProfile::SetIqPoint(25);
    bool done = false;
    // Puts 25 points on the host under version 0, so that the season started below has something
    // to clear on both sides.
    Board().SyncPointWithServer({&owner, [&] { done = true; }}, nullptr, false);
    Await(done);

    // Opens the store in the host's own folder and starts the season there, behind the game's
    // back. The game learns of it only from the next fetch, where version 1 is higher than the
    // stored 0.
    host::PlayerStore(Device::Current().DataFolder() / "host").StartSeason(IqLeaderboard::Statistic);
    done = false;
    Board().FetchLeaderboardData({&owner, [&] { done = true; }}, nullptr);
    Await(done);
    EXPECT_EQ(UseProfile::IqLeaderboardVersion(), 1);
    EXPECT_EQ(UseProfile::IqPoint(), 0);
    EXPECT_FALSE(Board().SelfData);
    EXPECT_TRUE(Board().Leaderboard()->empty());

    // A win in the new season counts every completed level again.
    GameController::Instance->saveController->SetLevelComplete(5001, true);
    // The win is worth 15 by itself, as in the table of level points, but the total is recounted
    // from the completed levels and not raised by 15. Level 5001 is the one marked complete, so
    // LocalPoint and the host both end at 10.
    Board().CalculatePointOnWin(30, false, false, LevelType::Story);
    EXPECT_EQ(DataLevelSave::PointLevel, 15);
    EXPECT_EQ(DataLevelSave::LocalPoint, 10);
    EXPECT_TRUE(RunUntil([&] { return HostsOrder(Sync().Client()) == UseProfile::DisplayName() + ":10 "; }));
}

TEST_F(Leaderboard, OfflineTheFetchAndThePushFailAtOnce)
{
    StartLoggedIn();
    Device::Current().Controls().SetNetwork(false);
    bool failed = false;
    Board().FetchLeaderboardData(nullptr, {&owner, [&] { failed = true; }});
    // Checked without running a frame: offline, the failure callback is called before
    // FetchLeaderboardData returns. The push below is held to the same.
    EXPECT_TRUE(failed);

    BackendError error;
    Sync().UpdateLeaderboardPoint(nullptr, {&owner, [&](const BackendError& given) { error = given; }}, {});
    EXPECT_EQ(error.code, BackendError::ConnectionError);
    EXPECT_EQ(error.message, "No network");
}

TEST_F(Leaderboard, RenameReachesTheHostAndThePlayersOwnRows)
{
    StartLoggedIn();
    // The loading screen renames no rows.
    RunUntilScene("HomeScene");
    UseProfile::SetIqLeaderboardVersion(0);
    UseProfile::SetIqPoint(5);
    bool done = false;
    Board().SyncPointWithServer({&owner, [&] { done = true; }}, nullptr, true);
    Await(done);
    done = false;
    // The rename can only be seen in rows that are already loaded, so the player is put on the
    // board and fetched first. No fetch follows the rename, which means the new name in SelfData
    // and in the list was written there locally.
    Board().FetchLeaderboardData({&owner, [&] { done = true; }}, nullptr);
    Await(done);
    ASSERT_TRUE(Board().SelfData);

    done = false;
    // The tags are part of the name and have to come through the profile, the rows and the host
    // unchanged.
    Sync().SaveName("<b>Wren</b>", {&owner, [&] { done = true; }}, {&owner, [] { FAIL() << "rename failed"; }});
    Await(done);
    EXPECT_EQ(UseProfile::DisplayName(), "<b>Wren</b>");
    EXPECT_EQ(Board().SelfData->DisplayName, "<b>Wren</b>");
    EXPECT_EQ((*Board().Leaderboard())[0].DisplayName, "<b>Wren</b>");
    EXPECT_EQ(HostsOrder(Sync().Client()), "<b>Wren</b>:5 ");

    // Logged out, nothing is sent: the failure comes once the login has answered.
    Sync().SetClient(std::make_unique<HttpBackendClient>(ServiceAddress()));
    bool failed = false;
    Sync().SaveName("Robin", {&owner, [] { FAIL() << "sent while logged out"; }}, {&owner, [&] { failed = true; }});
    // Unlike the offline case, this failure is not immediate. The flag is still false when
    // SaveName returns and is set some frames later, and the old name stays.
    EXPECT_FALSE(failed);
    Await(failed);
    EXPECT_EQ(UseProfile::DisplayName(), "<b>Wren</b>");
}

} // namespace
} // namespace velmora
