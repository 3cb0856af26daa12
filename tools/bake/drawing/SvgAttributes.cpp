/*
 * Reads the SVG attributes that the baking code needs: ids, classes, lists of numbers and
 * transforms. PlaceOf multiplies the transforms from the root down to an element, using Numbers
 * for the arguments and OneTransform for each function in the list. Nothing here reports an error:
 * missing arguments count as 0 and unreadable text is passed over.
 */
#include "bake/drawing/SvgAttributes.h"

#include <charconv>
#include <string>

namespace velmora::bake {
namespace {

Affine Shift(Vec2 by)
{
    return {.origin = by};
}

/// `name` may still have separators around it.
Affine OneTransform(std::string_view name, std::vector<float> n)
{
    const auto is = [&](std::string_view kind) { return name.find(kind) != std::string_view::npos; };
    // This is asked before the resize hides it: scale(2) scales both axes, while translate(5)
    // leaves y at 0.
    const bool hasOne = n.size() == 1;
    n.resize(6);
    if (is("translate")) {
        return Shift({n[0], n[1]});
    }
    if (is("scale")) {
        return Affine::From({0, 0}, 0, {n[0], hasOne ? n[0] : n[1]});
    }
    if (is("rotate")) {
        // A turn about a point: the point moves to the origin, turns there and moves back. Without
        // a centre both shifts are zero.
        return Affine::From({n[1], n[2]}, n[0], {1, 1}) * Shift({-n[1], -n[2]});
    }
    if (is("skewX")) {
        return {.yAxis = {std::tan(n[0] * RadiansPerDegree), 1}};
    }
    if (is("skewY")) {
        return {.xAxis = {1, std::tan(n[0] * RadiansPerDegree)}};
    }
    // Any other name is taken for a matrix, whose six numbers come column by column.
    return {{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
}

void Collect(Element parent, std::vector<Element>& found)
{
    for (const Element child : parent.children()) {
        if (child.type() == pugi::node_element) {
            found.push_back(child);
            Collect(child, found);
        }
    }
}

} // namespace

std::string_view IdOf(Element element)
{
    return element.attribute("id").value();
}

bool HasClass(Element element, std::string_view name)
{
    // The spaces at both ends make only whole words match, so "big" is not found in "bigger".
    const std::string classes = std::string(" ") + element.attribute("class").value() + ' ';
    return classes.find(' ' + std::string(name) + ' ') != std::string::npos;
}

std::vector<float> Numbers(std::string_view text)
{
    std::vector<float> numbers;
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        float number = 0;
        const auto read = std::from_chars(at, end, number);
        if (read.ec == std::errc{}) {
            numbers.push_back(number);
        }
        // A failed read may not advance at all, so one character is skipped to keep the loop
        // moving. "10-5" gives 10 and -5.
        at = std::max(read.ptr, at + 1);
    }
    return numbers;
}

Affine PlaceOf(Element element)
{
    Affine place = element.parent() ? PlaceOf(element.parent()) : Affine{};
    std::string_view rest = element.attribute("transform").value();
    for (auto close = rest.find(')'); close != std::string_view::npos; close = rest.find(')')) {
        // A closing bracket without an opening one yields an empty argument list.
        const auto open = std::min(rest.find('('), close);
        // Multiplying on the right makes the last function in the list act on a point first.
        place = place * OneTransform(rest.substr(0, open), Numbers(rest.substr(open, close - open)));
        rest.remove_prefix(close + 1);
    }
    return place;
}

std::vector<Element> Descendants(Element root)
{
    std::vector<Element> found;
    Collect(root, found);
    return found;
}

} // namespace velmora::bake
