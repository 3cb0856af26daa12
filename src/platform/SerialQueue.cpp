/*
 * Post queues a task and wakes the one worker thread, Work runs the tasks outside the lock, and
 * Flush sleeps until the queue is empty.
 */
#include "platform/SerialQueue.h"

#include "platform/Log.h"

#include <utility>

namespace velmora {

void SerialQueue::Post(std::function<void()> task)
{
    std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
    if (!thread.joinable()) {
        thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
    changed.notify_all();
}

void SerialQueue::Flush()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return tasks.empty(); });
}

void SerialQueue::Work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    // After a stop request the wait still returns whether tasks are left, so the queue is drained
    // before the loop ends.
    while (changed.wait(lock, stop, [this] { return !tasks.empty(); })) {
        auto task = std::move(tasks.front());
        lock.unlock();
        try {
            // The task and its captures are destroyed here, before Flush can see the queue empty.
            std::exchange(task, nullptr)();
        } catch (const std::exception& error) {
            Log::Error("A background task failed: {}", error.what());
        }
        lock.lock();
        tasks.pop_front();
        changed.notify_all();
    }
    if (atThreadEnd) {
        atThreadEnd();
    }
}

} // namespace velmora
