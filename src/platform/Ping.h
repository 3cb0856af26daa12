#pragma once

#include <memory>
#include <optional>
#include <string>

namespace velmora {

/// One ICMP echo, on a thread of its own. Any thread may look at it.
class PingTransfer {
public:
    virtual ~PingTransfer() = default;

    virtual bool IsDone() const = 0;
    /// The round trip, once done; nothing when no answer came or the system allows no echo.
    virtual std::optional<int> Milliseconds() const = 0;
    /// Why there is no answer.
    virtual std::string Error() const = 0;
};

/// Sends an echo to an IPv4 address. Where the system allows no echo socket, the transfer ends at once as a failure.
std::shared_ptr<PingTransfer> StartPing(const std::string& address, double timeoutSeconds = 2);

} // namespace velmora
