#include "engine/assets/Sprites.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Atlas.h"
#include "engine/assets/Json.h"
#include "platform/Files.h"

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
        page = Assets::LoadTexture(found->second.page);
    }
    return Atlas::ReadSprite(name, found->second.entry, page);
}

bool Sprites::Exists(std::string_view name)
{
    return GetIndex().contains(name);
}

void Sprites::Unload()
{
    cachedIndex.reset();
    pages.clear();
}

} // namespace velmora
