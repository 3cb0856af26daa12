#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Digests and unguessable values, all as lower-case hexadecimal text. Any thread may call these.
namespace velmora::Digest {

std::string Md5(std::string_view bytes);
/// Reads the file as a stream; nothing when it cannot be read.
std::optional<std::string> Md5OfFile(const std::filesystem::path& path);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
/// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

std::string RandomToken(int byteCount = 32);
/// A random GUID in the 8-4-4-4-12 form.
std::string NewGuid();

} // namespace velmora::Digest
