/*
 * Decodes UTF-8 and cuts a text into runs that one font can draw, then has each font shape its
 * run. The runs are appended in reading order, and each glyph keeps the byte where its character
 * starts, by which the layout finds characters and carets again. The direction of spaces is
 * settled last, as it depends on the run that follows.
 */
#include "engine/text/Shaping.h"

#include <hb.h>

#include <bit>

namespace velmora {

namespace {

constexpr char32_t Replacement = 0xfffd;

/// Marks and joiners belong to the letter before them, and a space inside a run must not turn its direction.
bool FollowsItsNeighbour(char32_t character)
{
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        return true;
    default:
        return false;
    }
}

Font* FontFor(char32_t character, Font* previous)
{
    if (character < U' ') {
        return nullptr;
    }
    // Staying with the previous font keeps an accent in the same run as its letter, where shaping
    // can combine them. It gives way when that font lacks the character.
    return previous && FollowsItsNeighbour(character) && previous->Has(character) ? previous : &Font::For(character);
}

/// The spaces after a right-to-left run part it from what follows, so they stay on its right.
void TurnTrailingSpaces(std::string_view text, std::vector<ShapedGlyph>& glyphs)
{
    bool nextIsRightToLeft = false;
    for (auto glyph = glyphs.rbegin(); glyph != glyphs.rend(); ++glyph) {
        // Going backwards, a space stays right-to-left only if the glyph after it is. A space
        // between two Hebrew words keeps its flag; one before a Latin word or at the end of the
        // text loses it.
        glyph->rightToLeft &= nextIsRightToLeft || text[glyph->byte] != ' ';
        nextIsRightToLeft = glyph->rightToLeft;
    }
}

} // namespace

// Needs byte to be inside the text. At least one byte is consumed even on bad input, so loops over
// a text end.
char32_t TakeCharacter(std::string_view text, std::size_t& byte)
{
    const auto lead = static_cast<std::uint8_t>(text[byte++]);
    // The leading ones give the length of the sequence: none for ASCII, two to four for a lead
    // byte. A single one marks a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    // For the bytes e2 80 a6 the length is 3 and the mask 0x0f, which leaves 2; two lots of six
    // bits then make 0x2026.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (byte == text.size() || (text[byte] & 0xc0) != 0x80) {
            // The byte that broke the sequence is not consumed, so it is read next as a start of
            // its own.
            return Replacement;
        }
        character = character << 6 | (text[byte++] & 0x3f);
    }
    return character;
}

void ShapeText(std::string_view text, std::vector<ShapedGlyph>& glyphs)
{
    glyphs.clear();
    Font* font = nullptr;
    std::size_t runBegin = 0;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t byte = next;
        Font* wanted = FontFor(TakeCharacter(text, next), font);
        // "ab\ncd" is shaped as bytes 0 to 2 and 3 to 5, with a fontless glyph for byte 2 between
        // them.
        if (wanted != font) {
            if (font) {
                font->Shape(text, runBegin, byte, glyphs);
            }
            font = wanted;
            runBegin = byte;
        }
        if (!font) {
            glyphs.push_back({.byte = static_cast<std::uint32_t>(byte)});
        }
    }
    if (font) {
        font->Shape(text, runBegin, text.size(), glyphs);
    }
    TurnTrailingSpaces(text, glyphs);
}

} // namespace velmora
