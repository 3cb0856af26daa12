#pragma once

#include "engine/render/Texture.h"

namespace velmora {

/// A part of a texture, cheap to copy. An empty one has no texture.
struct Sprite {
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
    /// In reference pixels, as is the border that slicing does not stretch.
    Vec2 size{0, 0};
    Insets border;

    /// The whole texture, a reference pixel for each of its own. Empty for a null texture.
    static Sprite FromTexture(TexturePtr texture);
    /// The part that `fraction` marks out, from 0,0 at the lower left corner to 1,1. It has no border.
    Sprite Part(const Rect& fraction) const;

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

} // namespace velmora
