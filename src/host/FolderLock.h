#pragma once

#include "platform/linux/Descriptor.h"

#include <filesystem>

namespace velmora::host {

/// Holds the host's data folder against a second host for as long as it lives. Two hosts on one database would each
/// rank the leaderboard by their own writes alone.
class FolderLock {
public:
    /// Makes the folder if it is missing. Throws `std::runtime_error` when another host holds it, or when it cannot be
    /// used.
    explicit FolderLock(const std::filesystem::path& folder);

    /// Not the game's own name for its lock, so that a host may keep its database in the game's data folder.
    static constexpr const char* FileName = "host.lock";

private:
    Descriptor file;
};

} // namespace velmora::host
