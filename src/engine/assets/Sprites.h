#pragma once

#include "engine/assets/Sprite.h"

#include <string_view>

/// The sprites that ship with the game, from all its atlases. Main thread only.
namespace velmora::Sprites {

/// Decodes the sprite's page if this is the first use of it. Throws `AssetError` for an unknown name.
Sprite Get(std::string_view name);
bool Exists(std::string_view name);
/// Forgets the atlases and their pages.
void Unload();

} // namespace velmora::Sprites
