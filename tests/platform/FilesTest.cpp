/*
 * Checks file writing, file ages and names, the picture codec and the digests, with much of the
 * weight on input that must be refused. The tests that write files take their folder and clock
 * from a test device; the others call plain functions on values or on sample files.
 */
#include "platform/Files.h"

#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Digest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace velmora {
namespace {

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const auto device = Device::Create(DeviceOptions::ForTests());
    const auto file = device->DataFolder() / "saves/board";
    ASSERT_TRUE(Files::Write(file, "old"));
    // Caps the size of a file at 100,000 bytes, so that the write of 200,000 below cannot finish.
    const rlimit full{100'000, 100'000};
    setrlimit(RLIMIT_FSIZE, &full);

    EXPECT_THAT(Files::Write(file, std::string(200'000, 'x')).error, testing::HasSubstr("board"));
    EXPECT_EQ(Files::Read(file), "old");
    // A single entry means that no partly written file stays beside the old one.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(file.parent_path())), 1);
    // "old" has three bytes, one over the limit given. Reading a folder gives no value either.
    EXPECT_FALSE(Files::Read(file, 2));
    EXPECT_FALSE(Files::Read(file.parent_path()));
}

TEST(Files, AgeByTheDevicesClock)
{
    const auto device = Device::Create(DeviceOptions::ForTests());
    const auto file = device->DataFolder() / "cached";
    const auto age = [&] { return (device->GetClock().UtcNow() - Files::LastUsedUtc(file).value()).TotalSeconds(); };
    ASSERT_TRUE(Files::Write(file, ""));
    device->Controls().AdvanceClock(9000);
    EXPECT_NEAR(age(), 9000, 2);
    ASSERT_TRUE(Files::Touch(file));
    EXPECT_NEAR(age(), 0, 2);
}

TEST(Files, NamesFromOutsideCannotLeaveTheirFolder)
{
    for (const char* name : {"", "..", "../x", "a/b", "a?b", ".hidden"}) {
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
        EXPECT_TRUE(Files::IsSafeName(Files::SafeName(name))) << name;
    }
    EXPECT_TRUE(Files::IsSafeName("333b00e5-49e1_A.tgz"));
}

TEST(Bitmap, APngComesBackUnlessItIsDamagedOrTooLarge)
{
    // The middle pixel is half transparent: colours multiplied by alpha on the way would not come
    // back equal.
    const Bitmap picture{3, 1, {255, 0, 10, 255, 64, 128, 0, 128, 0, 0, 0, 0}};
    const auto png = EncodePng(picture);
    EXPECT_EQ(DecodeImage(png).value().pixels, picture.pixels);
    EXPECT_FALSE(DecodeImage(png, 2));
    EXPECT_FALSE(DecodeImage(png.substr(0, 45)));
    EXPECT_FALSE(DecodeImage("<svg width='1' height='1'/>"));
}

TEST(Bitmap, EachFormatIsMeasuredBeforeItIsDecoded)
{
    const auto samples = Files::List(VELMORA_TESTS_DIR "/fuzz/seeds/Image");
    ASSERT_EQ(samples.size(), 3u);
    for (const auto& file : samples) {
        const auto bytes = Files::Read(file).value();
        // The tolerance of 4 allows for lossy formats. Passing at 6 and failing at 5 pins the size
        // limit exactly.
        EXPECT_NEAR(DecodeImage(bytes, 6).value().pixels.front(), 200, 4) << file;
        EXPECT_FALSE(DecodeImage(bytes, 5)) << file;
    }
}

TEST(Digest, MatchesThePublishedVectors)
{
    EXPECT_EQ(Digest::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::HmacSha256("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The fixed 4 is the GUID's version, and the fourth group must start with one of the variant
    // digits 8, 9, a or b.
    EXPECT_THAT(Digest::NewGuid(), testing::MatchesRegex(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
}

} // namespace
} // namespace velmora
