/*
 * Keeps one register, guarded by a mutex, of running work and its start times; objects enter it
 * when made and leave it when destroyed, which wakes `Settle`.
 */
#include "platform/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace velmora {
namespace {

using RealClock = std::chrono::steady_clock;

struct Register {
    std::mutex mutex;
    std::condition_variable ended;
    std::map<std::uint64_t, RealClock::time_point> startedAt;
    std::uint64_t lastId = 0;
};

Register& TheRegister()
{
    // Never freed, as threads may still end their work while statics are destroyed.
    static auto* all = new Register;
    return *all;
}

} // namespace

BackgroundWork::BackgroundWork()
{
    auto& all = TheRegister();
    std::scoped_lock lock(all.mutex);
    // Id and time are taken under one lock, so the map's last entry is the newest work, as
    // `Settle` assumes.
    id = ++all.lastId;
    all.startedAt.emplace(id, RealClock::now());
}

BackgroundWork::~BackgroundWork()
{
    auto& all = TheRegister();
    std::scoped_lock lock(all.mutex);
    // A moved-from object holds id 0, which is not in the map, so it wakes nobody.
    if (all.startedAt.erase(id) > 0) {
        all.ended.notify_all();
    }
}

int BackgroundWork::Outstanding()
{
    auto& all = TheRegister();
    std::scoped_lock lock(all.mutex);
    return static_cast<int>(all.startedAt.size());
}

bool BackgroundWork::Settle(double patience)
{
    // Work that keeps starting more work must not hold the caller for good either.
    constexpr int LongestChain = 4;
    const auto allowed = std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double>(patience));
    const auto limit = RealClock::now() + allowed * LongestChain;
    auto& all = TheRegister();
    std::unique_lock lock(all.mutex);
    while (!all.startedAt.empty()) {
        // With a patience of 3, work begun 2 seconds ago gets 1 more, and no chain holds the
        // caller past 12. Each wake looks again, as newer work may have begun.
        const auto deadline = std::min(all.startedAt.rbegin()->second + allowed, limit);
        if (RealClock::now() >= deadline) {
            return false;
        }
        all.ended.wait_until(lock, deadline);
    }
    return true;
}

} // namespace velmora
