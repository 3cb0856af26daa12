#pragma once

#include <string_view>

namespace velmora::CountryCodes {

/// The number that the back end's records give a country: its place among the two-letter codes ordered by the
/// countries' English names, accents set aside, from 0. Locations arrive as two letters; the profile keeps the number.
inline constexpr int UnitedStates = 235;

/// The number of a code such as "US"; the United States for an empty code or one that names no country.
int NumberOf(std::string_view code);

} // namespace velmora::CountryCodes
