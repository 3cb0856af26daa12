#pragma once

namespace velmora {

/// The game's events on the `EventDispatcher`.
enum class EventID {
    WATCH_EXTRA_COIN_ADS = 10,
    CHANGE_COIN = 11,
    /// With the tab's id, an `int`.
    SELECT_COLLECTION = 12,
    /// With a `DownloadStatus`.
    DOWNLOAD_COMPLETE = 101,
    /// With the file's local path.
    DOWNLOAD_START = 102,
};

} // namespace velmora
