#include "engine/assets/Sprites.h"

#include "engine/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Atlas.h"
#include "engine/assets/Json.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"

#include <algorithm>
#include <future>

namespace velmora {

namespace {

constexpr std::string_view Folder = "atlases/";

struct Listing {
    std::string page;
    Json entry;
};
using Index = std::map<std::string, Listing, std::less<>>;
/// For each page, the fewest of its pixels that one of its sprites spends on a reference pixel.
using Densities = std::map<std::string, float, std::less<>>;

std::optional<Index> cachedIndex;
Densities densities;
std::map<std::string, TexturePtr> pages;
/// Null for a page that could not be read.
std::map<std::string, std::future<TexturePtr>> prefetched;

/// Adds the density of each page of `atlas` to `into`, under the page's asset name.
void ReadDensities(const Json& atlas, Densities& into)
{
    const auto& pageNames = atlas["pages"].Items();
    for (const auto& [name, entry] : atlas["sprites"].Members()) {
        const auto page = static_cast<std::size_t>(entry["page"].AsInt());
        if (page >= pageNames.size()) {
            continue;
        }
        // A sprite without a size of its own is drawn a pixel to a reference pixel.
        float fewest = 1;
        if (entry.Has("size")) {
            const Json& rect = entry["rect"];
            const Json& size = entry["size"];
            fewest =
                std::min(rect[2].AsFloat() / size[std::size_t{0}].AsFloat(1), rect[3].AsFloat() / size[1].AsFloat(1));
        }
        const std::string pageName = std::string(Folder) + pageNames[page].AsString();
        const auto [found, added] = into.try_emplace(pageName, fewest);
        found->second = std::min(found->second, fewest);
    }
}

/// A page's texture never needs to be finer than the window draws its sprites at their own size.
TextureOptions PageOptions(std::string_view page, float pixelScale, const Densities& from)
{
    const auto found = from.find(page);
    if (pixelScale <= 0 || found == from.end() || found->second <= 0) {
        return {};
    }
    return {.largestScale = pixelScale / found->second};
}

TexturePtr LoadPage(const std::string& name)
{
    if (auto found = prefetched.extract(name)) {
        if (auto texture = found.mapped().get()) {
            // Without a size to open at, the window's was not known when the page was read.
            texture->LeaveOutLevelsUnseenAt(PageOptions(name, Screen::PixelScale(), densities).largestScale);
            return texture;
        }
        // Read once more, so that the error names the file.
    }
    // A screen may be built with pages that it seldom shows, as the home screen's story tab is.
    return Assets::LoadTextureOnFirstUse(name, PageOptions(name, Screen::PixelScale(), densities));
}

Index ReadIndex()
{
    Index index;
    for (const auto& file : Files::List(Assets::Path(Folder))) {
        if (file.extension() != ".json") {
            continue;
        }
        const Json atlas = Assets::ReadJson(std::string(Folder) + file.filename().string());
        ReadDensities(atlas, densities);
        for (const auto& [name, entry] : atlas["sprites"].Members()) {
            const auto page = static_cast<std::size_t>(entry["page"].AsInt());
            index[name] = {std::string(Folder) + atlas["pages"][page].AsString(), entry};
        }
    }
    return index;
}

const Index& GetIndex()
{
    if (!cachedIndex) {
        cachedIndex = ReadIndex();
    }
    return *cachedIndex;
}

} // namespace

Sprite Sprites::Get(std::string_view name)
{
    const auto found = GetIndex().find(name);
    if (found == GetIndex().end()) {
        throw AssetError("There is no sprite called " + std::string(name));
    }
    TexturePtr& page = pages[found->second.page];
    if (!page) {
        page = LoadPage(found->second.page);
    }
    return Atlas::ReadSprite(name, found->second.entry, page);
}

bool Sprites::Exists(std::string_view name)
{
    return GetIndex().contains(name);
}

void Sprites::Prefetch(const std::filesystem::path& assetsFolder, std::string_view atlas, float pixelScale)
{
    const auto listing = Files::Read(assetsFolder / Folder / (std::string(atlas) + ".json"));
    const auto parsed = listing ? Json::Parse(*listing) : std::nullopt;
    if (!parsed) {
        return; // The first Get reports it.
    }
    Densities ofThisAtlas;
    ReadDensities(*parsed, ofThisAtlas);
    for (const auto& page : (*parsed)["pages"].Items()) {
        const std::string name = std::string(Folder) + page.AsString();
        // The texture's mipmaps are made there too, which would otherwise hold up the first frame.
        prefetched[name] = std::async(
            std::launch::async,
            [path = assetsFolder / name, options = PageOptions(name, pixelScale, ofThisAtlas)]() -> TexturePtr {
                const auto bytes = Files::Read(path);
                auto bitmap = bytes ? DecodeImage(*bytes) : std::nullopt;
                try {
                    return bitmap ? Texture::FromBitmap(std::move(*bitmap), options) : nullptr;
                } catch (const std::invalid_argument&) {
                    return nullptr;
                }
            });
    }
}

void Sprites::Unload()
{
    cachedIndex.reset();
    densities.clear();
    pages.clear();
    prefetched.clear();
}

} // namespace velmora
