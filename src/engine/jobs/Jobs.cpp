#include "engine/jobs/Jobs.h"

#include "engine/Engine.h"
#include "engine/jobs/ActionQueue.h"
#include "platform/BackgroundWork.h"
#include "platform/Log.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <atomic>
#include <condition_variable>
#include <thread>

namespace velmora {
namespace {

constexpr std::chrono::seconds PatienceAtShutDown{10};

class Workers {
public:
    Workers()
    {
        Engine::On().arrivals.Add([] { Instance().Deliver(); });
        Engine::On().shutDown.Add([] { Instance().Finish(); });
    }

    static Workers& Instance()
    {
        // Never freed, as a worker may outlast the statics.
        static auto* workers = new Workers;
        return *workers;
    }

    void Count(int change)
    {
        std::scoped_lock lock(mutex);
        running += change;
        counted.notify_all();
    }

    /// No slot is kept for the main thread, which never works here.
    tbb::task_arena pool{std::max(2, tbb::this_task_arena::max_concurrency() - 1), 0};
    ActionQueue arrivals;

private:
    void Deliver()
    {
        closed = false;
        // What these queue in their turn waits for the next frame, so the frame always ends.
        std::vector<Action<>> arrived;
        while (auto action = arrivals.Take()) {
            arrived.push_back(std::move(*action));
        }
        for (const auto& action : arrived) {
            action();
        }
    }

    void Finish()
    {
        // What arrives from here on, such as the answers of aborted requests, has no frame left to run in.
        closed = true;
        std::unique_lock lock(mutex);
        if (!counted.wait_for(lock, PatienceAtShutDown, [this] { return running == 0; })) {
            Log::Warning("Closing with {} worker tasks unfinished", running);
        }
        lock.unlock();
        while (arrivals.Take()) {
        }
    }

public:
    std::atomic<bool> closed = false;

private:
    std::mutex mutex;
    std::condition_variable counted;
    int running = 0;
};

// The first job may come from any thread, and the engine's events are for the main thread only.
[[maybe_unused]] const Workers& hookedIntoTheFrame = Workers::Instance();

class Task {
public:
    Task(std::function<void()> work, Action<> onDone) : work(std::move(work)), onDone(std::move(onDone))
    {
        Workers::Instance().Count(+1);
    }

    Job Handle() { return Job(outcome.get_future()); }

    void Run()
    {
        outcome.set_value(TryWork());
        if (onDone) {
            Jobs::OnMainThread(std::move(onDone));
        }
        outstanding.reset();
        Workers::Instance().Count(-1);
    }

private:
    bool TryWork()
    {
        try {
            if (const auto body = std::exchange(work, nullptr)) {
                body();
            }
            return true;
        } catch (const std::exception& error) {
            Log::Error("Unhandled error in a worker: {}", error.what());
        } catch (...) {
            Log::Error("Unhandled error in a worker");
        }
        return false;
    }

    std::function<void()> work;
    Action<> onDone;
    std::promise<bool> outcome;
    std::optional<BackgroundWork> outstanding{std::in_place};
};

} // namespace

bool Job::IsDone() const
{
    return !outcome.valid() || outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Job::Complete() const
{
    if (outcome.valid()) {
        outcome.wait();
    }
}

Wait Job::Finished() const
{
    return WaitUntil([job = *this] { return job.IsDone(); });
}

Job Jobs::Run(std::function<void()> work, Action<> onDone)
{
    const auto task = std::make_shared<Task>(std::move(work), std::move(onDone));
    auto job = task->Handle();
    Workers::Instance().pool.enqueue([task] { task->Run(); });
    return job;
}

Job Jobs::RunOnOwnThread(std::function<void()> work, Action<> onDone)
{
    const auto task = std::make_shared<Task>(std::move(work), std::move(onDone));
    auto job = task->Handle();
    std::thread([task] { task->Run(); }).detach();
    return job;
}

Job Jobs::ParallelFor(int count, int batchSize, std::function<void(int)> item)
{
    const tbb::blocked_range<int> all(0, std::max(0, count), std::max(1, batchSize));
    return Run([all, item = std::move(item)] {
        tbb::parallel_for(all, [&](const tbb::blocked_range<int>& batch) {
            for (int index = batch.begin(); index < batch.end(); ++index) {
                item(index);
            }
        });
    });
}

void Jobs::OnMainThread(Action<> action)
{
    auto& workers = Workers::Instance();
    if (!workers.closed) {
        workers.arrivals.Push(std::move(action));
    }
}

} // namespace velmora
