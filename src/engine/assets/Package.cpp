#include "engine/assets/Package.h"

#include "engine/assets/Json.h"
#include "platform/Bitmap.h"

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr char AtlasName[] = "atlas.json";

/// For a step that reports its failures as those of any asset.
template <class Step>
auto AsPackageStep(Step step)
{
    try {
        return step();
    } catch (const AssetError& error) {
        throw PackageError(error.what());
    }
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
    entries.erase(AtlasName);
    std::vector<TexturePtr> pages;
    std::int64_t pixels = 0;
    for (const Json& page : description["pages"].Items()) {
        const auto name = page.AsString();
        auto bitmap = DecodeImage(Read(name));
        if (!bitmap) {
            throw PackageError(fmt::format("The package's picture \"{:.80}\" is damaged", name));
        }
        pixels += std::int64_t{bitmap->width} * bitmap->height;
        if (pixels > MaxPixels) {
            throw PackageError("The package's pictures are too large");
        }
        pages.push_back(Texture::FromBitmap(std::move(*bitmap), {.urgent = true}));
        entries.erase(name);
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
        throw PackageError(fmt::format("The package holds no \"{:.80}\"", name));
    }
    return found->second;
}

Json Package::ReadJson(std::string_view name) const
{
    const auto& text = Read(name);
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
