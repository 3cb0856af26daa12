#pragma once

#include "jigsaw/generation/PuzzleData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Texture;

/// One size of a puzzle.
struct PuzzleSettingsObject {
    PuzzleSettings puzzleSettings;
};

/// A puzzle of the catalogue. Its seed cuts its pieces and is also its number in the game.
class PuzzleInfoObject {
public:
    std::string id;
    std::string name;
    std::string title;
    /// Asset names of the picture and of its small copy for the lists.
    std::string picture;
    std::string thumbnail;
    std::vector<PuzzleSettingsObject> options;
    int seed = 0;
    bool isAds = false;

    /// The first whose id is that.
    const PuzzleSettingsObject* FindSettings(std::string_view settingsId) const;

    // For whoever authors puzzles: the game itself keeps the seeds and ids of its catalogue.
    /// A seed drawn from the shared generator.
    void ResetSeed();
    /// A new random id, in the 36 characters of a GUID.
    void ResetID();
    static std::shared_ptr<PuzzleInfoObject> Create(std::string picture, std::vector<PuzzleSettingsObject> options);
    /// Loaded when first asked for, and kept while someone holds it.
    std::shared_ptr<Texture> PuzzleTexture() const;
    std::shared_ptr<Texture> Thumbnail() const;

private:
    mutable std::weak_ptr<Texture> loadedPicture;
    mutable std::weak_ptr<Texture> loadedThumbnail;
};

struct Category {
    std::vector<std::shared_ptr<PuzzleInfoObject>> puzzles;
};

struct CategoryObject {
    std::string name;
    Category categoryObject;

    const std::string& Name() const { return name; }
};

/// The jigsaws that ship with the game, by category.
class CategoriesRepository {
public:
    std::vector<CategoryObject> categories;

    /// From jigsaws/catalogue.json and jigsaws/sizes.json in the assets. Throws `AssetError` when they are damaged.
    static std::shared_ptr<CategoriesRepository> LoadBuiltIn();
    /// From the texts of those two files.
    static std::shared_ptr<CategoriesRepository> Read(std::string_view catalogue, std::string_view sizes);

    /// The first of that id, going through the categories in order; null for none.
    std::shared_ptr<PuzzleInfoObject> FindPuzzleInfoById(std::string_view id) const;
    /// Every puzzle of every category, in order.
    std::vector<std::shared_ptr<PuzzleInfoObject>> AllPuzzles() const;
    /// A category at random, then a puzzle of it; null when that category is empty.
    std::shared_ptr<PuzzleInfoObject> GetRandomPuzzleInfoObject() const;
};

} // namespace velmora
