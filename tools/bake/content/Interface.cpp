/*
 * Bakes the resources that belong to no chapter or level: plain copies, avatars and the icon,
 * sprite sheets and free-standing skeletons. The drawings go through a shared helper that makes
 * one job for each SVG file in a folder, while the copies have no jobs and happen wholly in the
 * finishing step. The check on sprite names reads baked atlases, so it needs outputs that already
 * hold them.
 */
#include "bake/content/Batches.h"
#include "bake/drawing/Puppet.h"

namespace velmora::bake {
namespace {

constexpr float IconSide = 256;

// Descends into subfolders and keys each file by its path relative to the resources, so the
// outputs keep the same folder layout. An empty extension takes every file.
void CopyFolder(const fs::path& resources, const fs::path& folder, std::string_view extension, Outputs& outputs)
{
    for (const auto& path : ListFolder(folder)) {
        if (fs::is_directory(path)) {
            CopyFolder(resources, path, extension, outputs);
        } else if (extension.empty() || path.extension() == extension) {
            outputs[path.lexically_relative(resources)] = ReadFile(path);
        }
    }
}

/// Nothing when the group does not have the attribute.
std::optional<Vec4> FourNumbers(const Drawing& sheet, Element group, const char* attribute)
{
    if (!group.attribute(attribute)) {
        return std::nullopt;
    }
    const auto numbers = Numbers(group.attribute(attribute).value());
    if (numbers.size() != 4) {
        throw Refusal(sheet.File(), "{}: {} needs four numbers", IdOf(group), attribute);
    }
    return Vec4{numbers[0], numbers[1], numbers[2], numbers[3]};
}

void AddSprite(const Drawing& sheet, Element group, AtlasBuilder& atlas)
{
    const Drawing::Options options{sheet.ScaleOf(group)};
    const auto box = FourNumbers(sheet, group, "data-box");
    // A data-box fixes the sprite's bounds, empty margins included; without one the sprite shrinks
    // to what is drawn.
    Picture picture = box ? sheet.Render({group}, {box->x, box->y, box->z, box->w}, options)
                          : sheet.RenderTrimmed({group}, Anywhere, options);
    const Vec4 slice = FourNumbers(sheet, group, "data-slice").value_or(Vec4{0});
    // The attribute runs left, top, right, bottom: "10 20 30 40" gives a left border of 10, a top
    // of 20, a right of 30 and a bottom of 40.
    const Insets border{.left = slice[0], .bottom = slice[3], .right = slice[2], .top = slice[1]};
    // Opposite borders may meet, but not overlap.
    if (border.left + border.right > picture.box.width || border.top + border.bottom > picture.box.height) {
        throw Refusal(sheet.File(), "{}: data-slice is larger than the sprite", IdOf(group));
    }
    atlas.Add(std::string(IdOf(group)), std::move(picture), border);
}

Baked BakeSheet(const fs::path& file)
{
    const Drawing sheet(file);
    AtlasBuilder atlas;
    for (const Element group : sheet.Root().children("g")) {
        // A sprite is named by its group's id, so groups without one are left out of the atlas.
        if (!IdOf(group).empty()) {
            AddSprite(sheet, group, atlas);
        }
    }
    return {atlas.Build("atlases/", file.stem(), Quality::Exact)};
}

Baked BakeSkeleton(const fs::path& file)
{
    const Drawing drawing(file);
    const std::string name = file.stem();
    AtlasBuilder atlas;
    Outputs entries;
    const Json rig = ReadJsonObject(RigOf(file));
    const auto kind = rig["cropped"].AsBool() ? Puppet::Kind::Scene : Puppet::Kind::Figure;
    Puppet(drawing, drawing.Root(), rig, RigOf(file), name, kind).AddTo(atlas, entries);
    return {{{"skeletons/" + name + ".pack", atlas.BuildPackage(entries, Quality::Exact)}}};
}

Baked BakeIcon(const fs::path& file)
{
    const Drawing icon(file);
    // Scales by width: a frame 512 wide is drawn at 0.5 to give 256 pixels.
    return {{{"icon.png", EncodePng(icon.RenderAll(IconSide / icon.Frame().width))}}};
}

Baked BakeAvatar(const fs::path& file)
{
    const Drawing avatar(file);
    return {{{"avatars/" + file.stem().string() + ".png", EncodePng(avatar.RenderAll(avatar.ScaleOf({})))}}};
}

Batch EachDrawing(const fs::path& folder, Baked (*bake)(const fs::path&))
{
    Batch batch;
    for (const auto& file : ListFolder(folder, ".svg")) {
        batch.jobs.push_back({{file}, [=] { return bake(file); }});
    }
    return batch;
}

} // namespace

Batch Copies(const fs::path& resources)
{
    return {.finish = [=](auto&, Outputs& outputs) {
        for (const char* folder : {"shaders", "data", "video", "pages"}) {
            CopyFolder(resources, resources / folder, "", outputs);
        }
        CopyFolder(resources, resources / "audio", ".ogg", outputs);
        // The fonts are not looked up under the resources, so they are keyed by file name alone,
        // and the two names must differ.
        for (const fs::path font : {VELMORA_MAIN_FONT, VELMORA_FALLBACK_FONT}) {
            outputs["fonts" / font.filename()] = ReadFile(font);
        }
    }};
}

Batch Portraits(const fs::path& resources)
{
    Batch batch = EachDrawing(resources / "avatars", BakeAvatar);
    if (const auto icon = resources / "icon.svg"; fs::exists(icon)) {
        batch.jobs.push_back({{icon}, [=] { return BakeIcon(icon); }});
    }
    return batch;
}

Batch Sheets(const fs::path& resources)
{
    return EachDrawing(resources / "ui", BakeSheet);
}

Batch FreeSkeletons(const fs::path& resources)
{
    Batch batch = EachDrawing(resources / "skeletons", BakeSkeleton);
    for (Job& job : batch.jobs) {
        // BakeSkeleton reads the rig as well as the drawing, but EachDrawing lists just the
        // drawing as a source.
        job.sources.push_back(RigOf(job.sources.front()));
    }
    return batch;
}

// Sprite names must be unique across all loose sheets, not just within one. Atlases inside
// packages are not looked at, because they are not outputs under "atlases/".
void CheckSpriteNames(const Outputs& outputs)
{
    std::map<std::string, std::string> sheets;
    for (const auto& [path, bytes] : outputs) {
        if (!path.starts_with("atlases/") || !path.ends_with(".json")) {
            continue;
        }
        const Json atlas = Json::Parse(bytes).value();
        const std::string sheet = fs::path(path).stem();
        for (const auto& sprite : atlas["sprites"].Members()) {
            // A failed emplace leaves the first sheet in place, so the message can name both
            // sheets.
            if (const auto [other, isNew] = sheets.emplace(sprite.first, sheet); !isNew) {
                throw Refusal(sheet, "{}: the sheet {} has a sprite of this name too", sprite.first, other->second);
            }
        }
    }
}

} // namespace velmora::bake
