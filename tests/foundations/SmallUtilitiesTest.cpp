/*
 * Covers the typed message bus, the account id, text blocks with different allocators, the level
 * sheet's rows and downloads from a scripted server. The bus and download tests collect what they
 * hear in a list, so one comparison at the end checks content, order and number together.
 */
#include "ScriptedServer.h"
#include "core/profile/UseProfile.h"
#include "foundations/bus/GameUtils.h"
#include "foundations/downloads/DownloadHelper.h"
#include "foundations/helpers/JString.h"
#include "foundations/helpers/VUtils.h"
#include "foundations/sheets/GetTypeLevel.h"
#include "online/UidUtilities.h"
#include "platform/BackgroundWork.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

struct Coins {
    int amount = 0;
};

using SmallUtilitiesTest = EngineTest;

TEST_F(SmallUtilitiesTest, MessagesReachTheirTypesHandlersUntilTheyAreRemoved)
{
    const Owner owner;
    std::vector<int> heard;
    const auto id = GameUtils::AddHandler<Coins>({owner, [&](const Coins& coins) { heard.push_back(coins.amount); }});
    const auto subscription = GameUtils::AsObservable<Coins>().Subscribe(
        {owner, [&](const Coins& coins) { heard.push_back(-coins.amount); }});
    // The handler records the amount and the subscription its negative, which tells the two apart:
    // one message gives 1, -1. The string reaches neither, and after both are removed Coins{2}
    // adds nothing.
    GameUtils::RaiseMessage(Coins{1});
    GameUtils::RaiseMessage(std::string("not coins"));
    GameUtils::RemoveHandler<Coins>(id);
    subscription->Dispose();
    GameUtils::RaiseMessage(Coins{2});
    EXPECT_THAT(heard, ElementsAre(1, -1));
}

TEST_F(SmallUtilitiesTest, TheAccountIdIsTheLinkedOneOrElseTheDevicesFollowedByAOne)
{
    EXPECT_EQ(VUtils::GetDeviceId(), device->DeviceId() + "1");
    EXPECT_EQ(VUtils::GetDeviceId(), UidUtilities::GetDeviceId() + "1") << "the login's own id has no 1";
    // A linked id takes the place of the whole value and gets no trailing 1.
    UseProfile::SetLinkedId("abc");
    EXPECT_EQ(VUtils::GetDeviceId(), "abc");
}

TEST(JString, EqualTextsAreEqualInDifferentBlocks)
{
    const JString a("Velmora ünd", Allocator::Temp);
    // Joining two strings at run time gives this text a buffer of its own, so equality has to come
    // from the characters and not from the address or the allocator.
    const JString b(std::string("Velmora ") + "ünd", Allocator::Persistent);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, JString("Velmora", Allocator::Temp));
    JString gone("x", Allocator::TempJob);
    gone.Dispose();
    EXPECT_EQ(gone.value(), "");
}

TEST(GetTypeLevel, ARowStopsAtItsFirstBadCellAndLoadsAccumulate)
{
    // Boom is read as 3, then the x stops the row: Sleep stays 0 although its own cell holds a
    // valid 4.
    const leveltypes::ScanLevel partial({{"Boom", "3"}, {"CageLevel", "x"}, {"Sleep Level", "4"}});
    EXPECT_EQ(partial.boomLevel, 3);
    EXPECT_EQ(partial.CageLevel, 0);
    EXPECT_EQ(partial.Sleep, 0);
    const leveltypes::ScanLevel whole(
        {{"Boom", "1"}, {"CageLevel", "2"}, {"Sleep Level", "3"}, {"Egg Level", "4"}, {"LockStandLevel", "5"}});
    EXPECT_EQ(whole.LockStandLevel, 5);

    GetTypeLevel tool;
    tool.lsScanLevels = {whole, partial};
    tool.Soft();
    tool.Soft();
    // Each call to Soft appends both rows again, giving 1, 3 twice. A level that was not read is
    // entered as 0, so the columns keep equal lengths.
    EXPECT_THAT(tool.lsLevelType.boomLevel, ElementsAre(1, 3, 1, 3));
    EXPECT_THAT(tool.lsLevelType.lockStandLevel, ElementsAre(5, 0, 5, 0));
}

TEST_F(SmallUtilitiesTest, ADownloadEndsWithItsBodyOrFailsWhenItStalls)
{
    ScriptedServer server;
    const Owner owner;
    std::vector<std::string> outcomes;
    // Each run adds one outcome, the body or "failed", so the list's size tells when a download
    // has ended.
    const auto run = [&] {
        StartRoutine(owner, DownloadHelper::DownloadToCache(
                                server.Url(), {owner, [&](const std::string& body) { outcomes.push_back(body); }},
                                {owner, [&] { outcomes.emplace_back("failed"); }}, 30));
    };

    run();
    server.Answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nsheet");
    ASSERT_TRUE(RunUntil([&] { return !outcomes.empty(); }, 5));

    // Nothing comes for longer than the stall check allows.
    run();
    // The connection is taken but never answered. The failure must not come 0.2 seconds before the
    // stall limit, and must come within the second after that check.
    server.Accept();
    RunSeconds(DownloadHelper::StallSeconds - 0.2);
    EXPECT_EQ(outcomes.size(), 1U);
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }, 1));

    run();
    // The answer is complete and has a body, but its status makes it a failure, so "no" is not
    // handed over.
    server.Answer("HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\nno");
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 3; }, 5));
    EXPECT_THAT(outcomes, ElementsAre("sheet", "failed", "failed"));
}

} // namespace
} // namespace velmora
