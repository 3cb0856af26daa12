#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora::host {

/// What the host must know of a request before it hands it on: where it ends.
struct RequestFrame {
    /// The bytes of the whole request, its head and the body that its `Content-Length` states, once the head is in.
    std::optional<std::size_t> length;
    /// The caller waits to hear that the host will take the body before it sends it.
    bool asksToContinue = false;
};

struct FrameLimits {
    std::size_t headBytes;
    std::size_t bodyBytes;
};

/// Frames the bytes received so far. A head longer than the limit, or a body stated larger than it, ends the request
/// where it stands, so that the parser behind refuses it instead of the host waiting for more.
RequestFrame FrameOf(std::string_view received, FrameLimits limits);

} // namespace velmora::host
