#include "platform/Files.h"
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
            for (const auto& piece : player.Tree("contentInScrollView")) {
                const auto post = piece.name.starts_with("Piece ") ? player.TryFind("GoalsPost " + piece.name.substr(6))
                                                                   : std::nullopt;
                if (post && piece.reachable && piece.Center().x > 40 && piece.Center().x < 1040) {
                    CarryFromStrip(player, piece, post->Center());
                    break;
                }
            }
        }
    }

    void OpenFirstLevel()
    {
        player.UntilScene("HomeScene");
        player.Wait(1);
        player.Tap("Level 1");
        player.UntilScene("GamePlay");
        player.UntilShown("GoalsPost 0");
        player.Wait(0.5);
    }

    /// Moves the leftmost piece of the jigsaw's tray onto the board.
    void PullOne()
    {
        for (const auto& object : player.Tree("Tray")) {
            if (object.name.starts_with("PuzzlePiece: ") && object.rect.x >= 0 && object.rect.Max().x <= 540) {
                player.Drag(object.Center(), player.Find("Board").Center() + Vec2(0, TrayLift), 0.4);
                player.Wait(0.5);
                return;
            }
        }
        FAIL() << "no piece of the tray is in sight";
    }
};

TEST_F(FullDisk, TheGamePlaysOnSaysWhatItCannotWriteAndLosesNothingStored)
{
    player.Set("First_story", Json(1));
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
    player.UntilScene("HomeScene");
    player.Wait(0.6);
    player.Tap("Tab 3");
    player.Wait(0.5);
    player.Tap("Jigsaw 1");
    player.UntilScene("JigsawGamePlay");
    player.UntilShown("Board");
    player.Wait(0.5);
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
