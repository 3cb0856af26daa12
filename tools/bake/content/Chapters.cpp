/*
 * Bakes chapter folders into story packages, list pictures and rows of one chapter table. A
 * chapter's plan is read while the batch is put together, because its steps decide which
 * mini-level jobs join the queue. A chapter job poses the scene before and after play, cuts the
 * list pictures from those poses, and hands its table row on as facts. The finishing step gathers
 * the rows, and refuses a gap in the numbering or steps that cost more than a player can earn.
 */
#include "bake/content/Batches.h"
#include "bake/content/ChapterScene.h"
#include "bake/content/LevelPackage.h"
#include "engine/assets/JsonShapes.h"

#include <algorithm>
#include <climits>

namespace velmora::bake {
namespace {

constexpr int ChristmasChapter = 99;
constexpr int ChapterIdBase = 5000;
// A mini level's id adds 100 times the chapter and then the step, so chapter 3, step 12 gets
// 100312. Ids stay distinct between chapters as long as steps stay below 100.
constexpr int MiniLevelIdBase = 100'000;
/// The value of Story among both the unlock conditions and the level types.
constexpr int StoryKind = 3;
constexpr std::size_t StartingPieces = 3;
constexpr std::size_t PiecesPerWin = 3;

constexpr float IconSide = 220;
constexpr Vec2 ListPictureSize{900, 420};
constexpr float CircleSide = 420;
/// How much of the scene the done circle shows.
constexpr float CircleView = 840;

// Renders twice: the first pass just measures the trimmed group, and the second draws that box so
// that its longer side comes to IconSide. A box of 110 by 55 is drawn at scale 2, as 220 by 110.
Picture CutIcon(const Drawing& icons, const std::string& id)
{
    const Element group = icons.Find(id);
    const Rect box = group ? icons.RenderTrimmed({group}, Anywhere, {}).box : Rect{};
    if (box.IsEmpty()) {
        throw Refusal(icons.File(), "{}: the icon is missing", id);
    }
    Picture icon = icons.Render({group}, box, {IconSide / std::max(box.width, box.height)});
    // From here on the box is measured in the icon's own pixels, no longer by its place in the
    // sheet.
    icon.box = Rect::Between({0, 0}, Vec2(icon.width, icon.height));
    return icon;
}

/// A picture of `size` that shows `viewWidth` of the scene, as nearly around `focus` as the scene's edges allow.
Picture CutView(const Picture& scene, Vec2 focus, float viewWidth, Vec2 size)
{
    const Vec2 view = size * (viewWidth / size.x);
    // The view must fit inside the scene, or the clamp's bounds would cross. The done circle sees
    // 840 by 840, so a focus of (540, 750) puts its corner at (120, 330). A view of the full width
    // leaves x no room, and just the focus's height matters.
    const Vec2 corner{std::clamp(focus.x - view.x / 2, 0.0f, SceneSize.x - view.x),
                      std::clamp(focus.y - view.y / 2, 0.0f, SceneSize.y - view.y)};
    Picture cut = scene.Reframed(Rect::Between(corner, corner + view), size.x / viewWidth);
    cut.box = Rect::Between({0, 0}, size);
    return cut;
}

// Fades out what lies beyond the circle that touches the picture's sides. The radius comes from
// the width alone, so the picture has to be square.
Picture Rounded(Picture picture)
{
    const Vec2 middle = Vec2(picture.width - 1, picture.height - 1) / 2.0f;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The share falls from 1 to 0 over the last pixel before the rim, which gives a soft
            // edge. All four bytes of the pixel are scaled by it, alpha along with colour.
            const float kept = Clamp01(middle.x - Distance(Vec2(x, y), middle));
            auto* bytes = reinterpret_cast<std::uint8_t*>(&picture.At(x, y));
            std::transform(bytes, bytes + 4, bytes, [&](float byte) { return static_cast<std::uint8_t>(byte * kept); });
        }
    }
    return picture;
}

