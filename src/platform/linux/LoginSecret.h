#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::LoginSecret {

inline constexpr const char* FileName = "login-secret";

/// The secret in `folder`, made the first time: random, in a file that only its owner may read, in a folder that only
/// its owner may enter. Nothing when the folder or the file is a link, belongs to another account, lets another
/// account read it, or cannot be made; the log says why.
std::optional<std::string> ReadOrCreate(const std::filesystem::path& folder);

} // namespace velmora::LoginSecret
