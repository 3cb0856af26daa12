#include "platform/Files.h"
#include "support/JigsawHands.h"
#include "support/PictureHands.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

// The disk fills up under a game in play: the game plays on, says in its log what it cannot write, catches up once
// there is room again, and a kill while the disk is full loses nothing that had reached it.

namespace velmora {
namespace {

/// A piece pulled from the first jigsaw's tray rides this far above the finger at 540x960.
constexpr float TrayLift = 108;

/// Every file below `folder`, by its path there.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), folder).string()] = Files::Read(entry.path()).value_or("");
        }
    }
    return files;
}

class FullDisk : public testing::Test {
protected:
    Player player;

    std::string Placed() { return player.Pref("Datas/DataLevelSave1").AsString(); }

    /// Puts a piece of the strip on its open post; a piece still sliding along the strip may miss, and is tried again.
    void PlaceOne()
    {
        const auto before = std::ranges::count(Placed(), ',');
        for (int attempt = 0; attempt < 4 && std::ranges::count(Placed(), ',') == before; ++attempt) {
            player.Wait(0.5);
            if (const auto next = ReachableWithOpenPost(player, StripPieces(player))) {
                CarryFromStrip(player, next->first, next->second);
            }
        }
    }

    void OpenFirstLevel()
    {
        player.UntilHome();
        OpenLevel(player);
    }

    /// Moves the leftmost piece of the jigsaw's tray onto the board.
    void PullOne()
    {
        ASSERT_TRUE(PullFromTray(player, TrayLift)) << "no piece of the tray is in sight";
        player.Wait(0.5);
    }
};

TEST_F(FullDisk, TheGamePlaysOnSaysWhatItCannotWriteAndLosesNothingStored)
{
    OpenFirstLevel();
    PlaceOne();
    player.Do("flush");
    const auto stored = Placed();
    ASSERT_EQ(std::ranges::count(stored, ','), 1) << stored;
    const auto before = FilesBelow(player.DataFolder());

    player.FillDisk(true);
    PlaceOne();
    EXPECT_EQ(std::ranges::count(Placed(), ','), 2) << "the game does not play on";
    EXPECT_FALSE(player.Try("flush")["ok"].AsBool());
    EXPECT_NE(player.LogText().find("The progress cannot be saved"), std::string::npos);
    player.Wait(1.5);
    EXPECT_TRUE(player.SeesText("cannot be saved right now")) << "the player is not told";
    player.Tap("homeBtn");
    player.UntilScene("HomeScene");
    player.Kill();

    // Files written beside and renamed are as they were; the others may only have grown.
    for (const auto& [name, bytes] : FilesBelow(player.DataFolder())) {
        if (before.contains(name) && !name.starts_with("preferences.db") && !name.starts_with("host/")) {
            EXPECT_TRUE(bytes.starts_with(before.at(name))) << name << " lost what it held";
        }
    }
    for (const auto& [name, bytes] : before) {
        EXPECT_TRUE(Files::Exists(player.DataFolder() / name) || name.ends_with("-wal") || name.ends_with("-shm"))
            << name << " is gone";
    }
    player.Restart();
    EXPECT_EQ(Placed(), stored);

    // With room again, what the full disk refused is written after all.
    OpenFirstLevel();
    player.FillDisk(true);
    PlaceOne();
    // The writer meets the full disk on its own thread, in real time; the strip then waits out its patience.
    EXPECT_FALSE(player.Try("flush")["ok"].AsBool());
    player.Wait(1.5);
    EXPECT_TRUE(player.Sees("SaveTroubleStrip"));
    player.FillDisk(false);
    EXPECT_TRUE(player.Try("flush")["ok"].AsBool());
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("SaveTroubleStrip")) << "the strip stays once the progress is saved again";
    const auto caughtUp = Placed();
    player.Kill();
    player.Restart();
    EXPECT_EQ(Placed(), caughtUp);
    EXPECT_EQ(std::ranges::count(caughtUp, ','), 2) << caughtUp;

    // A jigsaw's board: the saved one stays whole, and the log names the one that could not be written.
    player.Restart({"--size", "540x960"});
    OpenJigsaw(player);
    PullOne();
    player.Do("flush");
    const auto boards = Files::List(player.DataFolder() / "SavedGames");
    ASSERT_EQ(boards.size(), 1u);
    const auto board = Files::Read(boards.front());
    player.FillDisk(true);
    PullOne();
    EXPECT_FALSE(player.Try("flush")["ok"].AsBool());
    EXPECT_NE(player.LogText().find(boards.front().filename().string()), std::string::npos);
    player.Kill();
    EXPECT_EQ(Files::Read(boards.front()), board);
    EXPECT_TRUE(Files::List(player.DataFolder() / "SavedGames").size() == 1) << "a half-written board is left";
}

} // namespace
} // namespace velmora
