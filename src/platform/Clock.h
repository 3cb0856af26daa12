#pragma once

#include "platform/DateTime.h"

#include <stop_token>

namespace velmora {

/// The only source of time, so that the driver can run an hour in a moment. Any thread may call it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Real time since the device was made. It never goes back.
    virtual double Seconds() const = 0;

    /// The device's date, which the player can change.
    virtual DateTime UtcNow() const = 0;
    DateTime Now() const { return UtcNow().ToLocalTime(); }

    /// A date that keeps running forward when the device's is set back, also across restarts.
    virtual DateTime TrustedUtcNow() = 0;
    DateTime TrustedNow() { return TrustedUtcNow().ToLocalTime(); }

    /// Puts a worker thread to sleep for `seconds` of this clock. False when `stop` cut the wait short.
    virtual bool Wait(double seconds, std::stop_token stop) = 0;
};

} // namespace velmora
