#include "platform/Files.h"
#include "support/JigsawHands.h"
#include "support/Player.h"

#include <gtest/gtest.h>

// Folders where the game keeps files, left there by the player or another program: the game moves them out of the way
// and plays on, and it names what it cannot do without.

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// A piece pulled from the first jigsaw's tray rides this far above the finger at 540x960.
constexpr float TrayLift = 108;

void ReplaceWithFolder(const fs::path& file)
{
    fs::remove(file);
    fs::create_directories(file / "inside");
}

/// What the game has logged since `before` was taken.
std::string LoggedSince(const Player& player, const std::string& before)
{
    return player.LogText().substr(before.size());
}

TEST(OddDataFolder, WhatStandsInPlaceOfASavedJigsawOrTheHostsFilesIsSetAsideAndPlayGoesOn)
{
    Player player({"--size", "540x960"});
    player.UntilHome();
    OpenJigsaw(player);
    ASSERT_TRUE(PullFromTray(player, TrayLift));
    player.Do("flush");
    player.Quit();
    const auto boards = Files::List(player.DataFolder() / "SavedGames");
    ASSERT_EQ(boards.size(), 1u);
    const auto& board = boards.front();
    const auto database = player.DataFolder() / "host" / "backend.sqlite";
    ASSERT_TRUE(Files::Exists(database));
    ReplaceWithFolder(board);
    ReplaceWithFolder(database);

    player.Restart();
    OpenJigsaw(player);
    ASSERT_TRUE(PullFromTray(player, TrayLift));
    EXPECT_TRUE(player.Try("flush")["ok"].AsBool()) << "the jigsaw cannot be saved";
    EXPECT_TRUE(Files::Exists(board));
    for (const auto& file : {board, database}) {
        EXPECT_TRUE(fs::is_directory(file.native() + ".damaged")) << file << " is not kept aside";
    }
    const auto log = player.LogText();
    EXPECT_NE(log.find("service host listens"), std::string::npos) << "the game plays offline";
    EXPECT_NE(log.find(board.filename().string()), std::string::npos) << "the log does not name the board";
    player.Quit();

    // A link that leads nowhere where the database belongs is not followed out of the folder, and a folder where the
    // host's lock belongs no longer keeps the host from starting.
    const auto elsewhere = player.DataFolder() / "elsewhere.sqlite";
    fs::remove(database);
    fs::create_symlink(elsewhere, database);
    const auto lock = player.DataFolder() / "host" / "host.lock";
    ReplaceWithFolder(lock);
    const auto beforeLinks = player.LogText();
    player.Restart();
    player.UntilHome();
    EXPECT_NE(LoggedSince(player, beforeLinks).find("service host listens"), std::string::npos) << "offline";
    EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere))) << "the link was followed";
    EXPECT_TRUE(fs::is_symlink(database.native() + ".damaged-2")) << "the link is not kept aside";
    EXPECT_TRUE(fs::is_directory(lock.native() + ".damaged"));
    EXPECT_TRUE(Files::Exists(database) && Files::Exists(lock));
    player.Quit();

    // Without a host, and so without a server, the log says so rather than blaming a server that nobody named.
    fs::remove_all(player.DataFolder() / "host");
    ASSERT_TRUE(Files::Write(player.DataFolder() / "host", "not a folder"));
    fs::remove_all(player.DataFolder() / "Static");
    const auto before = player.LogText();
    player.Restart();
    player.UntilHome();
    player.Wait(2);
    const auto offline = LoggedSince(player, before);
    EXPECT_NE(offline.find("plays offline, as it has no service host"), std::string::npos) << offline;
    EXPECT_EQ(offline.find("HTTPS"), std::string::npos) << offline;
}

} // namespace
} // namespace velmora
