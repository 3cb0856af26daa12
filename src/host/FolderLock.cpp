#include "host/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cstring>

namespace velmora::host {
namespace {

/// As the game opens its own: read-only, which also works on a file that may not be changed, and not through a link.
int OpenLockFile(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    return open((folder / FolderLock::FileName).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : file(OpenLockFile(folder))
{
    if (!file) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be used: {}", folder.string(), strerror(errno)));
    }
    // The system lets go of the lock when the process ends, however it ends.
    if (flock(*file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("Another service host is already serving the data folder {}", folder.string()));
    }
}

} // namespace velmora::host
