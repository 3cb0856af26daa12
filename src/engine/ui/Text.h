#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace velmora {

class TextLayout;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Sizes are in the units of the text's object.
struct TextStyle {
    float size = 38;
    Color color = Color::Black();
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// When above 0, the text shrinks as far as this size to fit its rectangle.
    float minSize = 0;
    /// Ends a line that is still too wide with "…".
    bool ellipsis = false;
    /// Times the font's own distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// Draws UTF-8 text in the game's font. What does not fit its rectangle runs over the edges.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// The style's colour is the graphic's colour.
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFontSize(float size);

    /// Whether <color=#RRGGBB>, with or without alpha or with a colour's name, and </color> are tags. They are unless
    /// this is switched off, as it should be for what players write.
    bool IsRichText() const { return richText; }
    void SetRichText(bool value);
    /// The text without its tags.
    std::string PlainText() const;

    /// At the style's full size.
    Vec2 PreferredSize(float width = AnyWidth) const override;
    /// The size that it is drawn at, after shrinking.
    float FittedSize() const;
    int LineCount() const;

    /// A line of no width before the character at a byte offset into the text, in the object's space.
    Rect CaretRect(std::size_t byteOffset) const;
    /// The byte offset whose caret is nearest to a point of the object's space.
    std::size_t CaretAt(Vec2 localPoint) const;

    Color Tint() const override { return Color::White().WithAlpha(Alpha()); }
    void PrepareToDraw(float pixelsPerUnit) override;

protected:
    void BuildMesh(GraphicMesh& mesh) override;
    void OnColorChanged(Color before) override;
    void OnRectChanged() override;

private:
    TextLayout& Shaped() const;
    const TextLayout& Arranged() const;
    void Reshape();

    std::string text;
    TextStyle style;
    bool richText = true;
    /// The pixel size of the glyph pictures in the mesh.
    int rasterSize = 0;
    mutable std::unique_ptr<TextLayout> layout;
    mutable bool isShaped = false;
    mutable bool isArranged = false;
};

} // namespace velmora
