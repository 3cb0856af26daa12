/*
 * Checks the rules behind several home widgets without loading a scene: when a gift is offered,
 * how event data is kept, how a quest hint is worded and how days are counted. The date and
 * wording rules are static functions given their inputs directly, so no clock is involved. The
 * event data tests need a device for its preferences, and they drop the cached document around
 * each test because it is shared state.
 */
#include "core/christmas/NoelStoryBtnControl.h"
#include "core/events/VelmoraEventData.h"
#include "core/home/PopupDailyReward.h"
#include "core/quests/DailyQuestUI.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(DailyGift, IsOfferedOnAnyLaterCalendarDay)
{
    // Claimed one minute before midnight, so that two minutes later is already another calendar
    // day. The rule compares dates and not elapsed hours, and a clock set back to an earlier time
    // or day offers nothing.
    const DateTime claim(2026, 3, 5, 23, 59, 0);
    struct Case {
        DateTime now;
        bool offered;
    };
    for (const auto& [now, offered] : {Case{claim.AddDays(1.0 / 24 / 60 * 2), true}, // 00:01 the next day
                                       Case{DateTime(2026, 3, 5, 0, 0, 1), false},   // earlier that day
                                       Case{DateTime(2026, 3, 4, 12, 0, 0), false},  // the day before
                                       Case{DateTime(2026, 3, 9, 8, 0, 0), true}}) {
        EXPECT_EQ(PopupDailyReward::IsOffered(now, claim), offered) << now.ToStoredText();
    }
    EXPECT_TRUE(PopupDailyReward::IsOffered(claim, DateTime::MinValue()));
}

class EventData : public testing::Test {
protected:
    // As a member, the device exists before SetUp runs and outlives TearDown, so preferences are
    // available throughout.
    std::unique_ptr<Device> device = Device::Create(DeviceOptions::ForTests());
    void SetUp() override { VelmoraEventData::Forget(); }
    void TearDown() override { VelmoraEventData::Forget(); }
};

TEST_F(EventData, ANewDocumentIsWrittenOnlyWhenFlushedAndReadsBack)
{
    auto& data = VelmoraEventData::Get();
    EXPECT_EQ(data.PigBank_MaxCoin, 1000);
    EXPECT_EQ(data.PigBank_CurrentCoin, 0);
    EXPECT_EQ(data.jigsawEvent_currentPieceUnlockIndex, 0);
    // Get fills in the defaults in memory only; the key appears in the preferences once FlushData
    // is called.
    EXPECT_FALSE(Prefs().HasKey(VelmoraEventData::Key));
    // 1200 is above the maximum of 1000 and still reads back whole, so saving and loading do not
    // cap the amount.
    data.PigBank_CurrentCoin = 1200;
    data.FlushData();
    VelmoraEventData::Forget();
    EXPECT_EQ(VelmoraEventData::Get().PigBank_CurrentCoin, 1200);
}

TEST_F(EventData, MissingMembersReadAsZeroAndAnUnreadableDocumentIsKeptAside)
{
    const auto partial = VelmoraEventData::GetData(R"({"PigBank_CurrentCoin": 80})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->PigBank_CurrentCoin, 80);
    // A member absent from stored text becomes 0 and not the 1000 of a new document. Empty text
    // gives no document at all.
    EXPECT_EQ(partial->PigBank_MaxCoin, 0);
    EXPECT_FALSE(VelmoraEventData::GetData(""));

    // The closing brace is missing, so the text cannot be parsed. Get then starts from defaults
    // and copies the raw text to UnreadableKey, where the later flush must not overwrite it.
    Prefs().SetString(VelmoraEventData::Key, "{\"PigBank_CurrentCoin\": 8");
    auto& fresh = VelmoraEventData::Get();
    EXPECT_EQ(fresh.PigBank_MaxCoin, 1000);
    EXPECT_EQ(Prefs().GetString(VelmoraEventData::UnreadableKey), "{\"PigBank_CurrentCoin\": 8");
    fresh.FlushData();
    EXPECT_EQ(Prefs().GetString(VelmoraEventData::UnreadableKey), "{\"PigBank_CurrentCoin\": 8");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(DailyQuestHint, KeepsTheSpacesOfItsPieces)
{
    const std::string tail = "to recive <color=#F31D34> Gifts </color>";
    struct Case {
        int mainLeft;
        int specialLeft;
        std::string text;
    };
    // Each piece brings its own spaces, which is why a single picture follows two spaces after
    // Finish. A count of zero or less drops its piece: with -2 and 0 only the opening and the tail
    // remain.
    for (const auto& [mainLeft, specialLeft, text] :
         {Case{2, 1, "Finish 2 pictures Main  and  1 picture Special " + tail},
          Case{1, 0, "Finish  1 picture Main " + tail}, Case{0, 3, "Finish 3 pictures Special " + tail},
          Case{-2, 0, "Finish " + tail}}) {
        EXPECT_EQ(DailyQuestUI::HintText(mainLeft, specialLeft), text) << mainLeft << " " << specialLeft;
    }
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(ChristmasDays, CountWholeDaysToTheEndDateAndRefuseWhatIsNoDate)
{
    // Dates are day/month/year, counted from 15:00 to midnight at the start of the end date, with
    // part days cut toward zero. The 10th is 33 hours off and gives 1, the 9th is 9 hours off and
    // gives 0, and the 7th is 39 hours past and gives -1. A fourth field is ignored; too few
    // fields or an impossible date give no value.
    const DateTime now(2024, 1, 8, 15, 0, 0);
    struct Case {
        const char* endDate;
        std::optional<int> days;
    };
    for (const auto& [endDate, days] :
         {Case{"10/01/2024", 1}, Case{"9/01/2024", 0}, Case{"8/01/2024", 0}, Case{"7/01/2024", -1},
          Case{"10/01/2024/77", 1}, Case{"10/01", std::nullopt}, Case{"31/02/2024", std::nullopt},
          Case{"ten/01/2024", std::nullopt}, Case{"10/13/2024", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(NoelStoryBtnControl::DaysLeft(endDate, now), days) << endDate;
    }
}

} // namespace
} // namespace velmora
