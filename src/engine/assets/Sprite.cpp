/*
 * Makes sprites from whole textures and from parts of other sprites, where half the width of a
 * sprite 200 wide is 100 wide.
 */
#include "engine/assets/Sprite.h"

#include "engine/render/Mesh.h"

namespace velmora {

Sprite Sprite::FromTexture(TexturePtr texture)
{
    // Read first, because the next line moves the texture away.
    const Vec2 size = texture ? Vec2(texture->Size()) : Vec2(0, 0);
    return {.texture = std::move(texture), .size = size};
}

Sprite Sprite::Part(const Rect& fraction) const
{
    return {.texture = texture, .uv = PartOf(uv, fraction), .size = size * fraction.Size()};
}

} // namespace velmora
