/*
 * Turns a string into glyph quads in two lazy steps that share one `layout`. `Shaped` hands it the
 * text, and `Arranged` fits that to the style and the rectangle. Setters only lower the flags of
 * the steps they spoil, and the next query or `BuildMesh` does the work again. `PrepareToDraw`
 * chooses the raster size that `BuildMesh` then takes its glyph pictures at.
 */
#include "engine/ui/Text.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace velmora {

namespace {

/// `outline` is in ems, and `colorAt` takes a byte offset.
template <class ColorAt>
void AddGlyphs(GraphicMesh& mesh, const TextLayout& layout, int rasterSize, float outline, ColorAt colorAt)
{
    // The fitted size, which may differ from the style's. Glyph offsets and picture rectangles are
    // in ems and are scaled by it.
    const float size = layout.FontSize();
    for (const auto& [glyph, pen] : layout.Placed()) {
        if (!glyph.font) {
            continue;
        }
        const auto& picture = GlyphAtlas::Get(*glyph.font, glyph.id, rasterSize, outline);
        if (picture.page) {
            const Vec2 origin = pen + glyph.offset * size;
            mesh.Use(picture.page);
            mesh.AddQuad(Rect::Between(origin + picture.rect.Min() * size, origin + picture.rect.Max() * size),
                         picture.uv, colorAt(glyph.byte));
        }
    }
}

} // namespace

Text::Text(std::string text, const TextStyle& style)
    : text(std::move(text)), style(style), layout(std::make_unique<TextLayout>())
{
    SetColor(style.color);
}

Text::~Text() = default;

void Text::SetText(std::string value)
{
    if (Change(text, std::move(value))) {
        Reshape();
    }
}

void Text::SetStyle(const TextStyle& value)
{
    if (Change(style, value)) {
        // The style plays no part in shaping, so only the arrangement is lost.
        isArranged = false;
        SetColor(style.color);
        onPreferredSizeChanged();
    }
}

void Text::SetFontSize(float size)
{
    TextStyle resized = style;
    resized.size = size;
    SetStyle(resized);
}

void Text::SetRichText(bool value)
{
    if (Change(richText, value)) {
        Reshape();
    }
}

std::string Text::PlainText() const
{
    return richText ? RichText::Parse(text).plain : text;
}

Vec2 Text::PreferredSize(float width) const
{
    // Needs the shaped text only, so it does not depend on the object's present rectangle.
    return Shaped().Measure(style, width);
}

float Text::FittedSize() const
{
    return Arranged().FontSize();
}

int Text::LineCount() const
{
    return Arranged().LineCount();
}

Rect Text::CaretRect(std::size_t byteOffset) const
{
    return Arranged().CaretRect(byteOffset);
}

std::size_t Text::CaretAt(Vec2 localPoint) const
{
    return Arranged().CaretAt(localPoint);
}

void Text::PrepareToDraw(float pixelsPerUnit)
{
    // `FittedSize` arranges the text first if need be, so the raster size follows the size really
    // drawn.
    Change(rasterSize, GlyphAtlas::RasterSizeFor(FittedSize() * pixelsPerUnit));
}

void Text::BuildMesh(GraphicMesh& mesh)
{
    const TextLayout& arranged = Arranged();
    // A size of 0 would also divide the outline width by zero below.
    if (style.size <= 0 || rasterSize == 0) {
        return;
    }
    // All outlines go in before any fill, so no outline covers a neighbouring letter. A width of 2
    // at size 40 is 0.05 em.
    if (style.outlineWidth > 0) {
        AddGlyphs(mesh, arranged, rasterSize, style.outlineWidth / style.size,
                  [&](std::size_t) { return style.outlineColor; });
    }
    AddGlyphs(mesh, arranged, rasterSize, 0,
              [&](std::size_t byte) { return arranged.GetText().ColorAt(byte).value_or(style.color.WithAlpha(1)); });
}

void Text::OnColorChanged(Color before)
{
    style.color = GetColor();
    // A change of alpha alone needs no new mesh here, as `BuildMesh` writes the style's colour
    // with an alpha of 1.
    if (before.WithAlpha(1) != style.color.WithAlpha(1)) {
        SetMeshDirty();
    }
}

void Text::OnRectChanged()
{
    // Lowered before the base class is told, so a query made from there gets the new rectangle.
    isArranged = false;
    Graphic::OnRectChanged();
}

void Text::Reshape()
{
    isShaped = false;
    // An arrangement of the former text is worthless, so both steps are undone.
    isArranged = false;
    onPreferredSizeChanged();
}

TextLayout& Text::Shaped() const
{
    if (!isShaped) {
        // Without rich text the string is wrapped unparsed, so markup in it stays as typed.
        layout->SetText(richText ? RichText::Parse(text) : RichText{text});
        isShaped = true;
    }
    return *layout;
}

const TextLayout& Text::Arranged() const
{
    if (!isArranged) {
        // `Shaped` comes first, so new text is in the layout before it is arranged.
        Shaped().Arrange(style, Object().LocalRect());
        isArranged = true;
    }
    return *layout;
}

} // namespace velmora
