#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora {

/// A thread that runs tasks one at a time, in the order they were posted. It starts with the first task, and finishes
/// all of them before it is destroyed. An exception that leaves a task is logged.
class SerialQueue {
public:
    /// `atThreadEnd` runs last on the thread, for libraries that keep state of their own for each thread.
    explicit SerialQueue(std::function<void()> atThreadEnd = {}) : atThreadEnd(std::move(atThreadEnd)) {}

    void Post(std::function<void()> task);
    /// Waits until no task is left.
    void Flush();

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    /// The first stays here while it runs.
    std::deque<std::function<void()>> tasks;
    std::function<void()> atThreadEnd;
    std::jthread thread;
};

} // namespace velmora
