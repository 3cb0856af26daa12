/*
 * Joins entries into the bytes of a package, opens them, and checks that the sample can be read
 * and that spoiled variants throw PackageError. Apart from the case with too many entries, the
 * variants start from the valid sample and spoil one thing, so that the error can be put down to
 * it. The damage cases go through SampleSkeleton, as they touch the skeleton as well as the atlas
 * and its page.
 */
#include "SamplePackage.h"
#include "engine/assets/Json.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(Package, ListsItsAssetsAndRefusesOtherNames)
{
    const auto package = Package::Open(PackageFile::Join(SampleEntries()));
    EXPECT_THAT(package->Names(), testing::ElementsAre("figure.skeleton"));
    EXPECT_EQ(package->GetSprite("white").size, Vec2(4, 4));
    EXPECT_THROW(package->GetSprite("black"), PackageError);
    EXPECT_THROW(package->Read("../figure.skeleton"), PackageError);
}

TEST(Package, AFileOfAnyOtherLengthIsRefused)
{
    const auto bytes = PackageFile::Join(SampleEntries());
    // Tries every shorter prefix, the empty one included; the full length is left out because it
    // is the valid one.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(Package::Open(bytes.substr(0, length)), PackageError) << length;
    }
    EXPECT_THROW(Package::Open(bytes + 'x'), PackageError);
}

TEST(Package, TooManyEntriesOrPixelsAreRefused)
{
    PackageFile::Entries many;
    // Ends with MaxEntries + 1 entries: the index operator adds an empty one under the current
    // count, a key not yet taken.
    while (many.size() <= PackageFile::MaxEntries) {
        many[std::to_string(many.size())];
    }
    EXPECT_THROW(Package::Open(PackageFile::Join(many)), PackageError);

    auto wide = SampleEntries();
    constexpr int Width = PackageFile::MaxPageSide + 1;
    // One pixel too wide; 4 rows of 4 bytes a pixel make 16 bytes for each column.
    wide["page.png"] = EncodePng({Width, 4, std::vector<std::uint8_t>(std::size_t{Width} * 16)});
    EXPECT_THROW(Package::Open(PackageFile::Join(wide)), PackageError);

    auto thick = SampleEntries();
    // Names the sample's own page again and again, so that only the number of pages is wrong.
    thick["atlas.json"] = Json().Set("pages", Json::Array(PackageFile::MaxPages + 1, "page.png")).Dump();
    EXPECT_THROW(Package::Open(PackageFile::Join(thick)), PackageError);
}

TEST(Package, DamagedContentIsRefused)
{
    const struct {
        const char* entry;
        std::string from;
        const char* to;
    } cases[] = {
        {"page.png", "IHDR", "JUNK"},
        {"atlas.json", "{", "["},
        {"atlas.json", "page.png", "/etc/passwd"},
        {"atlas.json", "[0,0,4,4]", "[2,0,4,4]"},
        {"atlas.json", "white", "other"},
        {"figure.skeleton", "[100,100]", "[0,100]"},
        {"figure.skeleton", R"("parent":1)", R"("parent":2)"},
        {"figure.skeleton", R"("bone":3)", R"("bone":4)"},
        {"figure.skeleton", R"("bones":[3])", R"("bones":[-1])"},
        {"figure.skeleton", "[80,0]", "[1e30,0]"},
        {"figure.skeleton", "[1,[80", "[-1,[80"},
        {"figure.skeleton", R"([[0,[90],"step"]])", "[]"},
        {"figure.skeleton", "rotate", "shear"},
        {"figure.skeleton", "linear", "wobbly"},
        {"figure.skeleton", R"("duration":2)", R"("duration":-2)"},
    };
    for (const auto& [entry, from, to] : cases) {
        auto entries = SampleEntries();
        // Replaces the first match only. The text must occur in the sample, or find gives npos and
        // replace throws std::out_of_range outside the check below, which fails the test.
        entries[entry].replace(entries[entry].find(from), from.size(), to);
        EXPECT_THROW(SampleSkeleton(entries), PackageError) << to;
    }
}

} // namespace
} // namespace velmora
