#pragma once

#include "platform/linux/Descriptor.h"

#include <filesystem>

namespace velmora {

struct DeviceOptions;

/// The folder that the game stores in, held against a second game for as long as this lives.
class LockedDataFolder {
public:
    /// Throws `DeviceError`.
    explicit LockedDataFolder(const DeviceOptions& options);
    ~LockedDataFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    bool temporary;
    Descriptor lock;
};

} // namespace velmora
