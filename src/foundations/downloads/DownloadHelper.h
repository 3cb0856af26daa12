#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Routine.h"

#include <string>

namespace velmora {

/// Downloads a small file into memory, for a routine to wait on.
class DownloadHelper {
public:
    /// A request that receives nothing for this long is given up.
    static constexpr double StallSeconds = 3;

    /// Nothing is written anywhere, whatever the name says. `onComplete` gets the body of a successful answer, and
    /// `onFail` runs on every other end: an error status, a time-out, a stall or no network.
    static Routine DownloadToCache(std::string url, Action<const std::string&> onComplete, Action<> onFail,
                                   int timeout);
};

} // namespace velmora
