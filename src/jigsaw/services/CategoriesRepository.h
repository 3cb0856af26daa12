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
};

} // namespace velmora
