#pragma once

#include <cstddef>
#include <filesystem>
#include <future>
#include <span>
#include <string>
#include <vector>

/// MD5 digests as 32 lower-case hexadecimal digits. A file that cannot be read is a `std::runtime_error`, which a
/// future throws when it is read.
namespace velmora::MD5Utilities {

std::string CalculateMD5(const std::filesystem::path& filePath);
std::string CalculateMD5(std::span<const std::byte> buffer);
std::future<std::string> CalculateMD5Async(std::filesystem::path path);
std::future<std::string> CalculateMD5Async(std::vector<std::byte> buffer);

} // namespace velmora::MD5Utilities
