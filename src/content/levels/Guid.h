#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

/// A 128-bit identity as the level system writes it. The all-zero one is the value of an unset member.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    /// Takes 32 hexadecimal digits, alone, in groups of 8-4-4-4-12, or those groups in braces. Throws
    /// `std::invalid_argument` for anything else.
    static Guid Parse(std::string_view text);
    /// 32 lower-case digits in groups of 8-4-4-4-12, joined by hyphens: the resource id of a level pack.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace velmora

template <>
struct std::hash<velmora::Guid> {
    std::size_t operator()(const velmora::Guid& guid) const noexcept
    {
        return std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(guid.bytes.data()), guid.bytes.size()));
    }
};
