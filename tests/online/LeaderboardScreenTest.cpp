/*
 * Drives the leaderboard tab with rows handed straight to the board, so that what it shows follows
 * from the test's data and not from the players on the host. The tab is opened and its own fetch
 * given time to finish before rows are set, which keeps that answer from arriving in between. The
 * last test needs no tab: it builds one row by hand and sets a held-back picture download against
 * one that is answered.
 */
#include "OnlineTest.h"
#include "ScriptedServer.h"
#include "core/leaderboard/LeaderBoardUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/LeaderboardElementUI.h"
#include "online/SyncUtilities.h"
#include "picture/DataLevelSave.h"
#include "platform/Bitmap.h"

#include <fmt/format.h>

#include <thread>

namespace velmora {
namespace {

class LeaderboardScreen : public Online {
protected:
    /// The tab, once its own fetch has answered.
    LeaderBoardUI& Open()
    {
        StartLoggedIn();
        RunUntilScene("HomeScene");
        RunSeconds(2);
        Tap("Tab 2");
        RunSeconds(2);
        return *LeaderBoardUI::instance;
    }

    // Ranking counts from 0 and the points fall by one per row, so the rows are already in board
    // order: i = 3 gives "id3", "Player 3", 997 points and Ranking 3.
    static std::vector<LeaderboardElement> Rows(int count)
    {
        std::vector<LeaderboardElement> rows;
        for (int i = 0; i < count; ++i) {
            rows.push_back({.TallixId = "id" + std::to_string(i),
                            .DisplayName = "Player " + std::to_string(i),
                            .AvatarUrl = ServiceAddress() + "/Live/ShareResource/Avatar/3.png",
                            .Point = 1000 - i,
                            .Ranking = i});
        }
        return rows;
    }

    static std::string NameAt(const LeaderBoardUI& screen, int place)
    {
        return screen.topLeaderboard[place]->displayNameText->GetText();
    }
};

TEST_F(LeaderboardScreen, FillsThePodiumFirstAndListsTheRest)
{
    auto& screen = Open();
    EXPECT_TRUE(DataLevelSave::IsSuggestRank());

    // Two rows fill places 0 and 1. Nothing is left for place 2, whose name is blank, or for the
    // list, so the empty-list object shows.
    Board().SetLeaderboard(Rows(2));
    EXPECT_EQ(NameAt(screen, 0), "Player 0");
    EXPECT_EQ(NameAt(screen, 1), "Player 1");
    EXPECT_EQ(NameAt(screen, 2), "");
    EXPECT_EQ(screen.rankController->Count(), 0);
    EXPECT_TRUE(screen.emptyList->IsActiveSelf());

    Board().SetLeaderboard(Rows(100));
    RunFrames(2);
    EXPECT_EQ(NameAt(screen, 2), "Player 2");
    EXPECT_EQ(screen.rankController->Count(), 97);
    EXPECT_FALSE(screen.emptyList->IsActiveSelf());
    // Three of the 100 rows stand on the podium, which leaves 97. The list therefore begins at
    // index 3, whose zero-based Ranking of 3 is displayed as "4".
    const auto& first = *screen.rankController->scroller->ActiveCells().front()->Object().Get<LeaderboardElementUI>();
    EXPECT_EQ(first.rankingText->GetText(), "4");
    EXPECT_EQ(first.displayNameText->GetText(), "Player 3");
}

TEST_F(LeaderboardScreen, AnotherPlayersNameIsPlainText)
{
    auto& screen = Open();
    auto rows = Rows(1);
    rows[0].DisplayName = "<color=#ff0000>Eve</color>";
    Board().SetLeaderboard(rows);
    EXPECT_EQ(NameAt(screen, 0), "<color=#ff0000>Eve</color>");
    EXPECT_FALSE(screen.topLeaderboard[0]->displayNameText->IsRichText());
}

/// A row that has moved on to another player while the first one's avatar was on its way keeps the second's.
TEST_F(LeaderboardScreen, ARecycledRowNeverGetsThePictureOfThePlayerItShowedBefore)
{
    StartLoggedIn();
    RunUntilScene("HomeScene");
    auto& object = SceneObject::Stage().AddChild("Row");
    const auto row = object.Add<LeaderboardElementUI>();
    row->avatarImage = object.AddChild("Avatar").Add<Image>();
    row->countryFlagImage = object.AddChild("FlagFrame").AddChild("Flag").Add<Image>();

    ScriptedServer slow;
    // This download stays open because `slow` sends nothing until Answer is called, so the second
    // Init finds the row still waiting for the first player's picture.
    row->Init({.TallixId = "before", .AvatarUrl = slow.Url() + "before.png"});
    row->Init({.TallixId = "after", .AvatarUrl = ServiceAddress() + "/Live/ShareResource/Avatar/6.png"});
    ASSERT_TRUE(RunUntil([&] { return row->avatarImage->GetSprite() != SyncUtilities::DefaultSprite(); }));
    const auto shown = row->avatarImage->GetSprite();

    // A real PNG of 8 x 8 pixels at 4 bytes each, so that the late answer is a picture the row
    // could show and not one dropped as unreadable.
    const auto picture = EncodePng(Bitmap{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0x80)});
    std::thread answer(
        [&] { slow.Answer(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", picture.size(), picture)); });
    answer.join();
    // The late picture needs frames in which to arrive. Checked straight after the join, the
    // sprite would be unchanged whether or not the row ignores it.
    RunSeconds(2);
    EXPECT_EQ(row->avatarImage->GetSprite(), shown);
}

} // namespace
} // namespace velmora
