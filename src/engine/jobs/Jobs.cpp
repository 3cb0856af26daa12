#include "engine/jobs/Jobs.h"

#include "engine/Engine.h"
#include "engine/jobs/ActionQueue.h"
#include "engine/jobs/HandOver.h"
#include "platform/BackgroundWork.h"
#include "platform/Log.h"

#include <tbb/concurrent_queue.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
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

    /// Runs `work` on the pool. The pool's tasks only fetch it from a queue of our own, which tells the thread checker
    /// that the work passes between threads.
    void Start(std::function<void()> work)
    {
        HandOver(&ready);
        ready.push(std::move(work));
        pool.enqueue([] { Instance().RunNext(); });
    }

    int Size() const { return pool.max_concurrency(); }

    ActionQueue arrivals;

private:
    void RunNext()
    {
        std::function<void()> work;
        if (ready.try_pop(work)) {
            TakeOver(&ready);
            work();
        }
    }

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
    /// No slot is kept for the main thread, which never works here.
    tbb::task_arena pool{std::max(2, tbb::this_task_arena::max_concurrency() - 1), 0};
    tbb::concurrent_queue<std::function<void()>> ready;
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

/// The items of one loop, which the thread that runs it and any number of pool workers take in batches.
class Loop {
public:
    Loop(int count, int batchSize, std::function<void(int)> item)
        : item(std::move(item)), count(std::max(0, count)), batchSize(std::max(1, batchSize))
    {}

    /// Works through the items here and on the pool, and returns once every one is done. Throws what the first item
    /// to fail threw; the items not yet begun are left out then.
    static void Run(const std::shared_ptr<Loop>& loop)
    {
        const int batches = (loop->count + loop->batchSize - 1) / loop->batchSize;
        for (int helper = 1; helper < std::min(batches, Workers::Instance().Size() + 1); ++helper) {
            Workers::Instance().Start([loop] { loop->Help(); });
        }
        loop->Help();
        std::unique_lock lock(loop->mutex);
        // A helper that starts after this finds nothing left to do.
        loop->idle.wait(lock, [&loop] { return loop->busy == 0; });
        if (loop->failure) {
            std::rethrow_exception(loop->failure);
        }
    }

private:
    void Help()
    {
        busy.fetch_add(1);
        for (int first = next.fetch_add(batchSize); first < count; first = next.fetch_add(batchSize)) {
            try {
                for (int index = first; index < std::min(count, first + batchSize); ++index) {
                    item(index);
                }
            } catch (...) {
                std::scoped_lock lock(mutex);
                failure = failure ? failure : std::current_exception();
                next = count;
            }
        }
        if (busy.fetch_sub(1) == 1) {
            std::scoped_lock lock(mutex);
            idle.notify_all();
        }
    }

    const std::function<void(int)> item;
    const int count;
    const int batchSize;
    std::atomic<int> next = 0;
    std::atomic<int> busy = 0;
    std::mutex mutex;
    std::condition_variable idle;
    std::exception_ptr failure;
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
    Workers::Instance().Start([task] { task->Run(); });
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
    return Run([loop = std::make_shared<Loop>(count, batchSize, std::move(item))] { Loop::Run(loop); });
}

void Jobs::ForEach(int count, int batchSize, std::function<void(int)> item)
{
    Loop::Run(std::make_shared<Loop>(count, batchSize, std::move(item)));
}

void Jobs::OnMainThread(Action<> action)
{
    auto& workers = Workers::Instance();
    if (!workers.closed) {
        workers.arrivals.Push(std::move(action));
    }
}

} // namespace velmora
