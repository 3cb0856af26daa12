/*
 * Opens typefaces, picks one for a character, turns text into glyph ids with HarfBuzz and glyph
 * ids into coverage bitmaps with FreeType. One Library, made on first use, owns the FreeType
 * handle, the stroker, the HarfBuzz buffer and the list of open fonts. The main font holds the
 * first place in that list, and fallbacks are appended when a character needs them. Shaping gives
 * ems and rasterising takes pixels, so glyphs shaped once serve at every size.
 */
#include "engine/text/Font.h"

#include "engine/assets/Assets.h"
#include "platform/Files.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <deque>
#include <utility>

namespace velmora {

namespace {

constexpr const char* MainFile = "fonts/Quicksand-Bold.ttf";
constexpr const char* FallbackFile = "fonts/NotoSans-Bold.ttf";
constexpr const char* SystemFolders[] = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
constexpr float SubpixelsPerPixel = 64;

// NotoSansArabic-Bold.ttf suits, but NotoSans-BoldItalic.ttf does not, as a dot must follow the
// weight. Symbols2 is taken in whatever weight it comes.
bool SuitsAsFallback(const std::string& file)
{
    const bool boldSans = file.starts_with("NotoSans") && file.find("-Bold.") != std::string::npos;
    return boldSans || file.starts_with("NotoSansSymbols2");
}

struct Library {
    Library()
    {
        FT_Init_FreeType(&freeType);
        FT_Stroker_New(freeType, &stroker);
    }
    ~Library()
    {
        // Each font hands its face back to FreeType, so the fonts must go while the library still
        // stands. Left to itself, the list would be destroyed only after this body.
        fonts.clear();
        hb_buffer_destroy(buffer);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freeType);
    }

    /// False when there are no more.
    bool OpenNextFallback()
    {
        if (!std::exchange(fallbacksListed, true)) {
            unopened.push_back(Assets::Path(FallbackFile));
            for (const char* folder : SystemFolders) {
                std::ranges::copy_if(Files::List(folder), std::back_inserter(unopened),
                                     [](const auto& file) { return SuitsAsFallback(file.filename().string()); });
            }
        }
        // A file that does not open is dropped for good and the next one tried.
        while (!unopened.empty()) {
            auto font = Font::Open(unopened.front());
            unopened.pop_front();
            if (font) {
                fonts.push_back(std::move(font));
                return true;
            }
        }
        return false;
    }

    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    std::vector<std::unique_ptr<Font>> fonts;
    std::deque<std::filesystem::path> unopened;
    bool fallbacksListed = false;
};

Library& GetLibrary()
{
    static Library library;
    return library;
}

GlyphBitmap Copied(const FT_BitmapGlyphRec& glyph)
{
    const Vec2i size(glyph.bitmap.width, glyph.bitmap.rows);
    // The top row lies glyph.top above the baseline: with a top of 10 and 13 rows, the corner is
    // at -3.
    GlyphBitmap bitmap{{glyph.left, glyph.top - size.y}, size};
    for (int y = size.y - 1; y >= 0; --y) {
        // Rows lie pitch bytes apart, which can be more than the width. The top one comes first in
        // memory, hence the walk from the last.
        const auto* row = glyph.bitmap.buffer + std::ptrdiff_t{y} * glyph.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + size.x);
    }
    return bitmap;
}

} // namespace

Font& Font::Main()
{
    auto& fonts = GetLibrary().fonts;
    if (fonts.empty()) {
        auto font = Open(Assets::Path(MainFile));
        if (!font) {
            throw AssetError("The font " + Assets::Path(MainFile).string() + " cannot be read");
        }
        fonts.push_back(std::move(font));
    }
    return *fonts.front();
}

Font& Font::For(char32_t character)
{
    // Comes first so that the main font, and not a fallback, takes the front of the list.
    Font& main = Main();
    auto& library = GetLibrary();
    // A successful OpenNextFallback appends a font, which makes index i valid. A character that no
    // font has opens all the remaining files, once.
    for (std::size_t i = 0; i < library.fonts.size() || library.OpenNextFallback(); ++i) {
        if (library.fonts[i]->Has(character)) {
            return *library.fonts[i];
        }
    }
    return main;
}

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file)
{
    std::unique_ptr<Font> font(new Font);
    // Faces made only of bitmaps are refused, since Rasterise works from outlines.
    if (FT_New_Face(GetLibrary().freeType, file.c_str(), 0, &font->face) != 0 || !FT_IS_SCALABLE(font->face)) {
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    font->shaper = hb_font_create(face);
    // The font keeps a reference to the face, and the face one to the blob, so these calls only
    // give up our own.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

Font::~Font()
{
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

bool Font::Has(char32_t character) const
{
    // Glyph 0 stands for a missing character.
    return FT_Get_Char_Index(face, character) != 0;
}

float Font::Ascent() const
{
    return float(face->ascender) / float(face->units_per_EM);
}

float Font::LineHeight() const
{
    // The descender is negative below the baseline: 1000 and -250 at 1000 units to the em give
    // 1.25.
    return float(face->ascender - face->descender) / float(face->units_per_EM);
}

void Font::Shape(std::string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs)
{
    // A caret or a change of colour must be able to fall between any two letters.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                              HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = GetLibrary().buffer;
    hb_buffer_clear_contents(buffer);
    // With the whole text at hand, letters at the edges of the run can join according to what lies
    // beyond, and clusters count from the start of the text, not of the run.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper, buffer, &NoLigatures, 1);
    const bool rightToLeft = hb_buffer_get_direction(buffer) == HB_DIRECTION_RTL;
    if (rightToLeft) {
        // HarfBuzz gives a right-to-left run in visual order, from the left; this restores reading
        // order, which line breaking relies on.
        hb_buffer_reverse(buffer);
    }
    unsigned count = 0;
    const auto* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const auto* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to its units per em, so this division gives ems.
    const float em = face->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph id and no longer a character.
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, float(places[i].x_advance) / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em, rightToLeft});
    }
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, int size, float outline)
{
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker stroker = GetLibrary().stroker;
        // The radius is in 64ths of a pixel: 1.25 pixels become 80.
        FT_Stroker_Set(stroker, std::lround(outline * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border replaces the shape, and filled it is the whole glyph grown, not a
        // hollow ring.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    }
    GlyphBitmap bitmap;
    // Success frees the outline and puts the bitmap glyph in its place, while failure leaves the
    // outline. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = Copied(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

} // namespace velmora