/// What each step loops once all are done.
std::vector<std::string> FinalAnimations(const ChapterPlan& plan)
{
    // The list grows as the steps are read, so a step can change its own entry or an earlier one,
    // but not a later one. If step 2 loops "wave" on step 0, the result is "wave", "end", "end".
    // When two steps loop something on the same target, the later one wins.
    std::vector<std::string> animations;
    for (const auto& step : plan.steps) {
        animations.emplace_back("end");
        for (const Json& other : step.others) {
            if (const int target = other["step"].AsInt(); other["loop"].AsBool() && target < std::ssize(animations)) {
                animations[target] = other["animation"].AsString();
            }
        }
    }
    return animations;
}

std::string BuildPackage(const ChapterPlan& plan, const ChapterScene& scene, const Drawing& icons)
{
    AtlasBuilder atlas;
    Outputs entries;
    Json::Array steps;
    for (const auto& step : plan.steps) {
        // Until the new entry is added, the size of the list is this step's index. The id, the
        // icon and the skeleton below all count on that, and the skeleton's name has to match the
        // one ChapterScene gives its puppet.
        const auto icon = fmt::format("icon-{}", steps.size());
        atlas.Add(icon, CutIcon(icons, icon));
        steps.emplace_back(Json::Object{{"id", steps.size()},
                                        {"way", step.way},
                                        {"price", step.price},
                                        {"mini", step.mini},
                                        {"specialId", step.specialId},
                                        {"button", ToJson(ToEngine(step.button, Rect::Between({0, 0}, SceneSize)))},
                                        {"icon", icon},
                                        {"skeleton", fmt::format("step-{}", steps.size())},
                                        {"others", step.others}});
    }
    const Json description = Json::Object{{"realLevel", plan.number},
                                          {"levelId", ChapterIdBase + plan.number},
                                          {"title", scene.Title()},
                                          {"description", plan.source["description"].AsString()},
                                          {"isFunLevel", plan.source["isFunLevel"].AsBool()},
                                          {"size", ToJson(SceneSize)},
                                          {"dialogues", plan.source["dialogues"].Items()},
                                          {"layers", scene.AddTo(atlas, entries)},
                                          {"steps", steps}};
    // By now the scene has put its pictures and skeletons into the atlas and the entries, while
    // the description was being filled. The package must be built after that, or they would be
    // left out.
    entries["chapter.json"] = description.Dump();
    return atlas.BuildPackage(std::move(entries), Quality::Lossy);
}

/// Without its pictures.
Json TableRow(const ChapterPlan& plan)
{
    // Stands for no open step yet, so that the first open price replaces it. With open steps at 3
    // and 2 and a closed one at 5, the row gets 2 as defaultJigsawNeed, 5 as jigsawNeed and 10 as
    // totalPrice.
    int cheapestFirst = INT_MAX;
    int dearest = 1;
    std::int64_t total = 0;
    for (std::size_t id = 0; id < plan.steps.size(); ++id) {
        const int price = plan.steps[id].price;
        cheapestFirst = plan.IsOpenAtStart(id) ? std::min(cheapestFirst, price) : cheapestFirst;
        dearest = std::max(dearest, price);
        total += price;
    }
    return Json::Object{{"realID", ChapterIdBase + plan.number},
                        {"showID", plan.number},
                        {"content", plan.source["description"].AsString()},
                        {"pieceCount", plan.steps.size()},
                        {"defaultJigsawNeed", cheapestFirst},
                        {"jigsawNeed", dearest},
                        {"totalPrice", total}};
}

