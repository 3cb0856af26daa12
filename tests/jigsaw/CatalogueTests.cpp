/*
 * Checks that a catalogue read from JSON finds puzzles by id and resolves their sizes against the
 * shipped size list, and that a newly authored puzzle gets a well-formed id which changes on
 * reset.
 */
#include "engine/assets/Assets.h"
#include "jigsaw/services/CategoriesRepository.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <regex>

namespace velmora {
namespace {

std::string Sizes()
{
    return Files::Read(VELMORA_TESTS_DIR "/../resources/jigsaws/sizes.json").value();
}

TEST(JigsawCatalogue, FindsPuzzlesAndSizesByIdInCatalogueOrder)
{
    // The id "same" stands in two categories on purpose: the lookup must return the first, while
    // AllPuzzles still counts both and so gives three.
    const auto catalogue = CategoriesRepository::Read(
        R"({"categories":[{"name":"A","puzzles":[{"id":"same","name":"first","size":"4x4","seed":1}]},
                          {"name":"B","puzzles":[{"id":"same","name":"second","size":"6x6","seed":2},
                                                 {"id":"other","name":"third","size":"8x8","seed":3,"isAds":true}]}]})",
        Sizes());
    EXPECT_EQ(catalogue->FindPuzzleInfoById("same")->name, "first");
    EXPECT_FALSE(catalogue->FindPuzzleInfoById("none"));
    const auto other = catalogue->FindPuzzleInfoById("other");
    EXPECT_TRUE(other->isAds);
    EXPECT_EQ(other->FindSettings("8x8")->puzzleSettings.rows, 8);
    EXPECT_FALSE(other->FindSettings("4x4"));
    EXPECT_EQ(catalogue->AllPuzzles().size(), 3u);

    // A puzzle naming a size that the size list lacks makes the whole read throw, rather than
    // being skipped.
    EXPECT_THROW(CategoriesRepository::Read(R"({"categories":[{"puzzles":[{"id":"x","size":"3x9"}]}]})", Sizes()),
                 AssetError);
}

TEST(JigsawCatalogue, AnAuthoredPuzzleGetsAFreshIdAndSeed)
{
    const auto puzzle = PuzzleInfoObject::Create("jigsaws/fox-den.webp", {});
    EXPECT_TRUE(
        std::regex_match(puzzle->id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    const std::string before = puzzle->id;
    puzzle->ResetID();
    EXPECT_NE(puzzle->id, before);
    EXPECT_GE(puzzle->seed, 0);
}

} // namespace
} // namespace velmora
