/*
 * Checks that a folder packed by ZipUtilities unpacks to the same files, that a missing, cut,
 * oversized or hostile archive throws std::runtime_error, and that MD5Utilities gives known
 * digests or an error. The archive tests share a fixture with its paths inside one temporary
 * folder. One packs a real folder; the other feeds raw tar bytes built by TarEntry and looks for
 * files outside the target.
 */
#include "foundations/files/ZipUtilities.h"

#include "TemporaryFolder.h"
#include "foundations/files/MD5Utilities.h"
#include "platform/Files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <numeric>

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// Written by hand, as no honest packer makes these.
std::string TarEntry(const std::string& name, char type = '0', const std::string& link = "")
{
    std::string header(512, '\0');
    // Overwrites in place, so the header keeps its 512 bytes as long as the text fits behind its
    // offset.
    const auto put = [&](std::size_t at, const std::string& text) { header.replace(at, text.size(), text); };
    put(0, name);
    put(100, "0000644");
    put(124, "00000000000");
    // A tar checksum counts its own eight bytes as spaces, so they stay blank until the sum is
    // taken. The type then falls at 156 and the link name at 157.
    put(148, std::string(8, ' ') + type + link);
    put(257, "ustar");
    put(263, "00");
    put(148, fmt::format("{:06o}", std::accumulate(header.begin(), header.end(), 0)));
    return header;
}

class ZipUtilitiesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    const fs::path archive = folder.path / "pack.tgz";
    const fs::path target = folder.path / "target";
};

TEST_F(ZipUtilitiesTest, AFolderComesBackUnlessTheArchiveIsDamagedOrTooLarge)
{
    const auto noise = Digest::RandomToken(50'000);
    ASSERT_TRUE(Files::Write(folder.path / "source/a", "new"));
    ASSERT_TRUE(Files::Write(folder.path / "source/deep/b", noise));
    ASSERT_TRUE(Files::Write(target / "a", "old"));
    EXPECT_THROW(ZipUtilities::ExtractTgz(archive, target), std::runtime_error);

    ZipUtilities::CreateTarGZ_FromDirectory(archive, folder.path / "source/");
    // The two files hold noise.size() + 3 bytes, so this limit is at least three bytes too small.
    EXPECT_THROW(ZipUtilities::ExtractTgz(archive, target, {.totalBytes = noise.size()}), std::runtime_error);
    EXPECT_THROW(ZipUtilities::ExtractTgz(archive, target, {.entries = 2}), std::runtime_error);
    ZipUtilities::ExtractTgz(archive, target);
    EXPECT_EQ(Files::Read(target / "a"), "new");
    EXPECT_EQ(Files::Read(target / "deep/b"), noise);

    // The noise hardly compresses, so the cut removes real content. The earlier unpacked files
    // must outlive the failed attempt.
    fs::resize_file(archive, fs::file_size(archive) * 3 / 4);
    EXPECT_THROW(ZipUtilities::ExtractTgz(archive, target), std::runtime_error);
    EXPECT_EQ(Files::Read(target / "deep/b"), noise);
}

TEST_F(ZipUtilitiesTest, NoEntryGetsOutsideTheFolder)
{
    const auto outside = folder.path / "escaped";
    fs::create_directory(target);
    // Leads from inside the target back to its parent, so "door/escaped" would get out without any
    // "..".
    fs::create_directory_symlink(folder.path, target / "door");
    for (const auto& entry :
         {TarEntry("../escaped"), TarEntry("a/../../escaped"), TarEntry(outside), TarEntry("door/escaped"),
          TarEntry("made", '2', ".."), TarEntry("made", '1', "fine"), TarEntry("made", '3'), TarEntry("made", '6')}) {
        // A good entry comes first, and two zero blocks of 512 bytes end the archive.
        ASSERT_TRUE(Files::Write(archive, TarEntry("fine") + entry + std::string(1024, '\0')));
        EXPECT_THROW(ZipUtilities::ExtractTgz(archive, target), std::runtime_error) << entry.c_str();
        // True only if the file was there, which shows that the bad entry and not the whole
        // archive was refused. It also clears the target for the next round.
        EXPECT_TRUE(fs::remove(target / "fine"));
        EXPECT_FALSE(fs::exists(outside) || fs::exists(target / "made")) << entry.c_str();
    }
}

TEST(MD5Utilities, GivesTheDigestOrTheError)
{
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder.path / "abc", "abc"));
    EXPECT_EQ(MD5Utilities::CalculateMD5Async(folder.path / "abc").get(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Utilities::CalculateMD5Async(std::vector<std::byte>()).get(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_THROW(MD5Utilities::CalculateMD5Async(folder.path / "missing").get(), std::runtime_error);
    EXPECT_THROW(MD5Utilities::CalculateMD5(folder.path), std::runtime_error);
}

} // namespace
} // namespace velmora
