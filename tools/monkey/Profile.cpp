/*
 * Fills the stored state of a new game with a made-up past, drawing each varying amount from the
 * caller's generator. Preferences and boosters come first, then the story steps, and last the two
 * jigsaws, whose grids are read from the catalogue in the assets folder. Since the draws share one
 * generator, adding, removing or reordering one changes what a given seed produces from there on.
 */
#include "monkey/Profile.h"

#include "core/profile/UseProfile.h"
#include "engine/assets/Json.h"
#include "jigsaw/services/SaveGameService.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "story/DataChapterSave.h"
#include "story/StoryLevel.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr int FirstChapterSteps = 6;
constexpr int SecondChapterSteps = 7;

// Both ends are included, and lowest must not exceed highest, as std::uniform_int_distribution
// requires.
int Between(std::mt19937& random, int lowest, int highest)
{
    return std::uniform_int_distribution(lowest, highest)(random);
}

struct ShippedPuzzle {
    std::string id;
    std::string size;
    // Columns in x and rows in y; a number that cannot be read stays 0, which leaves the board
    // without pieces.
    Vec2i grid;
};

/// The first puzzles of the catalogue that ships with the game.
std::vector<ShippedPuzzle> ShippedPuzzles()
{
    const auto file = Device::Current().AssetsFolder() / "jigsaws" / "catalogue.json";
    const auto catalogue = Json::Parse(Files::Read(file).value_or(""));
    if (!catalogue) {
        throw std::runtime_error("the jigsaw catalogue cannot be read: " + file.string());
    }
    std::vector<ShippedPuzzle> puzzles;
    for (const auto& category : (*catalogue)["categories"].Items()) {
        for (const auto& puzzle : category["puzzles"].Items()) {
            const std::string size = puzzle["size"].AsString();
            Vec2i grid{0, 0};
            const char* end = size.data() + size.size();
            // For a size such as 6x8, the first call reads 6 and stops at the x, and the second
            // starts one past it and reads 8. The test keeps cross + 1 from passing the end when
            // the text stops after the first number.
            const char* cross = std::from_chars(size.data(), end, grid.x).ptr;
            if (cross != end) {
                std::from_chars(cross + 1, end, grid.y);
            }
            puzzles.push_back({puzzle["id"].AsString(), size, grid});
        }
    }
    return puzzles;
}

/// `placed` pieces on their cells and `loose` ones about the play area, the first of them joined into a cluster; the
/// rest stay in the tray.
SavedGameData Board(const ShippedPuzzle& puzzle, int placed, int loose, std::mt19937& random)
{
    SavedGameData game{.puzzleId = puzzle.id, .settingsId = puzzle.size};
    int index = 0;
    for (int row = 0; row < puzzle.grid.y; ++row) {
        for (int column = 0; column < puzzle.grid.x; ++column, ++index) {
            PuzzlePieceSaveData piece{.boardLocation = {column, row}};
            // Pieces are dealt row by row. With 10 placed and 5 loose, 0 to 9 lie on their cells,
            // 10 and 11 share cluster 0, 12 to 14 lie alone, and from 15 on nothing is saved.
            if (index < placed) {
                piece.state = PuzzlePieceState::Board;
            } else if (index < placed + loose) {
                piece.state = PuzzlePieceState::Overlay;
                piece.position = {float(Between(random, -300, 300)), float(Between(random, -300, 300))};
                piece.clusterId = index < placed + 2 ? 0 : PuzzlePieceSaveData::NoCluster;
            } else {
                continue;
            }
            game.data.push_back(piece);
        }
    }
    return game;
}

void WriteJigsaws(std::mt19937& random)
{
    const auto puzzles = ShippedPuzzles();
    if (puzzles.size() < 2) {
        return;
    }
    const ShippedPuzzle& finished = puzzles[0];
    SaveGameService::SaveGame(Board(finished, finished.grid.x * finished.grid.y, 0, random));
    UseProfile::SetJigsawLevelRewarded(1, true);
    const ShippedPuzzle& begun = puzzles[1];
    const int pieces = begun.grid.x * begun.grid.y;
    // The upper bounds leave room for at least two loose pieces, enough for the cluster, and one
    // in the tray. Of 48 pieces at most 44 are placed, and then 2 or 3 are loose. The grid needs
    // at least five pieces for the first range to hold.
    const int placed = Between(random, 1, pieces - 4);
    SaveGameService::SaveGame(Board(begun, placed, Between(random, 2, pieces - placed - 1), random));
}

} // namespace

void WriteAdvancedProfile(std::mt19937& random)
{
    auto& store = Prefs();
    store.SetInt("is_choose_cmp", 1);
    DataChapterSave::SetIsFirstStory(false);

    const int level = Between(random, 2, 12);
    store.SetInt("CURRENT_LEVEL", level);
    store.SetInt("CURRENT_LEVEL_PLAY_1", level);
    store.SetInt("item_hint", Between(random, 0, 5));
    store.SetInt("item_shuffe", Between(random, 0, 3));
    store.SetInt("item_jigsaw_hint", Between(random, 0, 5));
    DataChapterSave::SetTotalJigsaw(Between(random, 0, 60));

    // The first chapter told, and a few steps of the second, or only part of the first.
    const bool firstToldWhole = Between(random, 0, 2) > 0;
    // Two draws in three tell the whole chapter; otherwise 1 to 5 of its steps are recorded.
    const int firstSteps = firstToldWhole ? FirstChapterSteps : Between(random, 1, FirstChapterSteps - 1);
    for (int step = 0; step < firstSteps; ++step) {
        DataChapterSave::RecordCompleted(1, step);
    }
    if (firstToldWhole) {
        DataChapterSave::SetLevelStoryComplete(1, 1);
        store.SetInt("CURRENT_CHAPTER", 1);
        store.SetInt("level_unlock_story", ChapterDocument::ChapterBase + 2);
        // Draws 0 to 6, so the second chapter is at most one step short of its end. The count sits
        // in the loop's initialiser to be drawn once, not on each pass.
        for (int step = 0, steps = Between(random, 0, SecondChapterSteps - 1); step < steps; ++step) {
            DataChapterSave::RecordCompleted(2, step);
        }
    }
    WriteJigsaws(random);
}

} // namespace velmora
