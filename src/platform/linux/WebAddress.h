#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct WebAddress {
    std::string host;
    bool secure = false;
    /// The scheme's own when the address names none.
    std::string port;
};

/// Nothing unless `url` is a well-formed http or https address.
std::optional<WebAddress> ParseWebAddress(std::string_view url);

} // namespace velmora
