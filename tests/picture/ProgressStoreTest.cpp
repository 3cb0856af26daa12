/*
 * Checks how a level's placed piece numbers are read from stored text, and how that text changes
 * as pieces are added, a level is completed and a replay is requested. The parsing and slot tests
 * work on plain values. The fixture's tests go through static functions and Prefs(), so they rely
 * on the Device that the fixture holds for the length of each test.
 */
#include "picture/DataLevelSave.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ReadPlacements, KeepsDistinctNumbersInOrderAndSkipsTheRest)
{
    struct Case {
        const char* stored;
        std::vector<int> ids;
    };
    // A number counts only when a comma closes it, so "12,3,7" gives 12 and 3. A repeat keeps its
    // first position: "4,4,9,4," gives 4 and 9.
    const Case cases[] = {
        {"", {}},
        {"replace", {}},
        {"5", {}},
        {"12,3,7,", {12, 3, 7}},
        {"12,x,3,,7,", {12, 3, 7}},
        {"4,4,9,4,", {4, 9}},
        {"1e3,0x5,-2,+4,99999999999,8,", {8}},
        {"12,3,7", {12, 3}},
    };
    for (const auto& [stored, ids] : cases) {
        EXPECT_EQ(ReadPlacements(stored), ids) << stored;
    }
}

TEST(LevelSave, FindsTheFirstSlotOfAnIdAndNoneForAnother)
{
    LevelSave level{.id = 4, .lsSlotComplete = {{.id = 2, .wasComplete = true}, {.id = 5}, {.id = 2}}};
    ASSERT_NE(level.BoolSpecial(2), nullptr);
    EXPECT_TRUE(level.BoolSpecial(2)->wasComplete);
    // Comparing addresses shows that the slot found is the level's own and not a copy.
    EXPECT_EQ(level.BoolSpecial(5), &level.lsSlotComplete[1]);
    EXPECT_EQ(level.BoolSpecial(3), nullptr);
}

class ProgressStore : public testing::Test {
protected:
    std::unique_ptr<Device> device = Device::Create(DeviceOptions::ForTests());
};

TEST_F(ProgressStore, ReplayMarkerClearsCompletionAndGivesWayToTheFirstPlacement)
{
    DataLevelSave::AddPlacement(7, 12);
    DataLevelSave::AddPlacement(7, 3);
    DataLevelSave::SetCompleteLevel(7, true);
    EXPECT_EQ(DataLevelSave::GetSaveLevel(7), "12,3,");
    EXPECT_EQ(DataLevelSave::TotalPicesDone(7), 2);

    DataLevelSave::RequestReplay(7);
    EXPECT_EQ(DataLevelSave::GetSaveLevel(7), "replace");
    EXPECT_FALSE(DataLevelSave::IsLevelComplete(7));
    EXPECT_EQ(DataLevelSave::TotalPicesDone(7), 0);

    DataLevelSave::AddPlacement(7, 9);
    EXPECT_EQ(DataLevelSave::GetSaveLevel(7), "9,");
    // The stored 9 counts with 10 as second argument but not with 9: a piece number equal to it is
    // left out.
    EXPECT_EQ(DataLevelSave::TotalPicesDone(7, 10), 1);
    EXPECT_EQ(DataLevelSave::TotalPicesDone(7, 9), 0);
    EXPECT_EQ(DataLevelSave::Placements(7), std::vector<int>{9});
}

TEST_F(ProgressStore, TotalJigsawStartsFromTheUnlockedLevels)
{
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 5);
    EXPECT_EQ(DataLevelSave::TotalJigsaw(), 9);
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 1);
    EXPECT_EQ(DataLevelSave::TotalJigsaw(), 0);
    DataLevelSave::SetTotalJigsaw(4);
    EXPECT_EQ(DataLevelSave::TotalJigsaw(), 4);
}

} // namespace
} // namespace velmora
