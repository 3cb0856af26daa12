/*
 * Turns the bytes of a package into named entries and sprites. `Open` lets `PackageFile` split the
 * bytes, and `OpenAtlas` then takes out the atlas and its pages, so that only the other entries
 * stay in the map. After that the package is handed out as const and only read.
 */
#include "engine/assets/Package.h"

#include "engine/assets/Json.h"
#include "engine/jobs/Jobs.h"
#include "platform/Bitmap.h"

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr char AtlasName[] = "atlas.json";

/// For a step that reports its failures as those of any asset.
template <class Step>
auto AsPackageStep(Step step)
{
    // A `PackageError` is an `AssetError` as well, so it is caught here too and keeps its text.
    try {
        return step();
    } catch (const AssetError& error) {
        throw PackageError(error.what());
    }
}

TexturePtr DecodePage(std::string_view bytes)
{
    auto bitmap = DecodeImage(bytes, PackageFile::MaxPageSide);
    if (!bitmap) {
        throw PackageError("A picture of the package is damaged or too large");
    }
    return Texture::FromBitmap(std::move(*bitmap), {.urgent = true});
}

} // namespace

PackagePtr Package::Open(std::string_view bytes)
{
    auto package = std::make_shared<Package>();
    package->entries = PackageFile::Split(bytes);
    if (package->Has(AtlasName)) {
        package->OpenAtlas();
    }
    return package;
}

PackagePtr Package::Load(std::string_view assetName)
{
    return Open(AsPackageStep([&] { return Assets::ReadFile(assetName); }));
}

void Package::OpenAtlas()
{
    const Json description = ReadJson(AtlasName);
    // `description` owns its strings, so nothing refers to this entry any more.
    entries.erase(AtlasName);
    const auto& names = description["pages"].Items();
    // Checked before any page is decoded, so that the limit holds down the work as well.
    if (names.size() > PackageFile::MaxPages) {
        throw PackageError("The package has too many pictures");
    }
    // Sized beforehand so that each job fills only its own slot, and so that the order matches the
    // page numbers in the atlas.
    std::vector<TexturePtr> pages(names.size());
    // This thread decodes pages too, and takes up nobody else's long job while it waits here.
    Jobs::ForEach(int(names.size()), 1,
                  [&](int i) { pages[std::size_t(i)] = DecodePage(Read(names[std::size_t(i)].AsString())); });
    // This has to wait until every page is decoded, as the jobs read from these entries. A page
    // listed twice is decoded twice, and its second erase does nothing.
    for (const Json& name : names) {
        entries.erase(name.AsString());
    }
    atlas = AsPackageStep([&] { return Atlas::FromJson(description, pages); });
}

std::vector<std::string> Package::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.push_back(entry.first);
    }
    return names;
}

const std::string& Package::Read(std::string_view name) const
{
    const auto found = entries.find(name);
    if (found == entries.end()) {
        // The name can come from the package's own data, so the message shows at most 80
        // characters of it.
        throw PackageError(fmt::format("The package holds no \"{:.80}\"", name));
    }
    return found->second;
}

Json Package::ReadJson(std::string_view name) const
{
    const auto& text = Read(name);
    // A text over 1048576 bytes is not parsed at all and is reported as damaged.
    auto json = text.size() <= MaxJsonBytes ? Json::Parse(text) : std::nullopt;
    if (!json) {
        throw PackageError(fmt::format("The package's \"{:.80}\" is damaged", name));
    }
    return std::move(*json);
}

Sprite Package::GetSprite(std::string_view name) const
{
    auto sprite = atlas.Find(name);
    if (!sprite) {
        throw PackageError(fmt::format("The package holds no sprite \"{:.80}\"", name));
    }
    return sprite;
}

} // namespace velmora
