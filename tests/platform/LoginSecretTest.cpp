/*
 * Checks that a login secret is made once, kept from other accounts and found again, and what
 * happens when the disk holds something else. Each test lets ReadOrCreate make the folder and
 * file, changes their modes, links, owner or contents, and calls it again. A file that others
 * could read, or a link, gives no secret at all, while a file with the wrong contents is kept
 * aside and a new secret is made.
 */
#include "platform/linux/LoginSecret.h"

#include "TemporaryFolder.h"
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace velmora {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path)
{
    // lstat describes a link itself and not its target. The mask drops the file type and keeps the
    // permission bits.
    struct stat status{};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST(LoginSecret, IsMadeOnceForItsOwnerAloneAndFoundAgain)
{
    const TemporaryFolder home;
    const auto folder = home.path / "state" / "velmora";
    std::optional<std::string> first;
    std::optional<std::string> second;
    // Two games at once agree on one.
    std::thread other([&] { second = LoginSecret::ReadOrCreate(folder); });
    // Each thread fills its own optional, and neither is read before the join, so the two calls
    // meet only on the disk.
    first = LoginSecret::ReadOrCreate(folder);
    other.join();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->size(), 64u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    // The parent did not exist either, so it too must be made for its owner alone.
    EXPECT_EQ(ModeOf(folder.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(folder / LoginSecret::FileName), 0600u);
    EXPECT_EQ(Files::List(folder).size(), 1u) << "nothing left beside it";
    EXPECT_EQ(LoginSecret::ReadOrCreate(folder), first);

    // A folder that others could look into is closed to them, and the secret stays.
    fs::permissions(folder, fs::perms::group_read | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
    // Read and search rights on the folder do not let others replace the file, so closing it is
    // enough. Write rights, in the next test, are refused instead.
    EXPECT_EQ(LoginSecret::ReadOrCreate(folder), first);
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST(LoginSecret, WhatAnotherAccountCouldReadOrHavePutThereIsRefused)
{
    const TemporaryFolder home;
    const auto folder = home.path / "velmora";
    ASSERT_TRUE(LoginSecret::ReadOrCreate(folder));
    const auto file = folder / LoginSecret::FileName;

    fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
    EXPECT_FALSE(LoginSecret::ReadOrCreate(folder)) << "readable by others";
    // Sets the mode back to exactly 0600, so that the next refusal can come only from the folder.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    fs::permissions(folder, fs::perms::group_write, fs::perm_options::add);
    EXPECT_FALSE(LoginSecret::ReadOrCreate(folder)) << "others may swap the file";
    fs::permissions(folder, fs::perms::owner_all);

    // Links, to the file or to the folder, are not followed.
    const auto elsewhere = home.path / "elsewhere";
    // The moved file keeps its contents and mode, which leaves the link as the only ground for
    // refusal.
    fs::rename(file, elsewhere);
    fs::create_symlink(elsewhere, file);
    EXPECT_FALSE(LoginSecret::ReadOrCreate(folder));
    fs::remove(file);
    const auto linkedFolder = home.path / "linked";
    fs::create_directory_symlink(folder, linkedFolder);
    EXPECT_FALSE(LoginSecret::ReadOrCreate(linkedFolder));

    // Giving a file to another account takes root, so other users skip this part. The file was
    // removed above and has to be made anew first.
    if (geteuid() == 0) {
        ASSERT_TRUE(LoginSecret::ReadOrCreate(folder));
        ASSERT_EQ(chown(file.c_str(), 1, 1), 0);
        EXPECT_FALSE(LoginSecret::ReadOrCreate(folder)) << "a file of another account";
        ASSERT_EQ(chown(folder.c_str(), 1, 1), 0);
        EXPECT_FALSE(LoginSecret::ReadOrCreate(folder)) << "a folder of another account";
    }
}

TEST(LoginSecret, OneThatHoldsNoSecretIsSetAsideAndReplaced)
{
    const TemporaryFolder home;
    const auto folder = home.path / "velmora";
    const auto first = LoginSecret::ReadOrCreate(folder);
    ASSERT_TRUE(first);
    const auto file = folder / LoginSecret::FileName;
    fs::remove(file);
    ASSERT_TRUE(Files::Write(file, "not a secret"));
    // With the mode right, the file is judged by its contents and not by who may read it.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const auto second = LoginSecret::ReadOrCreate(folder);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(Files::Read(folder / "login-secret.damaged"), "not a secret");
}

} // namespace
} // namespace velmora
