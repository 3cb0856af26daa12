#pragma once

#include "engine/assets/Sprite.h"

#include <map>
#include <string>
#include <string_view>

namespace velmora {

class Json;

/// Named sprites on a few pages, described like this:
///
///     {"pages": ["ui-0.webp"],
///      "sprites": {"icon-home": {"page": 0, "rect": [x, y, w, h], "size": [w, h], "border": [l, b, r, t]}}}
///
/// "rect" is in the page's pixels from its top left corner. "size" and "border" are in reference pixels, and may be
/// left out.
class Atlas {
public:
    using SpriteMap = std::map<std::string, Sprite, std::less<>>;

    /// `pages` are the textures of the description's "pages", in order. Throws `AssetError` when a sprite does not lie
    /// on one of them.
    static Atlas FromJson(const Json& description, const std::vector<TexturePtr>& pages);
    /// One member of "sprites", on its page. Throws likewise.
    static Sprite ReadSprite(std::string_view name, const Json& entry, TexturePtr page);

    /// Empty when there is none of that name.
    Sprite Find(std::string_view name) const;
    const SpriteMap& All() const { return sprites; }

private:
    SpriteMap sprites;
};

} // namespace velmora
