#pragma once

#include "engine/assets/Assets.h"

#include <map>
#include <string>
#include <string_view>

namespace velmora {

/// A package, or something in it, is damaged or is not what was asked for.
class PackageError : public AssetError {
public:
    using AssetError::AssetError;
};

/// How a package lies in a file: a signature, the number of entries, then each entry's name and bytes. Every number is
/// 32 bits, low byte first, and every text follows its length. Names are only keys, and never become paths.
namespace PackageFile {

using Entries = std::map<std::string, std::string, std::less<>>;

inline constexpr std::size_t MaxBytes = std::size_t{32} << 20;
inline constexpr std::size_t MaxEntries = 256;
/// Of its atlas. Together these bound the memory that opening one can take.
inline constexpr std::size_t MaxPages = 8;
inline constexpr int MaxPageSide = 2560;

std::string Join(const Entries& entries);
/// Throws `PackageError`.
Entries Split(std::string_view bytes);

} // namespace PackageFile
} // namespace velmora
