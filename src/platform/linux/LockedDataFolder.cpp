#include "platform/linux/LockedDataFolder.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/linux/Desktop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

DeviceError Unusable(const fs::path& folder, std::error_code error)
{
    return DeviceError(fmt::format("The data folder {} cannot be used: {}", folder.string(), error.message()));
}

DeviceError LockUnusable(const fs::path& lock, std::error_code error)
{
    return DeviceError(
        fmt::format("Velmora cannot hold its data folder, as {} cannot be opened: {}", lock.string(), error.message()));
}

fs::path MakeFolder(const DeviceOptions& options)
{
    if (options.dataDir.empty() && options.temporaryData) {
        std::string name = fs::temp_directory_path() / "velmora-XXXXXX";
        if (!mkdtemp(name.data())) {
            throw Unusable(name, {errno, std::generic_category()});
        }
        return name;
    }
    const auto folder = fs::absolute(options.dataDir.empty() ? Desktop::DataFolder() : options.dataDir);
    std::error_code error;
    if (fs::create_directories(folder, error)) {
        // It will hold the key to the player's account.
        fs::permissions(folder, fs::perms::owner_all, error);
    } else if (error) {
        throw Unusable(folder, error);
    }
    return folder;
}

/// Read-only is enough for the lock, and works on a file that may not be changed. A link is not followed, so that
/// nothing is made outside the folder.
int OpenLockFile(const fs::path& file)
{
    return open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

/// A folder or a link where the lock belongs cannot be the lock: it is set aside, and a lock made in its place.
int OpenLock(const fs::path& folder)
{
    const auto file = folder / "lock";
    int opened = OpenLockFile(file);
    if (opened < 0 && (errno == EISDIR || errno == ELOOP)) {
        const std::error_code why{errno, std::generic_category()};
        const auto aside = Files::SetAside(file);
        if (!aside) {
            throw LockUnusable(file, why);
        }
        Log::Warning("The data folder's lock was not a plain file ({}); it is kept as {}", why.message(),
                     aside->string());
        opened = OpenLockFile(file);
    }
    if (opened < 0) {
        throw LockUnusable(file, {errno, std::generic_category()});
    }
    return opened;
}

} // namespace

LockedDataFolder::LockedDataFolder(const DeviceOptions& options)
    : path(MakeFolder(options)), temporary(options.dataDir.empty() && options.temporaryData), lock(OpenLock(path))
{
    // The system lets go of this lock when the process ends, however it ends.
    if (flock(*lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DeviceError(fmt::format("Velmora is already running on the data folder {}.", path.string()));
    }
    Files::RemoveUnfinishedWrites(path);
}

LockedDataFolder::~LockedDataFolder()
{
    if (temporary) {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
}

} // namespace velmora
