#pragma once

#include "engine/render/Texture.h"

namespace velmora {

class Font;

/// Pictures of glyphs, drawn when first asked for onto a shared page. A full page is replaced by an empty one, and
/// lasts only as long as a text still shows it.
namespace GlyphAtlas {

struct Picture {
    /// Null for a glyph that shows nothing.
    TexturePtr page;
    Rect uv;
    /// From the pen, in ems.
    Rect rect;
};

/// The size to ask for when an em takes that many pixels on the screen. There are few, so that texts share pictures,
/// and each is a little too large, so that a glyph stays sharp wherever it falls between pixels.
int RasterSizeFor(float pixelsPerEm);
/// `outline` is in ems. The result holds until the next call.
const Picture& Get(Font& font, std::uint32_t glyph, int rasterSize, float outline);
void Unload();

} // namespace GlyphAtlas

} // namespace velmora
