#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <filesystem>
#include <memory>
#include <string>

namespace velmora {

class Package;

/// A developer's button that opens the package that `DownloadAssetParcel` fetched as "level_1", once.
class LoadAndUseAssetParcel : public Component {
public:
    static constexpr const char* FileName = "level_1";

    /// `name` is not used.
    void HandOnClick(const std::string& name);
    /// Opens the file on a worker, unless a package is open already. `name` is not used.
    Routine LoadFromMemoryAsync(std::filesystem::path path, std::string name);

    /// Null until a package was opened.
    const std::shared_ptr<const Package>& OpenedPackage() const { return package; }

private:
    std::shared_ptr<const Package> package;
};

} // namespace velmora
