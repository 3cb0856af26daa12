/*
 * Turns the level drawings of a resource folder into content files, a pack that lists them, a
 * default archive and a remote config. `Levels` orders the drawings by number and makes a job for
 * each that runs `BakeLevel`; `PublishPack` is the batch's finishing step and works on the baked
 * levels. Content is named by a digest of its bytes, so a changed file gets a new name. The first
 * levels are the exception: their package and preview move to fixed ids before the pack is
 * written.
 */
#include "bake/content/Batches.h"
#include "bake/content/LevelPackage.h"
#include "foundations/constants/QuentaConfig.h"
#include "platform/Digest.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>

namespace velmora::bake {
namespace {

// The pack is stored under this id in the default archive and in the content folder. The remote
// config names the same text by its content id instead.
constexpr char BuiltInPackId[] = "333b00e5-49e1-41d0-ae4c-57dc2d7516f8";
constexpr char BuiltInEditorPackId[] = "iscxyT6e493jOBzCj4WC3uEXEqnbcMyh";

struct FixedIds {
    const char* package;
    const char* preview;
};
/// The first levels ship in the default archive, under ids that the game knows.
constexpr FixedIds BuiltInLevels[] = {{"95f5275b-9401-4207-b77a-33dd4ad03514", "91d8b96a-39c9-4978-9bcc-f32002453710"},
                                      {"22baca86-e281-4c2a-873a-101d4fea5241", "c9f3cc87-42cf-4746-b61c-a507b81d9644"},
                                      {"44cbe8c4-18c0-49e3-9779-e7854f2a0afc", "05b622f1-2216-4b9e-a4e8-bea5875f8911"}};

/// The ids above it belong to the story.
constexpr int MaxLevelId = 4999;
constexpr float PreviewScale = 0.45f;
// `AddContent` puts this in front of its keys and `MoveToFixedIds` looks them up the same way. The
// names inside the default archive go without it.
const std::string ContentFolder = "content/";

/// In the form of a GUID.
std::string IdFromContent(std::string_view bytes)
{
    auto id = Digest::Sha256(bytes).substr(0, 32);
    // From the back to the front, so that a dash does not shift the places still to come. The
    // groups become 8, 4, 4, 4 and 12 characters long.
    for (const int at : {20, 16, 12, 8}) {
        id.insert(at, "-");
    }
    return id;
}

std::string AddContent(Outputs& outputs, std::string bytes)
{
    // The id must be taken before the bytes are moved away. Equal bytes give the same id, so
    // adding them twice leaves one entry.
    auto id = IdFromContent(bytes);
    outputs[ContentFolder + id] = std::move(bytes);
    return id;
}

int LevelIdOf(const fs::path& file)
{
    const std::string stem = file.stem();
    // `12-garden` gives 12. A stem without a dash is used whole, and one without a number becomes
    // 0, which the check below refuses.
    const int id = NumberAfter("", stem.substr(0, stem.find('-'))).value_or(0);
    if (id < 1 || id > MaxLevelId) {
        throw Refusal(file, "a level's name starts with a number from 1 to {}", MaxLevelId);
    }
    return id;
}

/// Its facts are its entry of the pack.
Baked BakeLevel(const fs::path& file)
{
    const Drawing drawing(file);
    const LevelPackage level(drawing);
    const Json rig = ReadJsonObject(RigOf(file));
    const auto unlock = rig["unlock"].AsString("Free");
    // `Ads` without a count means one advert. A word other than `Ads` gives 0, so the check below
    // refuses an unknown word as well as `Ads` with a count of 0.
    const int adverts = unlock == "Ads" ? rig["adverts"].AsInt(1) : 0;
    if (unlock != "Free" && adverts < 1) {
        throw Refusal(RigOf(file), "unlock: is \"Free\", or \"Ads\" with at least one advert");
    }
    const int id = LevelIdOf(file);
    const Picture finished = drawing.RenderAll();
    // The box stays the same and only the pixels get fewer: a frame of 1000 by 800 gives a preview
    // of 450 by 360.
    const Picture preview = finished.Reframed(finished.box, PreviewScale);
    Baked baked;
    const Json details = Json::Object{{"a", id},
                                      {"b", drawing.Title()},
                                      {"c", AddContent(baked.files, EncodeWebp(preview, Quality::Lossy))},
                                      {"d", AddContent(baked.files, EncodeWebp(finished, Quality::Lossy))},
                                      {"e", adverts > 0 ? 1 : 0},
                                      {"f", adverts},
                                      {"g", level.PieceCount()}};
    // `l` is made from the number alone, so it stays the same when the drawing changes, while `r`
    // follows the bytes of the package.
    baked.facts = Json::Object{{"l", IdFromContent(fmt::format("level {}", id))},
                               {"r", AddContent(baked.files, level.Build(Json::Object{{"realLevel", id}}, rig))},
                               {"a", details}};
    return baked;
}

void MoveToFixedIds(Baked& level, FixedIds ids, Outputs& builtIn)
{
    // Takes the bytes out of the level's own files, so that they do not stay there under the old
    // id as well. The id must be present, because an empty node has no value to hand out.
    const auto take = [&](const Json& id) { return level.files.extract(ContentFolder + id.AsString()).mapped(); };
    Json details = level.facts["a"];
    builtIn[ids.package] = take(level.facts["r"]);
    builtIn[ids.preview] = take(details["c"]);
    level.facts.Set("r", ids.package).Set("a", details.Set("c", ids.preview));
}

/// Without dates, so that the same files give the same bytes.
std::string TarGz(const Outputs& files)
{
    std::string bytes;
    const auto append = [](archive*, void* target, const void* data, std::size_t size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
        return static_cast<la_ssize_t>(size);
    };
    // Declared after `bytes`, so it is destroyed first: freeing an archive that is still open may
    // write to `bytes` once more.
    const std::unique_ptr<archive, decltype(&archive_write_free)> tar(archive_write_new(), archive_write_free);
    archive_write_set_format_ustar(tar.get());
    archive_write_add_filter_gzip(tar.get());
    archive_write_set_options(tar.get(), "gzip:!timestamp,gzip:compression-level=1");
    // Without this the library would pad the end of the output to a full block.
    archive_write_set_bytes_in_last_block(tar.get(), 1);
    bool worked = archive_write_open(tar.get(), &bytes, nullptr, append, nullptr) == ARCHIVE_OK;
    for (const auto& [name, content] : files) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                  archive_entry_free);
        archive_entry_set_pathname(entry.get(), name.c_str());
        archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
        // The header holds the size, so it must be set before the header is written.
        archive_entry_set_size(entry.get(), std::ssize(content));
        worked = worked && archive_write_header(tar.get(), entry.get()) == ARCHIVE_OK &&
                 archive_write_data(tar.get(), content.data(), content.size()) == std::ssize(content);
    }
    // Closing writes the end of the archive and flushes the compressor, so `bytes` is complete
    // only after it. A failure in the loop above skips the remaining writes and ends here.
    if (!worked || archive_write_close(tar.get()) != ARCHIVE_OK) {
        throw std::runtime_error("The default archive cannot be made");
    }
    return bytes;
}

