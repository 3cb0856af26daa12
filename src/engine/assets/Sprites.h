#pragma once

#include "engine/assets/Sprite.h"

#include <filesystem>
#include <string_view>

/// The sprites that ship with the game, from all its atlases. Main thread only.
namespace velmora::Sprites {

/// Decodes the sprite's page if this is the first use of it. Throws `AssetError` for an unknown name.
Sprite Get(std::string_view name);
bool Exists(std::string_view name);
/// Starts decoding the pages of one atlas (`atlases/NAME.json`) on other threads, before there is a device, so that
/// its first use only uploads them. `pixelScale` is the window pixels for each reference pixel that the window will
/// have, or 0 when that is not known yet. Any thread may call it, once, before the first `Get`.
void Prefetch(const std::filesystem::path& assetsFolder, std::string_view atlas, float pixelScale);
/// Forgets the atlases and their pages.
void Unload();

} // namespace velmora::Sprites
