#pragma once

#include "host/HostOptions.h"
#include "host/PlayerStore.h"

#include <mutex>

namespace velmora::host {

inline constexpr std::string_view AvatarPath = "/Live/ShareResource/Avatar/";

/// The back end's calls, from a JSON request to a JSON answer. Any thread may call it.
class Backend {
public:
    /// `options.publicUrl` must be set.
    explicit Backend(HostOptions options);

    /// A call that throws, `Refusal` or otherwise, has changed nothing.
    std::string Answer(std::string_view call, std::string_view token, std::string_view body);

private:
    HostOptions options;
    std::mutex mutex;
    PlayerStore store;
};

} // namespace velmora::host
