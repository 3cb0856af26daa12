/*
 * Bakes the jigsaw pictures and the catalogue that lists them. The catalogue is read and checked
 * first, and a job is queued for each puzzle in the order in which it stands there. The finishing
 * step walks the same order to join each picture's facts to its puzzle, so the two loops must stay
 * in step.
 */
#include "bake/content/Batches.h"
#include "bake/drawing/Drawing.h"
#include "jigsaw/services/PuzzleSizes.h"

#include <set>

namespace velmora::bake {
namespace {

constexpr Vec2 JigsawSize{1080, 1080};
constexpr float PictureScale = 1.5f;
constexpr float ThumbnailSide = 480;

Baked BakeJigsaw(const fs::path& file)
{
    const Drawing drawing(file);
    drawing.RequireSize(JigsawSize);
    const std::string name = file.stem();
    const auto pictureName = "jigsaws/" + name + ".webp";
    const auto thumbnailName = "jigsaws/" + name + "-thumb.webp";
    const Picture picture = drawing.RenderAll(PictureScale);
    // Shrinks the finished render instead of drawing again. The scale is relative to the drawing's
    // units, so 1080 units become 480 pixels here, against 1620 in the full picture.
    const Picture thumbnail = picture.Reframed(picture.box, ThumbnailSide / JigsawSize.x);
    return {
        {{pictureName, EncodeWebp(picture, Quality::Lossy)}, {thumbnailName, EncodeWebp(thumbnail, Quality::Lossy)}},
        Json::Object{
            {"name", name}, {"title", drawing.Title()}, {"picture", pictureName}, {"thumbnail", thumbnailName}}};
}

void CheckSize(const fs::path& catalogueFile, const Json& puzzle)
{
    const auto size = puzzle["size"].AsString();
    const auto cross = size.find('x');
    // An absent number compares as less than 1, so "4x" is refused by the same test as "0x4",
    // while "3x5" passes.
    if (cross == std::string::npos || NumberAfter("", size.substr(0, cross)) < 1 ||
        NumberAfter("", size.substr(cross + 1)) < 1) {
        throw Refusal(catalogueFile, "{}: the size \"{}\" needs rows and columns, as in \"4x4\"",
                      puzzle["picture"].AsString(), size);
    }
}

// Parses the text just to find faults and drops the result. A fault is raised again with the
// file's name, and the text itself is what gets written.
std::string CheckedSizes(const fs::path& file)
{
    std::string text = ReadJsonObject(file).Dump();
    try {
        ReadPuzzleSizes(text);
    } catch (const std::runtime_error& fault) {
        throw Refusal(file, "{}", fault.what());
    }
    return text;
}

Json Completed(const Json& catalogue, const std::vector<Baked>& pictures)
{
    Json::Array categories;
    std::size_t position = 0;
    for (Json category : catalogue["categories"].Items()) {
        Json::Array puzzles = category["puzzles"].Items();
        for (Json& puzzle : puzzles) {
            for (const auto& [name, value] : pictures[position].facts.Members()) {
                puzzle.Set(name, value);
            }
            // The increment both numbers the puzzle, from 1, and moves on to the next picture. A
            // puzzle put in the middle of the catalogue therefore changes the seed of those after
            // it.
            puzzle.Set("seed", ++position);
        }
        categories.push_back(category.Set("puzzles", puzzles));
    }
    return Json::Object{{"categories", categories}};
}

} // namespace

Batch Jigsaws(const fs::path& resources)
{
    const auto folder = resources / "jigsaws";
    const auto catalogueFile = folder / "catalogue.json";
    const Json catalogue = fs::exists(catalogueFile) ? ReadJsonObject(catalogueFile) : Json{};
    Batch batch;
    std::set<std::string> ids{""};
    for (const Json& category : catalogue["categories"].Items()) {
        for (const Json& puzzle : category["puzzles"].Items()) {
            const auto name = puzzle["picture"].AsString();
            // The set spans all categories, so two puzzles may not share an id even in different
            // ones.
            if (!ids.insert(puzzle["id"].AsString()).second) {
                throw Refusal(catalogueFile, "{}: the puzzle needs an id of its own", name);
            }
            CheckSize(catalogueFile, puzzle);
            const auto file = folder / (name + ".svg");
            batch.jobs.push_back({{file}, std::bind_front(BakeJigsaw, file)});
        }
    }
    batch.finish = [=](const std::vector<Baked>& pictures, Outputs& outputs) {
        outputs["jigsaws/catalogue.json"] = Completed(catalogue, pictures).Dump();
        if (const auto sizes = folder / "sizes.json"; fs::exists(sizes)) {
            outputs["jigsaws/sizes.json"] = CheckedSizes(sizes);
        }
    };
    return batch;
}

} // namespace velmora::bake
