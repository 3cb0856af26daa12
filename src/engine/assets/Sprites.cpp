#include "engine/assets/Sprites.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Atlas.h"
#include "engine/assets/Json.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"

#include <future>

namespace velmora {

namespace {

constexpr std::string_view Folder = "atlases/";

struct Listing {
    std::string page;
    Json entry;
};
using Index = std::map<std::string, Listing, std::less<>>;

std::optional<Index> cachedIndex;
std::map<std::string, TexturePtr> pages;
/// Null for a page that could not be read.
std::map<std::string, std::future<TexturePtr>> prefetched;

TexturePtr LoadPage(const std::string& name)
{
    if (auto found = prefetched.extract(name)) {
        if (auto texture = found.mapped().get()) {
            return texture;
        }
        // Read once more, so that the error names the file.
    }
    return Assets::LoadTexture(name);
}

Index ReadIndex()
{
    Index index;
    for (const auto& file : Files::List(Assets::Path(Folder))) {
        if (file.extension() != ".json") {
            continue;
        }
        const Json atlas = Assets::ReadJson(std::string(Folder) + file.filename().string());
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

void Sprites::Prefetch(const std::filesystem::path& assetsFolder, std::string_view atlas)
{
    const auto listing = Files::Read(assetsFolder / Folder / (std::string(atlas) + ".json"));
    const auto parsed = listing ? Json::Parse(*listing) : std::nullopt;
    if (!parsed) {
        return; // The first Get reports it.
    }
    for (const auto& page : (*parsed)["pages"].Items()) {
        const std::string name = std::string(Folder) + page.AsString();
        // The texture's mipmaps are made there too, which would otherwise hold up the first frame.
        prefetched[name] = std::async(std::launch::async, [path = assetsFolder / name]() -> TexturePtr {
            const auto bytes = Files::Read(path);
            auto bitmap = bytes ? DecodeImage(*bytes) : std::nullopt;
            try {
                return bitmap ? Texture::FromBitmap(std::move(*bitmap)) : nullptr;
            } catch (const std::invalid_argument&) {
                return nullptr;
            }
        });
    }
}

void Sprites::Unload()
{
    cachedIndex.reset();
    pages.clear();
    prefetched.clear();
}

} // namespace velmora
