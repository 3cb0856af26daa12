#pragma once

#include "engine/Maths.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace velmora {

class Font;

/// Lengths are in ems.
struct ShapedGlyph {
    Font* font = nullptr;
    std::uint32_t id = 0;
    /// Where its character starts in the text.
    std::uint32_t byte = 0;
    float advance = 0;
    Vec2 offset{0, 0};
    bool rightToLeft = false;
};

/// One byte of coverage for each pixel, rows from the bottom.
struct GlyphBitmap {
    /// Its lower left corner, from the pen.
    Vec2i corner{0, 0};
    Vec2i size{0, 0};
    std::vector<std::uint8_t> coverage;
};

/// A typeface. Main thread only.
class Font {
public:
    /// The game's own. Throws `AssetError` when it is missing.
    static Font& Main();
    /// The first face that has the character, opening the system's as far as that takes; the main one if none has.
    static Font& For(char32_t character);
    /// Whether any face, the game's or the system's, has the character, so that it is drawn and not shown as a box.
    static bool CanDraw(char32_t character) { return For(character).Has(character); }

    /// Null when the file is no font.
    static std::unique_ptr<Font> Open(const std::filesystem::path& file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool Has(char32_t character) const;
    float Ascent() const;
    float LineHeight() const;

    /// Appends the glyphs for the bytes from `begin` up to `end`, in reading order.
    void Shape(std::string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs);
    /// At `size` pixels to the em, grown all round by `outline` pixels.
    GlyphBitmap Rasterise(std::uint32_t glyph, int size, float outline);

private:
    Font() = default;

    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
};

} // namespace velmora
