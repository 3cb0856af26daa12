/*
 * Builds a table of named sprites from an atlas description and its page textures. Pixel
 * rectangles, measured from the top of a page, become texture coordinates measured from the
 * bottom.
 */
#include "engine/assets/Atlas.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"

namespace velmora {

namespace {

Vec4 ReadFour(const Json& numbers)
{
    return {numbers[std::size_t{0}].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat(), numbers[3].AsFloat()};
}

} // namespace

Atlas Atlas::FromJson(const Json& description, const std::vector<TexturePtr>& pages)
{
    Atlas atlas;
    for (const auto& [name, entry] : description["sprites"].Members()) {
        // A negative number turns into a huge one here, so it counts as a page that does not
        // exist.
        const auto page = static_cast<std::size_t>(entry["page"].AsInt());
        atlas.sprites[name] = ReadSprite(name, entry, page < pages.size() ? pages[page] : nullptr);
    }
    return atlas;
}

Sprite Atlas::ReadSprite(std::string_view name, const Json& entry, TexturePtr page)
{
    const Vec4 numbers = ReadFour(entry["rect"]);
    const Rect pixels{numbers.x, numbers.y, numbers.z, numbers.w};
    // Without a page the size is zero, so the check below refuses every rectangle and nothing is
    // divided by zero.
    const Vec2 pageSize = page ? Vec2(page->Size()) : Vec2(0, 0);
    if (pixels.IsEmpty() || pixels.x < 0 || pixels.y < 0 || pixels.Max().x > pageSize.x ||
        pixels.Max().y > pageSize.y) {
        throw AssetError("The sprite " + std::string(name) + " does not lie on a page of its atlas");
    }
    // On a page 256 high, a rectangle at y 10 with height 20 has its lower edge at 256 - 30 = 226.
    const Vec2 corner(pixels.x, pageSize.y - pixels.Max().y);
    const Vec4 border = ReadFour(entry["border"]);
    return {.texture = std::move(page),
            .uv = Rect::Between(corner / pageSize, (corner + pixels.Size()) / pageSize),
            .size = entry.Has("size") ? Vec2(ReadFour(entry["size"])) : pixels.Size(),
            .border = {border.x, border.y, border.z, border.w}};
}

Sprite Atlas::Find(std::string_view name) const
{
    const auto found = sprites.find(name);
    // An unknown name gives an empty sprite, not an exception.
    return found == sprites.end() ? Sprite() : found->second;
}

} // namespace velmora
