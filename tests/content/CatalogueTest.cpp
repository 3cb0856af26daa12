/*
 * Checks how the text of a level pack becomes level records and how those are looked up once
 * published. The first tests read packs from JSON built by `Entry` and `Pack`, and compare models
 * and GUIDs. The `Lookups` tests publish lists through `ConfigController::AssignList` and query
 * them by shown number, by real id and for the preload window. The published lists are shared by
 * the whole process, so the fixture clears them after each test.
 */
#include "content/levels/ConfigController.h"
#include "content/levels/LevelConfigUtilities.h"
#include "content/levels/LevelPackRuntime.h"
#include "content/levels/LevelPreload.h"
#include "core/profile/UseProfile.h"
#include "platform/Device.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <numeric>

namespace velmora {
namespace {

GameLevelPack ReadPack(std::string_view text)
{
    return GameLevelPack::FromJson(*Json::Parse(text));
}

// Takes both steps, from JSON to pack and from pack to list, so a refusal may come from either.
LevelList ReadLevels(std::string_view text)
{
    return ConfigController::ToLevelList(ReadPack(text), LevelType::Normal);
}

// Writes the id into several fields with a different prefix, so 8 gives "pkg8", "pre8" and "full8"
// and a mixed-up field shows at once. The key "unknown" has to be ignored by the reader.
std::string Entry(int realId, int condition = 0, int adverts = 0)
{
    return fmt::format(R"({{"l":"0a1b2c3d-0000-4000-8000-000000000001","r":"pkg{}","a":{{"a":{},"b":"Level {}",)"
                       R"("c":"pre{}","d":"full{}","e":{},"f":{},"g":6,"unknown":1}}}})",
                       realId, realId, realId, realId, realId, condition, adverts);
}

// `tail` follows the closing bracket of the list directly, so it brings its own comma, or is empty
// to leave the part out.
std::string Pack(const std::vector<std::string>& entries, std::string_view tail = R"(,"a":{})")
{
    std::string list;
    for (const auto& entry : entries) {
        list += (list.empty() ? "" : ",") + entry;
    }
    return "{\"e\":[" + list + "]" + std::string(tail) + "}";
}

// Replaces the published lists with one normal list in the given order; the ids may repeat.
void Publish(const std::vector<int>& realIds)
{
    std::vector<std::string> entries;
    for (int id : realIds) {
        entries.push_back(Entry(id));
    }
    ConfigController::AssignList({std::make_shared<const LevelList>(ReadLevels(Pack(entries)))});
}

TEST(LevelPack, EntriesBecomeLevelRecordsInShowOrder)
{
    // The higher id comes first, which shows that the list keeps the pack's order and is not
    // sorted by id.
    const auto levels = ReadLevels(Pack({Entry(8, 2, 3), Entry(3)}));
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(levels[0].levelId, 8);
    EXPECT_EQ(levels[0].fileId, "pkg8");
    EXPECT_EQ(levels[0].previewImageId, "pre8");
    EXPECT_EQ(levels[0].fullImageId, "full8");
    EXPECT_EQ(levels[0].description, "Level 8");
    EXPECT_EQ(levels[0].unlockCondition, UnlockCondition::Vip);
    EXPECT_EQ(levels[0].adsNumber, 3);
    EXPECT_EQ(levels[0].pieceCount, 6);
    EXPECT_EQ(levels[0].levelType, LevelType::Normal);
    EXPECT_EQ(levels[1].levelId, 3);
}

TEST(LevelPack, OptionalPartsMayBeMissing)
{
    for (const auto* tail : {R"(,"a":{})", R"(,"a":null)", ""}) {
        const auto pack = ReadPack(Pack({Entry(1)}, tail));
        // Rules out additional data that was made up for a pack without that part. For the other
        // two tails it asks nothing.
        EXPECT_FALSE(pack.AdditionalData && std::string_view(tail).empty()) << tail;
        EXPECT_EQ(ConfigController::ToLevelList(pack, LevelType::Normal).size(), 1U) << tail;
    }
    EXPECT_TRUE(ReadLevels(R"({"e":[]})").empty());
    // The unlock condition may also be given by its name, where `Entry` writes a number. Fields
    // left out, such as the preview, become empty.
    const auto bare = ReadLevels(R"({"e":[{"r":"p","a":{"a":5,"e":"Ads"}}]})");
    EXPECT_EQ(bare[0].previewImageId, "");
    EXPECT_EQ(bare[0].unlockCondition, UnlockCondition::Ads);
}

TEST(LevelPack, PacksThatCannotServeAsACatalogueAreRefused)
{
    // Covers a wrong outer shape, a missing part, a text that is no GUID and values of the wrong
    // type. The last number is 2 to the power of 32, which must be refused and not wrapped to 0.
    for (const auto* text : {R"([])", R"({"a":{}})", R"({"e":{}})", R"({"e":[{"r":"p"}]})",
                             R"({"e":[{"l":"not-a-guid","r":"p","a":{}}]})", R"({"e":[{"r":5,"a":{}}]})",
                             R"({"e":[{"r":"p","a":{"a":"seven"}}]})", R"({"e":[{"r":"p","a":{"a":4294967296}}]})"}) {
        EXPECT_THROW(ReadLevels(text), std::invalid_argument) << text;
    }
}

TEST(LevelPack, ModelsCompareByValueAndPrint)
{
    const LevelRuntimeAdditionalData a("pre", "full", "Tea", UnlockCondition::Ads, 2, 9);
    auto b = a;
    // The constructor does not take the real level, which keeps its default.
    EXPECT_EQ(a.RealLevel, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    b.adsNumber = 3;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.ToString(), "LevelRuntimeAdditionalData { RealLevel = 0, Description = Tea, DemoImage = pre, "
                            "CompletedImage = full, unlockCondition = Ads, adsNumber = 2, pieceCount = 9 }");
    EXPECT_EQ(LevelPackRuntimeAdditionalData().ToString(), "LevelPackRuntimeAdditionalData { }");

    const auto text = Pack({Entry(1)});
    const auto first = ReadPack(text);
    // Two readings of the same text differ while a copy equals its source, so a pack's equality
    // rests on something a copy shares and not on its text.
    EXPECT_NE(first, ReadPack(text));
    EXPECT_EQ(first, GameLevelPack(first));
}

// Capitals, a form without hyphens and one in braces all give the same value, which is written in
// small letters with hyphens.
TEST(Guid, ReadsItsTextFormsAndWritesTheGroupedOne)
{
    const auto guid = Guid::Parse("333B00E5-49e1-41d0-ae4c-57dc2d7516f8");
    EXPECT_EQ(guid.ToString(), "333b00e5-49e1-41d0-ae4c-57dc2d7516f8");
    EXPECT_EQ(Guid::Parse("333b00e549e141d0ae4c57dc2d7516f8"), guid);
    EXPECT_EQ(Guid::Parse("{333b00e5-49e1-41d0-ae4c-57dc2d7516f8}"), guid);
    // The bad forms are too short, hold a letter beyond "f", or have another separator where a
    // hyphen belongs.
    for (const auto* bad :
         {"", "333b00e5", "333b00e5-49e1-41d0-ae4c-57dc2d7516fg", "333b00e5_49e1-41d0-ae4c-57dc2d7516f8"}) {
        EXPECT_THROW(Guid::Parse(bad), std::invalid_argument) << bad;
    }
}

class Lookups : public testing::Test {
protected:
    std::unique_ptr<Device> device = Device::Create(DeviceOptions::ForTests());
    // Clears the lists while the device still exists, since members are destroyed after this. The
    // next test may then count on an empty catalogue.
    void TearDown() override { ConfigController::AssignList({}); }
};

TEST_F(Lookups, ShownNumbersArePlacesInTheNormalList)
{
    EXPECT_EQ(LevelConfigUtilities::MaxLevel(), 0);
    EXPECT_EQ(LevelConfigUtilities::GetShowLevel({.levelId = 1}), -1);
    // Shown numbers start at 1. The id 7 stands at places 2 and 6: both places lead to it, but the
    // way back from the id gives the first, 2.
    Publish({50, 7, 9, 2, 40, 7});
    EXPECT_EQ(LevelConfigUtilities::MaxLevel(), 6);
    for (int bad : {0, -1, 7}) {
        EXPECT_FALSE(LevelConfigUtilities::GetLevelBundleByShowId(bad)) << bad;
    }
    EXPECT_EQ(LevelConfigUtilities::GetLevelBundleByShowId(1)->levelId, 50);
    EXPECT_EQ(LevelConfigUtilities::GetLevelBundleByShowId(6)->levelId, 7);
    EXPECT_EQ(LevelConfigUtilities::GetShowLevel({.levelId = 40}), 5);
    EXPECT_EQ(LevelConfigUtilities::GetShowLevel({.levelId = 7}), 2);
    EXPECT_EQ(LevelConfigUtilities::GetShowLevel({.levelId = 8}), -1);
    EXPECT_EQ(LevelData{.levelId = 9}.showLevel(), 3);
}

TEST_F(Lookups, RealIdsAreFoundAcrossTheWholeRangeOfIds)
{
    // The list of all levels is sorted by id, unlike the normal one. The extremes catch a
    // comparison by subtraction, where INT_MAX - (-5) would overflow.
    Publish({INT_MAX, 3, INT_MIN, 0, -5});
    const auto all = LevelConfigUtilities::AllLevelList();
    EXPECT_EQ(all->front().levelId, INT_MIN);
    EXPECT_EQ(all->back().levelId, INT_MAX);
    for (int id : {INT_MAX, 3, INT_MIN, 0, -5}) {
        const auto found = LevelConfigUtilities::GetLevelBundleByRealId(id);
        ASSERT_TRUE(found) << id;
        EXPECT_EQ(found->levelId, id);
    }
    // These ids are not published but lie close to ones that are, so a search that returns the
    // nearest entry would be caught.
    for (int id : {1, INT_MAX - 1, INT_MIN + 1}) {
        EXPECT_FALSE(LevelConfigUtilities::GetLevelBundleByRealId(id)) << id;
    }
}

TEST_F(Lookups, APublishedListStaysAsItWasWhenTheCatalogueReloads)
{
    Publish({1, 2, 3});
    // Holds the list by shared pointer. A reload puts a new list in place and leaves the old one
    // untouched for those still using it.
    const auto held = LevelConfigUtilities::NormalLevelList();
    Publish({4});
    EXPECT_EQ(held->size(), 3U);
    EXPECT_EQ(LevelConfigUtilities::NormalLevelList()->size(), 1U);
}

TEST_F(Lookups, ThePreloadWindowStaysWithinTheCatalogue)
{
    struct Case {
        int levels;
        int unlocked;
        int min;
        int max;
    };
    // The window runs from 5 below the unlocked level to 10 above it. At 50 of 52 that is 45 to
    // 60, cut to 52; at 60 both ends are cut to 52. In an empty catalogue, level 1 gives 1 to 0, a
    // window with nothing in it.
    for (const auto& c :
         {Case{100, 1, 1, 11}, Case{52, 50, 45, 52}, Case{52, 60, 52, 52}, Case{0, 1, 1, 0}, Case{0, 10, 0, 0}}) {
        std::vector<int> ids(static_cast<std::size_t>(c.levels));
        // Numbers the levels from 1, so that an id and its shown number are the same here.
        std::iota(ids.begin(), ids.end(), 1);
        Publish(ids);
        UseProfile::SetLevelUnlock(c.unlocked);
        EXPECT_EQ(LevelPreload::MinLevelToDownload(), c.min) << c.levels << " " << c.unlocked;
        EXPECT_EQ(LevelPreload::MaxLevelToDownload(), c.max) << c.levels << " " << c.unlocked;
    }
}

} // namespace
} // namespace velmora
