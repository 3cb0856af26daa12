#pragma once

#include "bake/Source.h"
#include "bake/drawing/Picture.h"
#include "bake/drawing/SvgAttributes.h"

#include <map>

namespace velmora::bake {

/// An SVG file, any part of which can be rendered alone, looking as it does in the whole.
class Drawing {
public:
    /// Elements in the order of the file, none inside another.
    using Parts = std::vector<Element>;

    struct Options {
        float scale = 1;
        /// Leaves out shadows, glows and steam.
        bool bodyOnly = false;
    };

    explicit Drawing(fs::path file);

    const fs::path& File() const { return file; }
    /// Its viewBox.
    const Rect& Frame() const { return frame; }
    void RequireSize(Vec2 size) const;
    /// Refuses a drawing without one.
    std::string Title() const;
    /// The `data-scale` that holds for an element.
    float ScaleOf(Element element) const;

    /// Holds only what is painted: definitions are kept apart.
    Element Root() const { return document.document_element(); }
    Parts TopLevel() const { return {Root().begin(), Root().end()}; }
    /// Empty when nothing painted has that id.
    Element Find(std::string_view id) const;

    Picture Render(const Parts& parts, const Rect& box, Options options) const;
    /// Cut to what is painted inside `limit`.
    Picture RenderTrimmed(const Parts& parts, const Rect& limit, Options options) const;
    Picture RenderAll(float scale = 1) const { return Render(TopLevel(), frame, {scale}); }

private:
    void Check() const;
    void CopyUsedElements();
    void SetDefinitionsApart(Element parent);
    std::string TextOf(const Parts& parts, const Rect& box, bool bodyOnly) const;

    fs::path file;
    pugi::xml_document document;
    pugi::xml_document definitions;
    Rect frame;
    std::string title;
};

/// A limit that cuts nothing off.
inline constexpr Rect Anywhere{-16384, -16384, 32768, 32768};

} // namespace velmora::bake
