/*
 * Breaks shaped text into lines, shrinks it to fit, and places glyphs and carets in a rectangle.
 * SetText shapes once, in ems, and measuring and arranging reuse those glyphs at each size they
 * try. Arrange settles the font size, collects the lines and then places them from the top down.
 * Glyphs stay in reading order until a line is placed, because breaking and shortening work from
 * its reading end. The caret methods read what Arrange left, so it must have run before them.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Shaping.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <span>

namespace velmora {

namespace {

/// In ems: a text that is given exactly its own size must not wrap or shrink over a rounding error.
constexpr float Slack = 0.002f;
constexpr float ShrinkStep = 0.97f;
constexpr std::string_view Ellipsis = "…";

using PlacedGlyphs = std::span<TextLayout::PlacedGlyph>;

/// Kana and Chinese characters, between any two of which a line may end.
bool NeedsNoSpaces(char32_t character)
{
    return character >= 0x3040 && character <= 0x9fff;
}

float WidestEms(const TextStyle& style, float size, float width)
{
    return style.wrap ? width / size : Graphic::AnyWidth;
}

// The first line takes a full line height and each further one that height times the spacing. The
// count must be at least 1, or the unsigned subtraction wraps; callers have that, as even an empty
// text makes one line.
float BlockEms(const TextStyle& style, std::size_t lineCount)
{
    return Font::Main().LineHeight() * (1 + float(lineCount - 1) * style.lineSpacing);
}

/// The share of the spare room that lies before a text: none, half or all of it.
template <class Alignment>
float ShareBefore(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

float WidthOf(PlacedGlyphs line)
{
    float width = 0;
    for (const auto& placed : line) {
        width += placed.glyph.advance;
    }
    return width;
}

// Only the right-to-left stretches are turned round; the stretches themselves keep their order
// from left to right.
void PutInVisualOrder(PlacedGlyphs line)
{
    const auto rightToLeft = [](const TextLayout::PlacedGlyph& placed) { return placed.glyph.rightToLeft; };
    for (auto end = line.begin(); end != line.end();) {
        const auto begin = std::find_if(end, line.end(), rightToLeft);
        end = std::find_if_not(begin, line.end(), rightToLeft);
        std::reverse(begin, end);
    }
}

} // namespace

void TextLayout::SetText(RichText value)
{
    text = std::move(value);
    ShapeText(text.plain, glyphs);
}

char32_t TextLayout::CharacterOf(std::size_t glyph) const
{
    std::size_t byte = glyphs[glyph].byte;
    return TakeCharacter(text.plain, byte);
}

// Needs a glyph before this one. NextLine asks only once the line has some width, so there is one.
bool TextLayout::MayBreakBefore(std::size_t glyph) const
{
    const char32_t before = CharacterOf(glyph - 1);
    return before == U' ' || before == U'-' || NeedsNoSpaces(CharacterOf(glyph));
}

// Remembers the latest break between words and the latest inside one, and goes back to the first
// kind if it can when the width runs out. With "ab cd", every glyph 1 em wide and 3 ems of room, c
// brings the width to 4, so the line ends before c with a width of 2. The space stays on the line
// but is not counted.
TextLayout::Line TextLayout::NextLine(std::size_t begin, float widestEms) const
{
    Line atWord;
    Line atLetter;
    float width = 0;
    float widthBeforeSpaces = 0;
    std::size_t end = begin;
    for (; end < glyphs.size() && CharacterOf(end) != U'\n'; ++end) {
        const bool isSpace = CharacterOf(end) == U' ';
        // Glyphs with the same byte come from one cluster, such as a letter and its mark, and must
        // not be parted. The width test keeps a line from ending before it holds something
        // visible.
        if (!isSpace && widthBeforeSpaces > 0 && glyphs[end].byte != glyphs[end - 1].byte) {
            const bool startsWord = MayBreakBefore(end);
            (startsWord ? atWord : atLetter) = {begin, end, end, widthBeforeSpaces, !startsWord};
        }
        width += glyphs[end].advance;
        if (isSpace) {
            // Spaces never push a line over the edge; they hang past it.
            continue;
        }
        // Without a break to go back to, a glyph wider than the room stays on the line, so each
        // line makes progress.
        if (width > widestEms + Slack && (atWord.next || atLetter.next)) {
            return atWord.next ? atWord : atLetter;
        }
        widthBeforeSpaces = width;
    }
    // The line feed at end is stepped over. At the end of the text, next passes the glyph count,
    // which ends the callers' loops; a final line feed therefore still gives an empty last line.
    return {begin, end, end + 1, width > widestEms + Slack ? widthBeforeSpaces : width};
}

TextLayout::Block TextLayout::MeasureBlock(const TextStyle& style, float size, float width) const
{
    Block block;
    std::size_t count = 0;
    for (Line line; line.next <= glyphs.size(); ++count) {
        line = NextLine(line.next, WidestEms(style, size, width));
        block.size.x = std::max(block.size.x, line.width * size);
        block.splitsWord |= line.splitsWord;
    }
    block.size.y = BlockEms(style, count) * size;
    return block;
}

Vec2 TextLayout::Measure(const TextStyle& style, float width) const
{
    // The outline is taken off the width on both sides and added back to the result, as Arrange
    // also narrows its box by it. Otherwise a text given its measured width could wrap
    // differently.
    const float outlines = 2 * style.outlineWidth;
    return MeasureBlock(style, style.size, width - outlines).size + Vec2(outlines, 0);
}

// Tries sizes 3% apart, so 40 is followed by 38.8, until the block fits without splitting a word.
// The smallest size is returned without a test, and a minSize of 0 turns shrinking off.
float TextLayout::FitSize(const TextStyle& style, Vec2 room) const
{
    float size = style.size;
    while (style.minSize > 0 && size > style.minSize) {
        const Block block = MeasureBlock(style, size, room.x);
        const Vec2 excess = (block.size - room) / size;
        if (excess.x <= Slack && excess.y <= Slack && !block.splitsWord) {
            break;
        }
        size = std::max(style.minSize, size * ShrinkStep);
    }
    return size;
}

void TextLayout::Arrange(const TextStyle& style, const Rect& rect)
{
    const Rect box = rect.Grown({-style.outlineWidth, 0});
    fontSize = FitSize(style, box.Size());
    lines.clear();
    for (Line line; line.next <= glyphs.size();) {
        line = NextLine(line.next, WidestEms(style, fontSize, box.width));
        lines.push_back(line);
    }

    placed.clear();
    carets.clear();
    const float spare = box.height - BlockEms(style, lines.size()) * fontSize;
    // Y points up, so the first baseline lies below the top by its share of the spare room and the
    // ascent. A block too tall has negative spare room, and centred it sticks out equally at both
    // ends.
    float baseline = box.Max().y - spare * ShareBefore(style.verticalAlign) - Font::Main().Ascent() * fontSize;
    for (const Line& line : lines) {
        PlaceLine(line, style, box, baseline);
        baseline -= Font::Main().LineHeight() * style.lineSpacing * fontSize;
    }
}

void TextLayout::PlaceLine(const Line& line, const TextStyle& style, const Rect& box, float baseline)
{
    const std::size_t first = placed.size();
    for (std::size_t i = line.begin; i < line.end; ++i) {
        placed.push_back({glyphs[i], {0, 0}});
    }
    float width = line.width;
    // line.width leaves out the spaces at a wrap, so these neither call for an ellipsis nor shift
    // a centred line.
    if (style.ellipsis && line.end > line.begin && width > box.width / fontSize + Slack) {
        Shorten(first, box.width / fontSize);
        width = WidthOf(std::span(placed).subspan(first));
    }
    // Taken only now, since Shorten changes the size of placed and may move its storage.
    const auto own = std::span(placed).subspan(first);
    PutInVisualOrder(own);

    Vec2 pen(box.x + (box.width - width * fontSize) * ShareBefore(style.align), baseline);
    for (auto& [glyph, itsPen] : own) {
        itsPen = pen;
        pen.x += glyph.advance * fontSize;
        // The caret goes where reading of the glyph begins: its left edge, or for right-to-left
        // the right edge, which the pen has just reached.
        carets.push_back({glyph.byte, glyph.rightToLeft ? pen : itsPen});
    }
    // Only a line that ends at a line feed or at the end of the text gets a caret after its last
    // glyph. After a wrap, that position belongs to the start of the next line. The last line
    // always qualifies, so carets is never empty after Arrange.
    if (line.next > line.end) {
        const bool endsLeftwards = !own.empty() && own.front().glyph.rightToLeft && own.back().glyph.rightToLeft;
        carets.push_back({line.end < glyphs.size() ? glyphs[line.end].byte : text.plain.size(),
                          endsLeftwards ? own.front().pen : pen});
    }
}

// Removes glyphs from the reading end until the rest and the mark fit: five of 1 em, a mark of 1
// em and 3 ems of room leave two glyphs and the mark. If nothing fits, the mark stands alone.
void TextLayout::Shorten(std::size_t firstPlaced, float widestEms)
{
    std::vector<ShapedGlyph> dots;
    ShapeText(Ellipsis, dots);
    ShapedGlyph mark = dots.front();
    float width = WidthOf(std::span(placed).subspan(firstPlaced)) + mark.advance;
    while (placed.size() > firstPlaced && width > widestEms) {
        width -= placed.back().glyph.advance;
        // The mark takes over the byte and direction of the last glyph removed, so its caret
        // points into the text and it turns round together with a right-to-left run.
        mark.byte = placed.back().glyph.byte;
        mark.rightToLeft = placed.back().glyph.rightToLeft;
        placed.pop_back();
    }
    placed.push_back({mark, {0, 0}});
}

Rect TextLayout::CaretRect(std::size_t byte) const
{
    // Bytes are unsigned, so the smaller is taken from the larger. A byte without a caret, as
    // inside a character or behind an ellipsis, gets the nearest one.
    const auto distance = [&](const Caret& caret) { return caret.byte > byte ? caret.byte - byte : byte - caret.byte; };
    const Vec2 pen = std::ranges::min(carets, {}, distance).pen;
    const float height = Font::Main().LineHeight() * fontSize;
    return {pen.x, pen.y + Font::Main().Ascent() * fontSize - height, 0, height};
}

std::size_t TextLayout::CaretAt(Vec2 point) const
{
    // From the baseline up to the middle of a line: an ascent of 1, a line height of 1.25 and size
    // 20 give 7.5.
    const float middle = (Font::Main().Ascent() - Font::Main().LineHeight() / 2) * fontSize;
    const auto distance = [&](const Caret& caret) {
        // Pairs compare their first part first, so the nearest line is chosen and then the nearest
        // caret on it. Carets of one line share a baseline and tie exactly on the first part.
        return std::pair(std::abs(caret.pen.y + middle - point.y), std::abs(caret.pen.x - point.x));
    };
    return std::ranges::min(carets, {}, distance).byte;
}

} // namespace velmora
