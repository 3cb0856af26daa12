#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::Localization {

/// Takes the next record off the front of a table's text, and gives its fields. A quoted field may hold commas, doubled
/// quotes and line breaks; a backslash and an n are a line break anywhere.
std::vector<std::string> TakeRecord(std::string_view& text);

} // namespace velmora::Localization
