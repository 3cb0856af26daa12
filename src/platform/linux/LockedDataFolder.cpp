#include "platform/linux/LockedDataFolder.h"

#include "platform/Device.h"
#include "platform/Files.h"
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

} // namespace

LockedDataFolder::LockedDataFolder(const DeviceOptions& options)
    : path(MakeFolder(options)), temporary(options.dataDir.empty() && options.temporaryData),
      lock(open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    if (!lock) {
        throw Unusable(path, {errno, std::generic_category()});
    }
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
