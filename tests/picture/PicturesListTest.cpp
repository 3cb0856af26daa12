/*
 * Opens the home scene and checks its list of levels: what each cell shows for the stored
 * progress, what choosing a level reports, and what happens when a level's package is unusable.
 * Progress is written to the preferences before `OpenHome`, so the cells are built from it. Cells
 * are then found by names such as "Level 1" and the paths below them.
 */
#include "content/cache/StaticController.h"
#include "content/levels/LevelConfigUtilities.h"
#include "engine/assets/PackageFile.h"
#include "engine/ui/Text.h"
#include "online/RecordingAnalytics.h"
#include "picture/BtnSelectLevel.h"
#include "picture/DataLevelSave.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class PicturesList : public Game {
public:
    /// A new player would be taken into the story first.
    PicturesList() { Prefs().SetInt("First_story", 1); }

    void OpenHome()
    {
        RunUntilScene("HomeScene");
        RunSeconds(1);
    }

    static bool Shows(std::string_view path) { return IsShown(path); }
};

TEST_F(PicturesList, CellsShowLockProgressAndWhereThePlayerIs)
{
    // The second level is the newest one open, so the third shows its lock. The stored "4,1,"
    // fills two of the second level's ten posts and gives "2/10".
    Prefs().SetInt("CURRENT_LEVEL_PLAY_1", 2);
    Prefs().SetInt("Level_1", 1);
    Prefs().SetString("Datas/DataLevelSave1", "0,1,2,3,4,5,6,7,");
    Prefs().SetString("Datas/DataLevelSave2", "4,1,");
    OpenHome();
    EXPECT_TRUE(Shows("Level 1/selectLevelButton/Face/boder/passImg"));
    EXPECT_FALSE(Shows("Level 1/selectLevelButton/Face/boder/Frame/process"));
    EXPECT_FALSE(Shows("Level 1/selectLevelButton/Face/boder/Frame/btnContinue"));
    EXPECT_TRUE(Shows("Level 2/selectLevelButton/Face/boder/Frame/btnContinue"));
    EXPECT_EQ(Find("Level 2").Find("processText")->Get<Text>()->GetText(), "2/10");
    EXPECT_FALSE(Shows("Level 2/selectLevelButton/Face/boder/Frame/lockBg"));
    EXPECT_TRUE(Shows("Level 3/selectLevelButton/Face/boder/Frame/lockBg"));
}

TEST_F(PicturesList, AnEditorsChoiceLevelIsReportedByItsNumber)
{
    OpenHome();
    auto& analytics = RecordingAnalytics::Install();
    const auto cell = Find("Level 1").Get<BtnSelectLevel>();
    ASSERT_TRUE(cell && cell->bundle);
    // Changes the type on the cell's own bundle, so the event is chosen by that type when the
    // level is selected.
    cell->bundle->levelType = LevelType::EditorChoice;
    cell->SelectLevel();
    ASSERT_EQ(analytics.Count("select_level_editorChoice"), 1);
    const auto& [name, value] = analytics.events.back().parameters.at(0);
    EXPECT_EQ(name, "level");
    // Analytics values carry their type, so the number is widened to 64 bits to compare equal to
    // the reported one.
    EXPECT_EQ(value, AnalyticsValue(std::int64_t{cell->bundle->levelId}));
}

/// A damaged package, or one that is no level, in place of the first level's.
class BadPackage : public PicturesList, public testing::WithParamInterface<std::string> {};

TEST_P(BadPackage, GetsTheConnectionBoxAndLosesNoProgress)
{
    Prefs().SetInt("Level_1", 1);
    Prefs().SetInt("Complete_1", 1);
    Prefs().SetString("Datas/DataLevelSave1", "0,1,2,3,4,5,6,7,");
    OpenHome();
    const auto level = LevelConfigUtilities::GetLevelBundleByShowId(1);
    ASSERT_TRUE(level);
    // Overwrites the level's local package before the cell is tapped, so that playing it meets the
    // bad content.
    ASSERT_TRUE(Files::Write(StaticController::GetLocalPath(level->fileId), GetParam()));

    Tap("Level 1");
    // The level is already complete, so the tap offers a replay instead of starting at once.
    ASSERT_TRUE(RunUntil([] { return IsShown("replayBtn"); }, 5));
    RunSeconds(0.6);
    Tap("replayBtn");
    EXPECT_TRUE(RunUntil([] { return IsShown("FailConnectionBox"); }, 10));
    // A replay that never started must not clear the stored posts, take away the completion or
    // count as a replay.
    EXPECT_EQ(DataLevelSave::GetSaveLevel(1), "0,1,2,3,4,5,6,7,");
    EXPECT_TRUE(DataLevelSave::IsLevelComplete(1));
    EXPECT_EQ(Prefs().GetInt("replay_level_1"), 0);
}

// The first value contains zero bytes, so its length of 12 is given; without it the string would
// end at the first of them. The second is a well-formed package without a level, and the third has
// a level document with no regions.
INSTANTIATE_TEST_SUITE_P(PicturesList, BadPackage,
                         testing::Values(std::string("VELMORA\1\5\0\0\0", 12),
                                         PackageFile::Join({{"notes.txt", "not a level"}}),
                                         PackageFile::Join({{"level.json", R"({"regions":[]})"}})));

} // namespace
} // namespace velmora
