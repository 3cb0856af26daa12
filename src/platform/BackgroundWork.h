#pragma once

#include <cstdint>
#include <utility>

namespace velmora {

/// Stands for one request or worker task for as long as it lives, so that whoever runs a virtual clock can let real
/// work keep up. Any thread may make one.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(BackgroundWork&& other) noexcept : id(std::exchange(other.id, 0)) {}
    BackgroundWork& operator=(BackgroundWork&&) = delete;
    ~BackgroundWork();

    static int Outstanding();
    /// Long enough for a healthy download or unpacking on a machine that is busy with other work.
    static constexpr double DefaultPatience = 3;

    /// Waits until each piece of work has ended or has had `patience` real seconds since it began, so a stalled one
    /// costs that time once only. True when nothing is outstanding.
    static bool Settle(double patience = DefaultPatience);

private:
    std::uint64_t id;
};

} // namespace velmora
