#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

class Json;

/// An asset is missing or damaged.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files that ship with the game, by their names below its assets folder. Any thread may call these. The readers
/// throw `AssetError`, and keep nothing.
namespace Assets {

std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);
std::string ReadFile(std::string_view name);
Json ReadJson(std::string_view name);
TexturePtr LoadTexture(std::string_view name, TextureOptions options = {.urgent = true});
/// The same, but decoded only when it is first drawn. Only a picture's header is read now, so a damaged body shows as
/// clear, and is logged, once it is drawn.
TexturePtr LoadTextureOnFirstUse(std::string_view name, TextureOptions options = {});

} // namespace Assets

} // namespace velmora
