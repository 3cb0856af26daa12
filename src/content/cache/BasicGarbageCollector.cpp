/*
 * Walks the cache folder on a background thread, pass after pass, and has the cache delete what is
 * stale. One stop token ends both the walk and the wait.
 */
#include "content/cache/BasicGarbageCollector.h"

#include "content/cache/StaticController.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace velmora {

void BasicGarbageCollector::StartGarbage()
{
    // A second start is ignored, while one after `StopGarbage` makes a new thread.
    if (!_gcThread.joinable()) {
        _gcThread = std::jthread([this](const std::stop_token& stop) { GarbageCollector(stop); });
    }
}

void BasicGarbageCollector::GarbageCollector(const std::stop_token& stop)
{
    do {
        // Caught inside the loop, so a failed pass is tried again later; an exception leaving the
        // thread would end the program.
        try {
            DeleteUnusedFiles(stop);
        } catch (const std::exception& error) {
            Log::Error("Cannot tidy the content cache: {}", error.what());
        }
    } while (Device::Current().GetClock().Wait(ThreadIntervalTime.TotalSeconds(), stop));
}

void BasicGarbageCollector::DeleteUnusedFiles(const std::stop_token& stop)
{
    for (const auto& file : Files::List(StaticController::GetLocalPath(""))) {
        if (stop.stop_requested()) {
            return;
        }
        const auto id = file.filename().string();
        if (cache.IsDefaultResource(id) || cache.IsResourceLock(id)) {
            continue;
        }
        const auto lastUsed = Files::LastUsedUtc(file);
        // A file whose last use is unknown is kept.
        if (lastUsed && *lastUsed + FileMinAge < Device::Current().GetClock().UtcNow()) {
            cache.DeleteResource(id, false);
        }
    }
}

} // namespace velmora
