/*
 * Builds a timed counting stream from a routine that each subscription owns.
 */
#include "engine/events/Stream.h"

namespace velmora {
namespace {

Routine Tick(Observer<int> out, double seconds)
{
    for (int count = 0; out.subscription->IsOpen(); ++count) {
        co_await WaitRealSeconds(seconds);
        // Next checks the subscription again, as it may have closed during the wait.
        out.Next(count);
    }
}

} // namespace

Stream<int> Interval(double seconds)
{
    return Stream<int>(
        [seconds](const Observer<int>& out) { StartRoutine(out.subscription.get(), Tick(out, seconds)); });
}

} // namespace velmora