std::string PackOf(Json::Array entries)
{
    return Json(Json::Object{{"e", std::move(entries)}, {"a", Json::Object{}}}).Dump();
}

void PublishPack(const fs::path& resources, std::vector<Baked>& levels, Outputs& outputs)
{
    Outputs builtIn;
    Json::Array entries;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The place in the list decides, not the level's number. The facts are copied into the
        // pack after the move, so that they name the fixed ids.
        if (i < std::size(BuiltInLevels)) {
            MoveToFixedIds(levels[i], BuiltInLevels[i], builtIn);
        }
        entries.push_back(levels[i].facts);
    }
    builtIn[BuiltInPackId] = PackOf(entries);
    outputs["DefaultAsset.tgz"] = TarGz(builtIn);
    for (const auto& [id, bytes] : builtIn) {
        outputs[ContentFolder + id] = bytes;
    }
    outputs[ContentFolder + BuiltInEditorPackId] = PackOf({});

    const auto configFile = resources / "remote-config.json";
    Json config = fs::exists(configFile) ? ReadJsonObject(configFile) : Json{};
    // The id comes from the pack's bytes, so the config changes whenever an entry of the pack
    // does.
    config.Set(QuentaConfig::LEVEL_NORMAL_CONFIG, AddContent(outputs, builtIn[BuiltInPackId]));
    outputs["remote-config.json"] = config.Dump(true) + '\n';
}

} // namespace

Batch Levels(const fs::path& resources)
{
    std::map<int, fs::path> files;
    for (const auto& file : ListFolder(resources / "levels", ".svg")) {
        // `5-lake.svg` and `5-forest.svg` cannot both be levels, since the number is a level's
        // identity.
        if (const auto [other, isNew] = files.emplace(LevelIdOf(file), file); !isNew) {
            throw Refusal(file, "{} has the same number", other->second.filename().string());
        }
    }
    Batch batch{.finish = std::bind_front(PublishPack, resources)};
    // The map goes by number, so level 2 comes before level 10, which an order by file name would
    // reverse.
    for (const auto& [id, file] : files) {
        batch.jobs.push_back({{file, RigOf(file)}, std::bind_front(BakeLevel, file)});
    }
    return batch;
}

} // namespace velmora::bake