/// Its facts are its row of the chapter table.
Baked BakeChapter(const ChapterPlan& plan)
{
    const ChapterScene scene(plan);
    const Drawing icons(plan.file.parent_path() / "icons.svg");
    const auto stem = fmt::format("chapter-{:02}", plan.number);
    const Vec2 focus = plan.source.Has("focus") ? ReadVec2(plan.source["focus"]) : SceneSize / 2.0f;
    const Picture before = scene.Pose(std::vector<std::string>(plan.steps.size(), "begin"), 0);
    // FinalAnimations gives one name for each step, as Pose needs, since it looks names up by step
    // number without a check.
    const Picture after = scene.Pose(FinalAnimations(plan), 0);

    Json row = TableRow(plan);
    AtlasBuilder atlas;
    // Uses one name for both the sprite and the row's member, so that the table cannot point at a
    // sprite the atlas lacks.
    const auto add = [&](const char* member, const char* suffix, Picture picture) {
        atlas.Add(stem + suffix, std::move(picture));
        row.Set(member, stem + suffix);
    };
    add("demo", "-before", CutView(before, focus, SceneSize.x, ListPictureSize));
    add("demoDone", "-after", CutView(after, focus, SceneSize.x, ListPictureSize));
    add("doneCircle", "-circle", Rounded(CutView(after, focus, CircleView, Vec2(CircleSide))));
    // The home screen's top bar shows the icon of the chapter being played, and would otherwise hold the whole page of
    // its list pictures for it.
    AtlasBuilder iconAtlas;
    iconAtlas.Add(stem + "-icon", CutIcon(icons, "icon-chapter"));
    row.Set("icon", stem + "-icon");

    const auto package = "story/" + stem + ".pack";
    Outputs files = atlas.Build("atlases/", stem, Quality::Lossy);
    files.merge(iconAtlas.Build("atlases/", stem + "-icon", Quality::Lossy));
    files[package] = BuildPackage(plan, scene, icons);
    return {std::move(files), row.Set("title", scene.Title()).Set("package", package)};
}

// Passes a null rig, so the level has no win animation. It returns no facts, which is how
// ChapterTable tells it from a chapter.
Baked BakeMiniLevel(const fs::path& file, int chapter, int step)
{
    const Drawing drawing(file);
    const LevelPackage level(drawing);
    const Json record = Json::Object{{"levelId", MiniLevelIdBase + 100 * chapter + step},
                                     {"unlockCondition", StoryKind},
                                     {"levelType", StoryKind},
                                     {"pieceCount", level.PieceCount()},
                                     {"description", drawing.Title()}};
    return {{{fmt::format("story/MiniLevel_{:02}_{:02}.pack", chapter, step),
              level.Build(Json::Object{{"realLevel", 0}, {"record", record}}, {})}}};
}

// Counts on the results coming in order of chapter number. After chapters 1 and 2, a chapter 4 is
// refused with the message that chapter-03 is missing. The Christmas chapter stands outside this
// sequence, but its price still counts towards the total.
Json ChapterTable(const fs::path& folder, const std::vector<Baked>& results, std::size_t rewards)
{
    Json::Array chapters;
    Json christmas;
    std::size_t price = 0;
    for (const Baked& result : results) {
        const int number = result.facts["showID"].AsInt();
        price += result.facts["totalPrice"].AsInt64();
        if (number == ChristmasChapter) {
            christmas = result.facts;
        } else if (number == std::ssize(chapters) + 1) {
            chapters.push_back(result.facts);
        } else if (!result.facts.IsNull()) {
            throw Refusal(folder, "chapter-{:02} is missing", chapters.size() + 1);
        }
    }
    // With 10 rewards a player can earn 3 + 3 * 10 = 33 pieces, so steps costing 33 in all pass
    // and 34 are refused.
    if (const auto income = StartingPieces + PiecesPerWin * rewards; price > income) {
        throw Refusal(folder, "the steps cost {} pieces, and a player can earn only {}", price, income);
    }
    return Json::Object{{"chapters", chapters}, {"christmas", christmas}};
}

} // namespace

Batch Chapters(const fs::path& resources, std::size_t rewards)
{
    Batch batch;
    for (const auto& folder : ListFolder(resources / "story")) {
        if (!fs::is_directory(folder)) {
            continue;
        }
        const ChapterPlan plan(folder);
        // The bound call keeps its own copy of the plan, because the loop's plan is gone by the
        // time the job runs.
        batch.jobs.push_back(
            {{folder / "scene.svg", folder / "icons.svg", plan.file}, std::bind_front(BakeChapter, plan)});
        for (int step = 0; step < std::ssize(plan.steps); ++step) {
            if (plan.steps[step].mini) {
                const auto file = folder / fmt::format("mini-{:02}.svg", step);
                batch.jobs.push_back({{file}, std::bind_front(BakeMiniLevel, file, plan.number, step)});
            }
        }
    }
    // Captures by value, since this runs after the function has returned.
    batch.finish = [=](const std::vector<Baked>& results, Outputs& outputs) {
        outputs["story/chapters.json"] = ChapterTable(resources / "story", results, rewards).Dump();
    };
    return batch;
}

} // namespace velmora::bake
