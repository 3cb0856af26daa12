/*
 * Checks the text in which a chapter's progress is stored and the store built on it. An item is a
 * step's number, an underscore, a status (1 paid, 2 complete) and a closing comma, as in "3_1,".
 * The first tests work on bare strings; those of the fixture go through DataChapterSave, whose
 * values land in the preferences of a device made anew for each test.
 */
#include "story/ChapterProgress.h"

#include "platform/Device.h"
#include "platform/Preferences.h"
#include "story/DataChapterSave.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr auto Paid = StepStatus::Paid;
constexpr auto Complete = StepStatus::Complete;

TEST(ReadProgress, KeepsWellFormedFirstItemsAndSkipsTheRest)
{
    struct Case {
        const char* stored;
        std::vector<ProgressItem> items;
    };
    // The comma closes an item, so "0_2,3_1" yields step 0 alone. In the long row a letter, an
    // absent number or status, status 3, a third part and either sign are each refused, leaving
    // the plain "5_2,". Of "2_1,2_2," the first item stands, and 99999999999 exceeds a 32-bit int.
    const Case cases[] = {
        {"", {}},
        {"replace", {}},
        {"0_2,3_1,7_2,", {{0, Complete}, {3, Paid}, {7, Complete}}},
        {"0_2,3_1", {{0, Complete}}},
        {"x_2,_1,4_,4_3,2_2_2,-1_2,+5_2,5_2,", {{5, Complete}}},
        {"2_1,2_2,6_2,", {{2, Paid}, {6, Complete}}},
        {"99999999999_2,1_1,", {{1, Paid}}},
    };
    for (const auto& [stored, items] : cases) {
        EXPECT_EQ(ReadProgress(stored), items) << stored;
    }
}

TEST(ChapterProgressText, CountsAndRecordsWholeItemsOnly)
{
    struct Case {
        const char* stored;
        int complete;
    };
    const Case counts[] = {{"", 0}, {"replace", 0}, {"0_2,3_1,7_2,", 2}, {"0_2,3_1,", 1}, {"0_2,7_2", 1}};
    for (const auto& [stored, complete] : counts) {
        EXPECT_EQ(CountComplete(stored), complete) << stored;
    }

    // "11_1," contains the text "1_1,", so a plain search would take step 1 for paid. Items have
    // to be compared whole; "15_1," and step 5 below are the same trap.
    EXPECT_EQ(WithPaid("11_1,", 1), "11_1,1_1,");
    EXPECT_EQ(WithPaid("11_1,1_1,", 1), "11_1,1_1,");
    EXPECT_EQ(WithCompleted("11_1,1_1,", 1), "11_1,1_2,");
    EXPECT_EQ(WithCompleted("0_2,5_1,2_2,", 5), "0_2,5_2,2_2,");
    EXPECT_EQ(WithCompleted("0_2,", 5), "0_2,5_2,");
    EXPECT_EQ(WithCompleted("15_1,", 5), "15_1,5_2,");
}

class ChapterStore : public testing::Test {
protected:
    std::unique_ptr<Device> device = Device::Create(DeviceOptions::ForTests());
};

TEST_F(ChapterStore, ANewPlayerHoldsThreePiecesAndHasNeverOpenedTheStory)
{
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 3);
    EXPECT_TRUE(DataChapterSave::IsFirstStory());
    EXPECT_EQ(DataChapterSave::GetSaveChapter(1), "");
    EXPECT_EQ(DataChapterSave::TotalPicesDone(1), 0);
    EXPECT_EQ(DataChapterSave::CurrentJigsaw, 0);
    // The stored number is the inverse of the flag: false is written as 1.
    DataChapterSave::SetIsFirstStory(false);
    EXPECT_EQ(Prefs().GetInt("First_story"), 1);
}

TEST_F(ChapterStore, TheReplayMarkerClearsTheWinAndGivesWayToTheNextItem)
{
    DataChapterSave::SetLevelStoryComplete(2, 1);
    DataChapterSave::SetSaveChapter(2, "replace");
    EXPECT_FALSE(DataChapterSave::IsLevelStoryComplete(2));
    EXPECT_EQ(DataChapterSave::TotalPicesDone(2), 0);
    DataChapterSave::RecordPaid(2, 3);
    EXPECT_EQ(DataChapterSave::GetSaveChapter(2), "3_1,");

    // Only "replace" itself is ever written to an empty key, so anything else is kept as given.
    DataChapterSave::DeleteSaveChapter(4);
    DataChapterSave::SetSaveChapter(4, "replace1_2,");
    EXPECT_EQ(DataChapterSave::GetSaveChapter(4), "replace1_2,");
}

TEST_F(ChapterStore, PendingPiecesOutliveTheRun)
{
    DataChapterSave::CurrentJigsaw += 3;
    DataChapterSave::CurrentJigsaw += 3;
    EXPECT_EQ(DataChapterSave::CurrentJigsaw, 6);
    EXPECT_EQ(Prefs().GetInt("pending_story_pieces"), 6);
}

TEST_F(ChapterStore, ACutPaymentGivesBackWhatItTookAndAFinishedOneNothing)
{
    // The payment is cut after one piece, 5 to 4, with no completion recorded, so the repair
    // returns to 5. The second payment is recorded and ended, so its total of 3 stands.
    DataChapterSave::SetTotalJigsaw(5);
    DataChapterSave::BeginPayment(1, 3);
    DataChapterSave::SetTotalJigsaw(4);
    DataChapterSave::RepairPayment();
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 5);
    EXPECT_FALSE(DataChapterSave::IsPaying());

    DataChapterSave::BeginPayment(1, 3);
    DataChapterSave::SetTotalJigsaw(3);
    DataChapterSave::RecordCompleted(1, 3);
    DataChapterSave::EndPayment();
    DataChapterSave::RepairPayment();
    EXPECT_EQ(DataChapterSave::TotalJigsaw(), 3);
    EXPECT_EQ(DataChapterSave::GetSaveChapter(1), "3_2,");
}

} // namespace
} // namespace velmora
