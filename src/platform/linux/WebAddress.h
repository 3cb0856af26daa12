#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct WebAddress {
    std::string host;
    bool secure = false;
};

/// Nothing unless `url` is a well-formed http or https address.
std::optional<WebAddress> ParseWebAddress(std::string_view url);

} // namespace velmora
