#pragma once

#include <string>

namespace velmora {

/// The argument of `EventID::DOWNLOAD_COMPLETE`.
struct DownloadStatus {
    std::string LocalPath;
    /// Whether the file was downloaded and written.
    bool State = false;
};

} // namespace velmora
