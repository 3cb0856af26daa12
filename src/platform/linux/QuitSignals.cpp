#include "platform/linux/QuitSignals.h"

#include <semaphore.h>

namespace velmora {
namespace {

/// Posting to a semaphore is among the few things that a signal handler may do.
sem_t signalled;

} // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal)
{
    sem_init(&signalled, 0, 0);
    // Without SA_RESTART, so that a driver that waits for its next command stops waiting.
    struct sigaction action{};
    action.sa_handler = [](int) { sem_post(&signalled); };
    sigaction(SIGINT, &action, &formerInterrupt);
    sigaction(SIGTERM, &action, &formerTerminate);
    listener = std::jthread([onSignal = std::move(onSignal)](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (sem_wait(&signalled) == 0 && !stop.stop_requested()) {
                onSignal();
            }
        }
    });
}

QuitSignals::~QuitSignals()
{
    sigaction(SIGINT, &formerInterrupt, nullptr);
    sigaction(SIGTERM, &formerTerminate, nullptr);
    listener.request_stop();
    sem_post(&signalled);
}

} // namespace velmora
