#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The names of an enumeration whose values count up from 0.
template <class Enum, std::size_t Count>
struct EnumNames {
    std::array<std::string_view, Count> names;

    std::string NameOf(Enum value) const { return std::string(names.at(static_cast<std::size_t>(value))); }

    std::optional<Enum> Find(std::string_view name) const
    {
        for (std::size_t i = 0; i < Count; ++i) {
            if (names[i] == name) {
                return static_cast<Enum>(i);
            }
        }
        return std::nullopt;
    }
};

} // namespace velmora
