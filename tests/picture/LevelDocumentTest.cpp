/*
 * Checks that `LevelDocument::Read` accepts a small playable level and refuses ones that could not
 * be played, with a message naming the fault. The helpers nest: a post goes into a region, regions
 * go into a level, and the level goes into a package built in memory with a single sprite "s". Bad
 * cases can therefore stay close to a good level and differ in the detail under test. A package
 * without a level document gives an empty result, whereas a faulty document throws `PackageError`.
 */
#include "picture/LevelDocument.h"

#include "engine/assets/Package.h"
#include "platform/Bitmap.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// A format string: doubled braces become single ones and the lone `{}` takes the id. That can also
// be a quoted text, which is how the test makes an id of the wrong type.
constexpr char Post[] = R"({{"id":{},"name":"cup","frame":[100,100,80,60],"silhouette":"s","sticker":"s","picture":"s",
                             "pictureFrame":[90,90,100,80]}})";

// `extra` is put directly before "regions", so it has to end with a comma of its own.
std::string LevelWith(std::string_view regions, std::string_view extra = {})
{
    return fmt::format(R"({{"realLevel":3,"title":"Tea","size":[1080,1300],"backdrop":"s",{}"regions":{}}})", extra,
                       regions);
}

std::string Region(std::string_view posts)
{
    return fmt::format(R"({{"outline":"s","frame":[0,0,500,500],"posts":[{}]}})", posts);
}

PackagePtr PackageWith(std::string levelJson)
{
    // The page is 4 by 4 pixels with four bytes each, hence 64 bytes, and the sprite "s" covers
    // all of it.
    PackageFile::Entries entries{
        {"page.png", EncodePng({4, 4, std::vector<std::uint8_t>(64, 255)})},
        {"atlas.json", R"({"pages":["page.png"],"sprites":{"s":{"page":0,"rect":[0,0,4,4]}}})"}};
    // An empty text leaves the document out altogether, which is not the same as a document that
    // is empty.
    if (!levelJson.empty()) {
        entries.emplace("level.json", std::move(levelJson));
    }
    return Package::Open(PackageFile::Join(entries));
}

TEST(LevelDocument, ReadsAPlayableLevel)
{
    // The ids run on across the regions: 0 in the first, then 1 and 2 in the second.
    const auto level = LevelDocument::Read(*PackageWith(LevelWith(fmt::format(
        "[{},{}]", Region(fmt::format(Post, 0)), Region(fmt::format(Post, 1) + "," + fmt::format(Post, 2))))));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->realLevel, 3);
    EXPECT_EQ(level->title, "Tea");
    ASSERT_EQ(level->regions.size(), 2);
    EXPECT_EQ(level->PostCount(), 3);
    EXPECT_EQ(level->regions[1].posts[1].id, 2);
    // The frame starts at 100 and is 80 wide, so its centre is at 100 + 80 / 2 = 140.
    EXPECT_FLOAT_EQ(level->regions[0].posts[0].frame.Center().x, 140);
}

TEST(LevelDocument, APackageOfAnotherKindIsNoLevel)
{
    EXPECT_FALSE(LevelDocument::Read(*PackageWith("")));
}

TEST(LevelDocument, RefusesWhatCouldNotBePlayedAndSaysWhat)
{
    const std::string one = Region(fmt::format(Post, 0));
    struct Case {
        std::string json;
        const char* says;
    };
    // The second text is a part of the message that must appear. Regions are counted from 1 in
    // messages while posts go by their id from 0, so an empty second region is "region 2" and the
    // first post is "post 0".
    const Case cases[] = {
        {"[1,2]", "not an object"},
        {LevelWith("[]"), "regions"},
        {LevelWith(fmt::format("[{},{}]", one, Region(""))), "region 2: has no posts"},
        {LevelWith(fmt::format("[{},{}]", one, one)), "two posts have the id 0"},
        {LevelWith(fmt::format("[{}]", Region(fmt::format(Post, 1)))), "do not run from 0"},
        {LevelWith(fmt::format("[{}]", Region(fmt::format(Post, "\"0\"")))), "id: a whole number"},
        {LevelWith(fmt::format("[{}]", one), R"("skeleton":"win",)"), "skeleton"},
        {fmt::format(R"({{"realLevel":1,"size":[1e9,5],"backdrop":"s","regions":[{}]}})", one), "size"},
        {fmt::format(R"({{"realLevel":1,"size":[1080,1300],"backdrop":"../x","regions":[{}]}})", one), "backdrop"},
        {LevelWith(fmt::format("[{}]", Region(R"({"id":0,"frame":[1,1,1,1],"silhouette":"s","sticker":"s",
                                                  "picture":"nope","pictureFrame":[1,1,1,1]})"))),
         "post 0: picture"},
        {LevelWith(fmt::format("[{}]", Region(R"({"id":0,"frame":[1,1,-5,1],"silhouette":"s","sticker":"s",
                                                  "picture":"s","pictureFrame":[1,1,1,1]})"))),
         "post 0: frame"},
        {LevelWith(fmt::format("[{}]", Region(R"({"id":0,"frame":[99999,1,5,1],"silhouette":"s","sticker":"s",
                                                  "picture":"s","pictureFrame":[1,1,1,1]})"))),
         "post 0: frame"},
    };
    for (const auto& [json, says] : cases) {
        try {
            LevelDocument::Read(*PackageWith(json));
            // Reached when `Read` returns without throwing. It prints the accepted text, and the
            // loop goes on to the next case.
            ADD_FAILURE() << "accepted " << json;
        } catch (const PackageError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << error.what();
        }
    }
}

TEST(LevelDocument, RefusesAbsurdCounts)
{
    std::string posts;
    // Running up to and including `MaxPosts` makes one post too many. The ids are still distinct
    // and run from 0, so the count is the sole reason to refuse.
    for (int id = 0; id <= LevelDocument::MaxPosts; ++id) {
        posts += (id ? "," : "") + fmt::format(Post, id);
    }
    EXPECT_THROW(LevelDocument::Read(*PackageWith(LevelWith(fmt::format("[{}]", Region(posts))))), PackageError);
}

} // namespace
} // namespace velmora
