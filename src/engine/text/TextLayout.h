#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace velmora {

struct TextStyle;

/// Breaks a text into lines, and places its glyphs in a rectangle. It does not depend on the screen's resolution.
class TextLayout {
public:
    struct PlacedGlyph {
        ShapedGlyph glyph;
        Vec2 pen;
    };

    void SetText(RichText value);
    const RichText& GetText() const { return text; }
    /// At the style's full size, when it may be `width` wide.
    Vec2 Measure(const TextStyle& style, float width) const;

    void Arrange(const TextStyle& style, const Rect& rect);
    // These follow the last `Arrange`. Offsets are bytes of the plain text.
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    const std::vector<PlacedGlyph>& Placed() const { return placed; }
    Rect CaretRect(std::size_t byte) const;
    std::size_t CaretAt(Vec2 point) const;

private:
    /// The glyphs from `begin` up to `end`. The width is in ems, and leaves out the spaces at which it was wrapped.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Where the following line begins; past the last glyph's end if there is none.
        std::size_t next = 0;
        float width = 0;
        bool splitsWord = false;
    };
    struct Block {
        Vec2 size{0, 0};
        bool splitsWord = false;
    };
    struct Caret {
        std::size_t byte;
        Vec2 pen;
    };

    char32_t CharacterOf(std::size_t glyph) const;
    bool MayBreakBefore(std::size_t glyph) const;
    Line NextLine(std::size_t begin, float widestEms) const;
    Block MeasureBlock(const TextStyle& style, float size, float width) const;
    float FitSize(const TextStyle& style, Vec2 room) const;
    void PlaceLine(const Line& line, const TextStyle& style, const Rect& box, float baseline);
    void Shorten(std::size_t firstPlaced, float widestEms);

    RichText text;
    std::vector<ShapedGlyph> glyphs;
    float fontSize = 0;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> placed;
    std::vector<Caret> carets;
};

} // namespace velmora
