/*
 * Rasterises glyphs on demand and packs them in rows, called shelves, on one texture page. Get
 * looks a picture up by font, glyph, raster size and rounded outline, and on a miss has Place copy
 * the bitmap into a spot from Reserve. When no room is left, Reserve replaces the whole page, its
 * lookup table included, while pictures handed out earlier keep the old texture alive through
 * their own pointer.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace velmora {

namespace {

constexpr int PageSide = 2048;
constexpr int RasterSizes[] = {12, 16, 24, 32, 48, 64, 96, 128, 192, 256, 384};
constexpr float LeastOversampling = 1.3f;
constexpr float OutlineStepsPerPixel = 4;
constexpr float WidestOutline = 0.5f;
constexpr int ShelfStep = 8;

struct Shelf {
    int y;
    int height;
    int used;
};

struct Page {
    TexturePtr texture;
    std::vector<Shelf> shelves;
    std::map<std::tuple<const Font*, std::uint32_t, int, int>, GlyphAtlas::Picture> pictures;
};

Page page;

/// Where a picture of that size goes, on a new page if need be.
Vec2i Reserve(Vec2i size)
{
    // Rounding up to steps of 8 lets glyphs of similar height share a shelf: 21 becomes 24.
    // PageSide is itself a multiple of 8, so a size that fits the page still fits after rounding.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (auto& shelf : page.shelves) {
        if (shelf.height == height && shelf.used + size.x <= PageSide) {
            // The old value of used is the picture's left edge, and the shelf then starts after
            // it.
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.y};
        }
    }
    int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (!page.texture || top + height > PageSide) {
        page = {std::make_shared<Texture>(Vec2i(PageSide), Texture::Format::OneChannel,
                                          TextureOptions{.mipmaps = false, .urgent = true})};
        top = 0;
    }
    page.shelves.push_back({top, height, size.x});
    return {0, top};
}

/// Gives the picture a clear rim, and its quad half of that, so that filtering never reaches a neighbour.
GlyphAtlas::Picture Place(const GlyphBitmap& bitmap, float pixelsPerEm)
{
    const Vec2i size = bitmap.size + 2;
    // The empty picture is cached by Get like the others, so a space is rasterised only once for
    // each key.
    if (bitmap.coverage.empty() || size.x > PageSide || size.y > PageSide) {
        return {};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.x) * size.y);
    for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(bitmap.coverage.begin() + y * bitmap.size.x, bitmap.size.x, bytes.begin() + (y + 1) * size.x + 1);
    }
    const Vec2i corner = Reserve(size);
    // Reserve may have changed the page, so the texture is read only after it.
    page.texture->Write(corner, size, std::move(bytes));
    const auto quad = [&](Vec2i from, float unit) {
        // A bitmap 10 wide whose spot starts at 100 has its pixels from 101 to 111 and its quad
        // from 100.5 to 111.5. Both rectangles grow by the same half pixel, so the glyph keeps its
        // scale.
        return Rect::Between((Vec2(from) - 0.5f) / unit, (Vec2(from + bitmap.size) + 0.5f) / unit);
    };
    return {page.texture, quad(corner + 1, PageSide), quad(bitmap.corner, pixelsPerEm)};
}

} // namespace

// 20 pixels ask for at least 26 and get 32. The search stops short of the last size, which thus
// serves for everything larger.
int GlyphAtlas::RasterSizeFor(float pixelsPerEm)
{
    return *std::find_if(std::begin(RasterSizes), std::end(RasterSizes) - 1,
                         [&](int size) { return float(size) >= pixelsPerEm * LeastOversampling; });
}

const GlyphAtlas::Picture& GlyphAtlas::Get(Font& font, std::uint32_t glyph, int rasterSize, float outline)
{
    const auto em = float(rasterSize);
    // Outlines are rounded to quarter pixels so that near-equal ones share a picture: 0.05 em at
    // 48 pixels is 9.6 steps, so 10, or 2.5 pixels.
    const int outlineSteps =
        static_cast<int>(std::lround(std::min(outline, WidestOutline) * em * OutlineStepsPerPixel));
    const std::tuple key(&font, glyph, rasterSize, outlineSteps);
    if (const auto found = page.pictures.find(key); found != page.pictures.end()) {
        return found->second;
    }
    auto picture = Place(font.Rasterise(glyph, rasterSize, float(outlineSteps) / OutlineStepsPerPixel), em);
    // Placing may have emptied the table, so the entry is made afterwards, in the table of the
    // page that holds the picture.
    return page.pictures[key] = std::move(picture);
}

void GlyphAtlas::Unload()
{
    page = {};
}

} // namespace velmora
