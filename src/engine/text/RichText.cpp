/*
 * Splits a marked-up string into plain text and a list of places where the colour changes. Parse
 * keeps a stack of open colours, so a closing tag brings back the one outside it. Each span holds
 * an offset into the plain text, and since text is only appended, spans are in ascending order,
 * which ColorAt relies on.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace velmora {

namespace {

constexpr std::string_view Opening = "<color=";
constexpr std::string_view Closing = "</color>";
// A hash and eight digits; no colour name is longer.
constexpr std::size_t LongestValue = 9;

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {{"white", 0xffffff}, {"black", 0x000000},
                                                                      {"red", 0xff0000},   {"green", 0x008000},
                                                                      {"blue", 0x0000ff},  {"yellow", 0xffff00}};

std::optional<Color> ParseColor(std::string_view value)
{
    for (const auto& [name, rgb] : NamedColors) {
        if (value == name) {
            return Color::Hex(rgb);
        }
    }
    const bool hasAlpha = value.size() == LongestValue;
    const char* end = value.data() + value.size();
    std::uint32_t number = 0;
    // The hash and length are checked before from_chars, so reading starts inside the value and
    // eight digits at most fit the 32 bits. Requiring the parse to reach the end rejects a value
    // with a stray character.
    if (!value.starts_with('#') || (value.size() != 7 && !hasAlpha) ||
        std::from_chars(value.data() + 1, end, number, 16).ptr != end) {
        return std::nullopt;
    }
    // #ff000080 splits into ff0000 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Color::Hex(number >> 8).WithAlpha(float(number & 255) / 255) : Color::Hex(number);
}

/// Takes an opening tag from the start of `source`, if there is one.
std::optional<Color> TakeOpening(std::string_view& source)
{
    if (!source.starts_with(Opening)) {
        return std::nullopt;
    }
    // One character more than the longest value leaves room for the closing bracket, and keeps the
    // search from running on through the text.
    const std::string_view rest = source.substr(Opening.size(), LongestValue + 1);
    const std::size_t length = rest.find('>');
    const auto color = length == std::string_view::npos ? std::nullopt : ParseColor(rest.substr(0, length));
    // The source moves on only for a valid colour, so Parse copies a tag such as <color=pink> as
    // ordinary text.
    if (color) {
        source.remove_prefix(Opening.size() + length + 1);
    }
    return color;
}

} // namespace

// "a<color=red>b<color=blue>c</color>d</color>e" gives "abcde" with spans at 1 red, 2 blue, 3 red
// and 4 none. A colour never closed lasts to the end, and a closing tag with none open is kept as
// text.
RichText RichText::Parse(std::string_view source)
{
    RichText text;
    std::vector<Color> open;
    while (!source.empty()) {
        if (const auto color = TakeOpening(source)) {
            open.push_back(*color);
            text.spans.push_back({text.plain.size(), color});
        } else if (!open.empty() && source.starts_with(Closing)) {
            source.remove_prefix(Closing.size());
            open.pop_back();
            text.spans.push_back({text.plain.size(), open.empty() ? std::nullopt : std::optional(open.back())});
        } else {
            text.plain += source.front();
            source.remove_prefix(1);
        }
    }
    return text;
}

std::optional<Color> RichText::ColorAt(std::size_t byte) const
{
    std::optional<Color> color;
    // Of several spans with the same start, as adjacent tags make, the last one counts.
    for (std::size_t i = 0; i < spans.size() && spans[i].begin <= byte; ++i) {
        color = spans[i].color;
    }
    return color;
}

} // namespace velmora
