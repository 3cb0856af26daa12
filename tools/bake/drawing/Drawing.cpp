/*
 * Loads an SVG file and renders chosen parts of it through librsvg. The constructor checks the
 * document and splits it in two: `document` keeps what is painted, and `definitions` takes the
 * rest along with copies of used elements. For each rendering, `TextOf` writes a small SVG of its
 * own from the definitions, the chosen parts and the groups around them, and the library draws
 * that into a `Picture`. `RenderTrimmed` first measures such an excerpt to find the box that
 * `Render` then needs.
 */
#include "bake/drawing/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <set>

namespace velmora::bake {
namespace {

using Names = std::set<std::string_view>;

// An element of any other kind counts as a definition: it is moved out of the document and goes
// into every excerpt.
const Names Painted = {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
const Names Forbidden = {"text", "image", "filter", "svg", "foreignObject", "script"};
// `!important` lets this win over a `display` that an element sets for itself.
constexpr char HideEffects[] = ".shadow, .glow, .steam { display: none !important }";
/// The library's estimate of what is painted may leave out the tips of joins and caps.
constexpr float EstimateMargin = 16;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error and frees it, so the message is copied first.
void ThrowIfSet(GError* error)
{
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

Handle Load(const std::string& text)
{
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    ThrowIfSet(error);
    return handle;
}

pugi::xml_attribute LinkOf(Element element)
{
    return element.attribute("href") ? element.attribute("href") : element.attribute("xlink:href");
}

// Keeps what a group passes on to its children, such as a transform or a fill, without bringing
// along the siblings of a chosen part.
Element CopyWithoutChildren(Element original, Element parent)
{
    Element copy = parent.append_child(original.name());
    for (const auto attribute : original.attributes()) {
        copy.append_copy(attribute);
    }
    return copy;
}

/// The copy of a group, made along with those of the groups around it when it is first asked for.
Element CopyOfGroup(Element group, std::map<Element, Element>& copies)
{
    // The recursion ends at the root, whose copy `TextOf` enters beforehand, so a group must lie
    // inside the root. Parts of the same group share one copy, which keeps them in their order and
    // lets the group's opacity apply to them together.
    if (!copies.contains(group)) {
        copies[group] = CopyWithoutChildren(group, CopyOfGroup(group.parent(), copies));
    }
    return copies[group];
}

Rect WholePixelsAround(const Rect& box)
{
    return Rect::Between({std::floor(box.x), std::floor(box.y)}, {std::ceil(box.Max().x), std::ceil(box.Max().y)});
}

} // namespace

Drawing::Drawing(fs::path path) : file(std::move(path))
{
    const std::string text = ReadFile(file);
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        // The parser gives an offset in bytes. Counting the line breaks before it gives the line,
        // starting from 1.
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw Refusal(file, "line {}: {}", line, result.description());
    }
    const auto box = Numbers(Root().attribute("viewBox").value());
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
        throw Refusal(file, "needs a viewBox");
    }
    frame = {box[0], box[1], box[2], box[3]};
    // Must be read before `SetDefinitionsApart`, which moves the title out of the root.
    title = Root().child_value("title");
    // `TextOf` copies the root's attributes and adds a view box and an aspect rule of its own,
    // which would otherwise be there twice.
    for (const char* name : {"viewBox", "width", "height", "preserveAspectRatio"}) {
        Root().remove_attribute(name);
    }
    // The order matters. `CopyUsedElements` relies on links that `Check` has found to be `#` and a
    // known id, and it must see the whole document before the definitions leave it.
    Check();
    CopyUsedElements();
    SetDefinitionsApart(Root());
}

void Drawing::Check() const
{
    Names ids;
    const auto elements = Descendants(Root());
    for (const Element element : elements) {
        if (Forbidden.contains(element.name())) {
            throw Refusal(file, "<{}> is not allowed", element.name());
        }
        if (!IdOf(element).empty() && !ids.insert(IdOf(element)).second) {
            throw Refusal(file, "{}: the id is used twice", IdOf(element));
        }
    }
    // A second pass, because a link may point to an element further down, whose id must be known
    // by then.
    for (const Element element : elements) {
        const std::string_view link = LinkOf(element).value();
        if (!link.empty() && !(link.starts_with('#') && ids.contains(link.substr(1)))) {
            throw Refusal(file, "{}: is used, but is not in this file", link);
        }
    }
}

/// A `<use>` of something painted must still work when only the `<use>` is rendered, so it is given a copy.
void Drawing::CopyUsedElements()
{
    std::map<std::string, Element> used;
    for (const Element element : Descendants(Root())) {
        auto link = LinkOf(element);
        // `Find` gives nothing for a target inside a definition. Such a link stays as it is, since
        // definitions go into every excerpt anyway.
        if (const Element target = *link.value() ? Find(link.value() + 1) : Element{}) {
            const auto id = fmt::format("copy.of.{}", IdOf(target));
            used[id] = target;
            // `#leaf` becomes `#copy.of.leaf`.
            link.set_value(('#' + id).c_str());
        }
    }
    Element copies = definitions.append_child("defs");
    // Copying waits until all links are changed, so a `<use>` inside a copied group points to a
    // copy too. A target used several times is copied once.
    for (const auto& [id, target] : used) {
        Element copy = copies.append_copy(target);
        copy.attribute("id").set_value(id.c_str());
        for (Element inner : Descendants(copy)) {
            // An excerpt can hold the original next to its copy, and the inner ids would then
            // occur twice.
            inner.remove_attribute("id");
        }
    }
}

void Drawing::SetDefinitionsApart(Element parent)
{
    // Goes over a list of its own, because children are removed on the way.
    for (const Element child : Parts(parent.begin(), parent.end())) {
        if (Painted.contains(child.name())) {
            SetDefinitionsApart(child);
        } else {
            definitions.append_copy(child);
            parent.remove_child(child);
        }
    }
}

void Drawing::RequireSize(Vec2 size) const
{
    if (frame != Rect{0, 0, size.x, size.y}) {
        throw Refusal(file, "the viewBox must be \"0 0 {} {}\"", size.x, size.y);
    }
}

std::string Drawing::Title() const
{
    if (title.empty()) {
        throw Refusal(file, "needs a <title>");
    }
    return title;
}

float Drawing::ScaleOf(Element element) const
{
    // The element's own value comes first, then the root's, then 1. Groups in between are not
    // asked.
    const float scale = element.attribute("data-scale").as_float(Root().attribute("data-scale").as_float(1));
    if (!(scale > 0)) {
        throw Refusal(file, "{}: data-scale must be above 0", IdOf(element));
    }
    return scale;
}

Element Drawing::Find(std::string_view id) const
{
    const Element found = Root().find_node([&](Element element) { return IdOf(element) == id; });
    // Something inside a `<defs>` or a `<clipPath>` has an id but is not painted where it stands,
    // so one such ancestor is enough to give nothing.
    for (Element at = found; at && at != Root(); at = at.parent()) {
        if (!Painted.contains(at.name())) {
            return {};
        }
    }
    return found;
}

std::string Drawing::TextOf(const Parts& parts, const Rect& box, bool bodyOnly) const
{
    pugi::xml_document excerpt;
    Element root = CopyWithoutChildren(Root(), excerpt);
    root.append_attribute("viewBox") = fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str();
    // A picture has whole pixels, so its shape can differ slightly from the box: 10.4 by 7.3
    // becomes 10 by 7. The excerpt is stretched to fill it, without bars at the sides.
    root.append_attribute("preserveAspectRatio") = "none";
    for (const Element definition : definitions) {
        root.append_copy(definition);
    }
    if (bodyOnly) {
        root.append_child("style").text() = HideEffects;
    }
    std::map<Element, Element> copies{{Root(), root}};
    for (const Element part : parts) {
        CopyOfGroup(part.parent(), copies).append_copy(part);
    }
    struct : pugi::xml_writer {
        std::string text;
        void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
    excerpt.save(writer, "", pugi::format_raw);
    return writer.text;
}

Picture Drawing::Render(const Parts& parts, const Rect& box, Options options) const
{
    Picture picture(box, options.scale);
    // An empty box gives an empty picture without asking the library.
    if (!picture.IsEmpty()) {
        const Handle handle = Load(TextOf(parts, box, options.bodyOnly));
        const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
        GError* error = nullptr;
        picture.Paint([&](cairo_t* context) { rsvg_handle_render_document(handle.get(), context, &viewport, &error); });
        ThrowIfSet(error);
    }
    return picture;
}

Picture Drawing::RenderTrimmed(const Parts& parts, const Rect& limit, Options options) const
{
    // The library allocates a whole viewport for each translucent group, even to measure, so this one is tiny.
    const Handle handle = Load(TextOf(parts, {0, 0, 1, 1}, options.bodyOnly));
    // As large as the excerpt's view box, so the measured ink comes in units of the drawing. It
    // may reach far outside this viewport.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    const Rect estimate = Rect::Between(Vec2(ink.x, ink.y), Vec2(ink.x + ink.width, ink.y + ink.height));
    // Ink from 10.3 to 50.6 grows to -5.7 and 66.6, then to -6 and 67. `Trimmed` takes the surplus
    // off again.
    const Rect box = WholePixelsAround(estimate.Grown(Vec2(EstimateMargin))).Intersection(limit);
    return Render(parts, box, options).Trimmed();
}

} // namespace velmora::bake
