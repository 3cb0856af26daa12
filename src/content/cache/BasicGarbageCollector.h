#pragma once

#include "content/cache/IStaticGarbage.h"

#include <thread>

namespace velmora {

class StaticController;

/// Deletes cached files that have gone unused for two days, on a thread of its own. Pinned and locked ones stay.
class BasicGarbageCollector final : public IStaticGarbage {
public:
    static constexpr TimeSpan ThreadIntervalTime = TimeSpan::FromSeconds(300);
    static constexpr TimeSpan FileMinAge = TimeSpan::FromHours(48);

    explicit BasicGarbageCollector(StaticController& cache) : cache(cache) {}

    TimeSpan IntervalTime() const override { return ThreadIntervalTime; }
    /// The first pass begins at once.
    void StartGarbage() override;
    /// Cuts the wait between passes short.
    void StopGarbage() override { _gcThread = {}; }

private:
    void GarbageCollector(const std::stop_token& stop);
    void DeleteUnusedFiles(const std::stop_token& stop);

    StaticController& cache;
    std::jthread _gcThread;
};

} // namespace velmora
