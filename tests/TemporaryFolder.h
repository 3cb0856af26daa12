#pragma once

#include "platform/Device.h"
#include "platform/Digest.h"

namespace velmora {

/// A folder for one test, which outlasts the devices that are made on it.
struct TemporaryFolder {
    TemporaryFolder() { std::filesystem::create_directory(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    DeviceOptions DeviceHere() const
    {
        auto options = DeviceOptions::ForTests();
        options.dataDir = path;
        return options;
    }

    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("velmora-" + Digest::RandomToken(8));
};

} // namespace velmora
