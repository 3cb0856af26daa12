#pragma once

#include "engine/text/Font.h"

namespace velmora {

/// Fills `glyphs` from UTF-8 text in reading order, each from a font that has it. A line feed or another control
/// character gives a glyph without a font. Bytes that are not UTF-8 show as the replacement character.
void ShapeText(std::string_view text, std::vector<ShapedGlyph>& glyphs);

/// The character that starts at `byte`, which is moved past it.
char32_t TakeCharacter(std::string_view text, std::size_t& byte);

} // namespace velmora
