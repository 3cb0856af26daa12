#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The English name of the user's language, such as "French", or "Unknown".
std::string SystemLanguage();

// Of UTF-8 text in any alphabet. Bytes that are not UTF-8 stay as they are.

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The first letter in upper case and the others in lower case.
std::string Capitalized(std::string_view text);

} // namespace velmora
