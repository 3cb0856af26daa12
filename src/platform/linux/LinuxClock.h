#pragma once

#include "platform/BackgroundWork.h"
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>

namespace velmora {

class Preferences;

/// The machine's clocks, or virtual ones that start at the machine's date and then move only when advanced.
class LinuxClock final : public Clock {
public:
    /// The trusted date is remembered in `preferences`, and so is stored together with the dates taken from it.
    LinuxClock(bool isVirtual, Preferences& preferences);
    ~LinuxClock() override;

    double Seconds() const override;
    DateTime UtcNow() const override;
    DateTime TrustedUtcNow() override;
    bool Wait(double seconds, std::stop_token stop) override;

    void Advance(double seconds);
    void SetBack(double seconds);

private:
    struct Sleeper {
        double until = 0;
        /// Given when its time has come, so that whoever advanced the clock can wait for what the worker does next.
        std::optional<BackgroundWork> work;
    };

    DateTime Recall() const;
    void Remember(DateTime trusted);

    const bool isVirtual;
    Preferences& preferences;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const DateTime startDate;
    std::atomic<double> virtualSeconds = 0;
    std::atomic<double> setBackSeconds = 0;

    std::mutex mutex;
    std::condition_variable_any advanced;
    std::list<Sleeper> sleepers;
    /// The trusted date when `Seconds` was 0.
    DateTime trustedOrigin;
    DateTime remembered;
};

} // namespace velmora
