#pragma once

#include <csignal>
#include <functional>
#include <thread>

namespace velmora {

/// While it lives, SIGINT and SIGTERM call `onSignal`, on a thread of its own, and do not end the process.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

private:
    struct sigaction formerInterrupt{};
    struct sigaction formerTerminate{};
    std::jthread listener;
};

} // namespace velmora
