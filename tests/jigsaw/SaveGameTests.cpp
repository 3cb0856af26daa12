/*
 * Checks how saved jigsaws are written, listed, deleted and read back, together with the options
 * kept in the preferences. Saves go through a queue of file writes: the service answers from the
 * latest save at once, while a test that reads the file itself has to flush first. Each file is
 * named after the puzzle's id and the settings' id. Damaged content is dropped or replaced piece
 * by piece, so that the rest of a save stays usable.
 */
#include "engine/jobs/SavedFiles.h"
#include "jigsaw/generation/PuzzleTools.h"
#include "jigsaw/services/SaveGameService.h"
#include "jigsaw/services/SettingsService.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace SaveGameService;

class JigsawSaves : public testing::Test {
public:
    // Waits for the queued writes while the device and its folder still exist, and fails the test
    // if one did not succeed.
    void TearDown() override { EXPECT_TRUE(SavedFiles::Flush()); }

    // Declared before the folder, whose initial value is taken from it.
    std::unique_ptr<Device> device = Device::Create(DeviceOptions::ForTests());
    Files::Path folder = device->DataFolder() / "SavedGames";
    SavedGameData game{"P", "S", {{{-120.5f, 48.25f}, {0, 1}, PuzzlePieceState::Overlay}}};
};

TEST_F(JigsawSaves, TheLatestSaveComesBackUntilItIsDeleted)
{
    // This second piece has no state and counts as still in the tray, so the file below lists only
    // the first.
    game.data.push_back({.boardLocation = {1, 1}});
    SaveGame(game);
    ASSERT_TRUE(SavedFiles::Flush());
    EXPECT_EQ(Files::Read(folder / "P-S"),
              R"({"puzzleId":"P","settingsId":"S","data":[{"position":{"x":-120.5,"y":48.25},)"
              R"("boardLocation":{"x":0,"y":1},"state":1,"direction":0,"clusterId":-1}]})");

    game.data.back() = {{0.1f, -7.3f}, {1, 1}, PuzzlePieceState::Board, PuzzlePieceDirection::Left, 2};
    SaveGame(game);
    // No flush comes first: a load has to give the new save even if the file still holds the old
    // one. The fractions must also come back exactly.
    EXPECT_EQ(LoadSavedGameData("P-S"), game);
    EXPECT_EQ(GetAllSavedGames(), std::vector{game});

    DeleteSavedGameData("P-S");
    EXPECT_FALSE(LoadSavedGameData("P-S"));
    EXPECT_TRUE(GetAllSavedGames().empty());
}

TEST_F(JigsawSaves, AnUnreadableFileIsSetAsideOnceAndTheRestAreListed)
{
    ASSERT_TRUE(Files::Write(folder / "A-S", "{\"puzz"));
    SaveGame(game);
    // The second listing shows that the copy set aside is neither listed as a save nor changed
    // again.
    for (int listing = 0; listing < 2; ++listing) {
        EXPECT_EQ(GetAllSavedGames(), std::vector{game});
        EXPECT_EQ(Files::Read(folder / "A-S.damaged"), "{\"puzz");
    }
    EXPECT_FALSE(HaveSaveFile("A-S"));
}

TEST_F(JigsawSaves, AKeyCannotLeaveTheFolder)
{
    const Files::Path outside = device->DataFolder() / "P-S";
    ASSERT_TRUE(Files::Write(outside, "mine"));
    // Joined to the folder as it stands, the key ../P-S would lead to the file written above.
    game.puzzleId = "../P";
    SaveGame(game);
    EXPECT_EQ(GetAllSavedGames(), std::vector{game});
    DeleteSavedGameData("../P-S");
    // Both the save and the deletion must have been carried out before the file is looked at.
    ASSERT_TRUE(SavedFiles::Flush());
    EXPECT_EQ(Files::Read(outside), "mine");
}

TEST_F(JigsawSaves, OptionsStartAtTheirDefaultsAndAnnounceWrites)
{
    using namespace SettingsService;
    EXPECT_TRUE(GetSettingValue(SettingsOptions::FreeSnap));
    EXPECT_FALSE(GetSettingValue(SettingsOptions::ShufflePieces));
    int heard = 0;
    const auto listener = OnSettingsChanged.Add(
        {Owner::WholeRun(), [&](SettingsOptions option, bool on) { heard += GetSettingValue(option) && on; }});
    SetSettingValue(SettingsOptions::ShufflePieces, true);
    OnSettingsChanged.Remove(listener);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Prefs().GetInt("App_Settings_ShufflePieces"), 1);
}

TEST(JigsawSavedGame, BrokenPiecesStayInTheTray)
{
    // One of five entries survives. The second repeats the first one's place, the third has a
    // state outside the range, the fourth has no place and the last is not an object. The first is
    // kept with its direction and cluster set to their defaults and its position made finite.
    const auto game = SavedGameData::FromJson(R"({"puzzleId":"P","settingsId":"S","data":[
        {"boardLocation":{"x":0,"y":0},"state":2,"direction":9,"clusterId":-5,"position":{"x":1e300,"y":null}},
        {"boardLocation":{"x":0,"y":0},"state":2}, {"boardLocation":{"x":1,"y":0},"state":7}, {"state":2}, 4]})");
    ASSERT_TRUE(game);
    ASSERT_EQ(game->data.size(), 1u);
    EXPECT_TRUE(std::isfinite(game->data[0].position.x));
    EXPECT_EQ(game->data[0].direction, PuzzlePieceDirection::Up);
    EXPECT_EQ(game->data[0].clusterId, PuzzlePieceSaveData::NoCluster);
}

TEST(JigsawSavedGame, ProgressCountsPlacedPiecesExactly)
{
    SavedGameData game{.data = {{.state = PuzzlePieceState::Overlay}}};
    for (int placed = 1; placed <= 100; ++placed) {
        game.data.push_back({.state = PuzzlePieceState::Board});
        EXPECT_EQ(PuzzleTools::GetProgress(game, 10, 10), placed);
    }
    // 100 of 150 places is 66.67 percent, which is rounded down. The loose piece added first is
    // not counted.
    EXPECT_EQ(PuzzleTools::GetProgress(game, 15, 10), 66);
}

} // namespace
} // namespace velmora
