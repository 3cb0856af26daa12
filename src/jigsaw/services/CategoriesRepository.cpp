/*
 * Reads the jigsaw catalogue into categories of shared puzzles and finds, lists or draws puzzles
 * from it. `LoadBuiltIn` passes the two asset files to `Read`, which resolves each puzzle's size
 * by id, so a finished repository no longer needs the size list. Pictures are not read along with
 * it: a puzzle holds asset names and loads the textures on request.
 */
#include "jigsaw/services/CategoriesRepository.h"

#include "engine/Random.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "jigsaw/services/PuzzleSizes.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace velmora {
namespace {

// The cache does not own the texture. Once the last holder lets go, `lock` gives null and the
// asset is loaded again, so a caller should hold on to the result while it needs it.
std::shared_ptr<Texture> Loaded(std::weak_ptr<Texture>& cache, const std::string& name)
{
    if (auto held = cache.lock()) {
        return held;
    }
    auto texture = Assets::LoadTexture(name);
    cache = texture;
    return texture;
}

} // namespace

const PuzzleSettingsObject* PuzzleInfoObject::FindSettings(std::string_view settingsId) const
{
    // The result points into `options`, so changing that list can invalidate it.
    const auto found = std::ranges::find(options, settingsId,
                                         [](const PuzzleSettingsObject& option) { return option.puzzleSettings.id; });
    return found == options.end() ? nullptr : &*found;
}

void PuzzleInfoObject::ResetSeed()
{
    // The upper bound is left out, so the seed is never negative and stays below the largest
    // `int`.
    seed = Random::Shared().Range(0, std::numeric_limits<int>::max());
}

void PuzzleInfoObject::ResetID()
{
    constexpr std::string_view Digits = "0123456789abcdef";
    // The loop puts a hyphen wherever `id` already has text, so an old id left in place would end
    // up in front of the new one. 32 digits and 4 hyphens make the 36 characters.
    id.clear();
    for (const int group : {8, 4, 4, 4, 12}) {
        if (!id.empty()) {
            id += '-';
        }
        for (int i = 0; i < group; ++i) {
            id += Digits[std::size_t(Random::Shared().Range(0, 16))];
        }
    }
}

// Name, title and thumbnail stay empty, and `isAds` stays false.
std::shared_ptr<PuzzleInfoObject> PuzzleInfoObject::Create(std::string picture,
                                                           std::vector<PuzzleSettingsObject> options)
{
    auto puzzle = std::make_shared<PuzzleInfoObject>();
    puzzle->picture = std::move(picture);
    puzzle->options = std::move(options);
    puzzle->ResetSeed();
    puzzle->ResetID();
    return puzzle;
}

std::shared_ptr<Texture> PuzzleInfoObject::PuzzleTexture() const
{
    return Loaded(loadedPicture, picture);
}

std::shared_ptr<Texture> PuzzleInfoObject::Thumbnail() const
{
    return Loaded(loadedThumbnail, thumbnail);
}

std::shared_ptr<CategoriesRepository> CategoriesRepository::LoadBuiltIn()
{
    return Read(Assets::ReadFile("jigsaws/catalogue.json"), Assets::ReadFile("jigsaws/sizes.json"));
}

std::shared_ptr<CategoriesRepository> CategoriesRepository::Read(std::string_view catalogue, std::string_view sizes)
{
    std::vector<PuzzleSettings> known;
    try {
        // The sizes come first because every puzzle below looks its own up in them. Their faults
        // are rethrown as `AssetError`, the type used for faults in the catalogue too.
        known = ReadPuzzleSizes(sizes);
    } catch (const std::runtime_error& fault) {
        throw AssetError(fault.what());
    }
    const auto document = Json::Parse(catalogue);
    if (!document) {
        throw AssetError("jigsaws/catalogue.json is not JSON");
    }
    auto repository = std::make_shared<CategoriesRepository>();
    for (const Json& entry : (*document)["categories"].Items()) {
        CategoryObject category{.name = entry["name"].AsString()};
        for (const Json& item : entry["puzzles"].Items()) {
            auto puzzle = std::make_shared<PuzzleInfoObject>();
            puzzle->id = item["id"].AsString();
            puzzle->name = item["name"].AsString();
            puzzle->title = item["title"].AsString();
            puzzle->picture = item["picture"].AsString();
            puzzle->thumbnail = item["thumbnail"].AsString();
            puzzle->seed = item["seed"].AsInt();
            puzzle->isAds = item["isAds"].AsBool();
            const std::string size = item["size"].AsString();
            const auto settings = std::ranges::find(known, size, &PuzzleSettings::id);
            if (settings == known.end()) {
                // One unknown size fails the whole catalogue instead of leaving that puzzle out.
                throw AssetError("jigsaw \"" + puzzle->id + "\" has the unknown size \"" + size + "\"");
            }
            // Copied, since `known` ends with this function.
            puzzle->options.push_back({*settings});
            category.categoryObject.puzzles.push_back(std::move(puzzle));
        }
        repository->categories.push_back(std::move(category));
    }
    return repository;
}

std::shared_ptr<PuzzleInfoObject> CategoriesRepository::FindPuzzleInfoById(std::string_view id) const
{
    for (const auto& category : categories) {
        for (const auto& puzzle : category.categoryObject.puzzles) {
            if (puzzle->id == id) {
                return puzzle;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<PuzzleInfoObject> CategoriesRepository::GetRandomPuzzleInfoObject() const
{
    if (categories.empty()) {
        return nullptr;
    }
    // Each category is equally likely, whatever its size. With one category of 1 puzzle and
    // another of 9, the single puzzle comes up half the time and each of the others 1 time in 18.
    const auto& puzzles =
        categories[std::size_t(Random::Shared().Range(0, int(categories.size())))].categoryObject.puzzles;
    return puzzles.empty() ? nullptr : puzzles[std::size_t(Random::Shared().Range(0, int(puzzles.size())))];
}

std::vector<std::shared_ptr<PuzzleInfoObject>> CategoriesRepository::AllPuzzles() const
{
    std::vector<std::shared_ptr<PuzzleInfoObject>> all;
    for (const auto& category : categories) {
        // Copies the pointers, so the list shares its puzzles with the repository.
        all.insert(all.end(), category.categoryObject.puzzles.begin(), category.categoryObject.puzzles.end());
    }
    return all;
}

} // namespace velmora
