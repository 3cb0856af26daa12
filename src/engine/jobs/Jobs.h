#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <future>
#include <optional>

namespace velmora {

/// Work on other threads, to poll or to wait for. Dropping it does not stop the work, and an empty one is done.
class Job {
public:
    Job() = default;
    explicit Job(std::shared_future<bool> outcome) : outcome(std::move(outcome)) {}

    /// Once this is true, all that the work wrote can be read.
    bool IsDone() const;
    /// Whether it ended with an exception, which has been logged.
    bool Failed() const { return outcome.valid() && IsDone() && !outcome.get(); }
    /// Holds the caller until it is done.
    void Complete() const;
    /// `co_await job.Finished();`
    Wait Finished() const;

private:
    std::shared_future<bool> outcome;
};

/// Work outlives its owner, so it must capture values or shared pointers, and never an object of the scene. Only its
/// completion runs on the main thread, early in a frame, and only if its owner is still there. Any thread may call
/// these. The engine waits for running work when it shuts down.
namespace Jobs {

/// Runs short work on the pool. `onDone` follows whether or not it failed.
Job Run(std::function<void()> work, Action<> onDone = {});
/// The same on a new thread, for work that blocks for long.
Job RunOnOwnThread(std::function<void()> work, Action<> onDone = {});
/// Calls `item` with each index below `count`, spread over the pool in batches of at least `batchSize`.
Job ParallelFor(int count, int batchSize, std::function<void(int)> item);
/// The same, with this thread taking batches too, and returns once all are done. Throws what an item threw.
void ForEach(int count, int batchSize, std::function<void(int)> item);

/// Hands `onDone` what `work` returns, or nothing if it threw.
template <class Result>
Job Compute(std::function<Result()> work, Action<std::optional<Result>&> onDone)
{
    const auto result = std::make_shared<std::optional<Result>>();
    return Run([result, work = std::move(work)] { result->emplace(work()); },
               {onDone.GetOwner(), [result, onDone] { onDone(*result); }});
}

void OnMainThread(Action<> action);

} // namespace Jobs

} // namespace velmora
