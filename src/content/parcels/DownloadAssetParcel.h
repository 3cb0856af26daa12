#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

/// A developer's button that fetches one package from a fixed address into the data folder, apart from the content
/// cache, unless it is there already.
class DownloadAssetParcel : public Component {
public:
    /// Set by whoever builds the button: the file is "NAME.File" in the data folder.
    std::string fileName;
    std::string url;

    void OnClick();
    Routine downloadAsset(std::string address);
    /// Logs where the bytes went, or why they did not.
    static void save(std::string_view data, const std::filesystem::path& path);

    /// Empty when `name` could leave the data folder.
    static std::filesystem::path PathOf(std::string_view name);
};

} // namespace velmora
