#pragma once

#include "services/Settings.h"

#include <string>
#include <string_view>

namespace velmora {

/// Reads the text of a settings file into `settings`: lines of `key = value`, `[section]` lines that put their name
/// before the keys below them, and comments from `#`. Throws `std::runtime_error` naming the key or line at fault and
/// what it wants, but never a value, which may be a secret.
void ReadSettings(std::string_view text, Settings& settings);

/// Empty, or an http or https address, without the slashes at its end. Throws `std::runtime_error` naming `what`.
std::string CheckedAddress(std::string_view what, std::string address);

} // namespace velmora
