#pragma once

#include "engine/Maths.h"

#include <pugixml.hpp>

#include <string_view>
#include <vector>

namespace velmora::bake {

using Element = pugi::xml_node;

std::string_view IdOf(Element element);
bool HasClass(Element element, std::string_view name);
/// The numbers of a list such as "0 0 1080,1300".
std::vector<float> Numbers(std::string_view text);
/// From the element's own coordinates, inside its `transform`, to the drawing's.
Affine PlaceOf(Element element);

/// Depth first, in the order of the file, without `root` itself.
std::vector<Element> Descendants(Element root);

} // namespace velmora::bake
