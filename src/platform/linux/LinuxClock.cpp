/*
 * Tells the time from the machine or from a virtual counter, and keeps a trusted date that does
 * not fall when the device's date is set back. That date is an origin, which can only rise, plus
 * the seconds run so far; it is stored in the preferences with the device's date and picked up
 * again at the next start. One mutex guards the origin and the virtual sleepers, whom `Advance`
 * wakes.
 */
#include "platform/linux/LinuxClock.h"

#include "platform/Preferences.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr char TrustedDateKey[] = "Clock/TrustedDate";
constexpr char DeviceDateKey[] = "Clock/DeviceDate";
constexpr TimeSpan RememberEvery = TimeSpan::FromSeconds(30);

DateTime MachineDate()
{
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

} // namespace

// `Recall` reads `preferences` and `startDate`, so both must stay declared before `trustedOrigin`.
LinuxClock::LinuxClock(bool isVirtual, Preferences& preferences)
    : isVirtual(isVirtual), preferences(preferences), startDate(MachineDate()), trustedOrigin(Recall())
{}

LinuxClock::~LinuxClock()
{
    // The preferences must still be alive here.
    Remember(TrustedUtcNow());
}

double LinuxClock::Seconds() const
{
    return isVirtual ? virtualSeconds.load()
                     : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

DateTime LinuxClock::UtcNow() const
{
    return (isVirtual ? startDate.AddSeconds(virtualSeconds) : MachineDate()).AddSeconds(-setBackSeconds);
}

DateTime LinuxClock::TrustedUtcNow()
{
    std::scoped_lock lock(mutex);
    const auto device = UtcNow();
    const auto running = TimeSpan::FromSeconds(Seconds());
    // With an origin of 12:00 and 60 seconds run, a device set back to 11:00 still gives 12:01.
    // One set forward to 13:01 raises the origin to 13:00 for good.
    trustedOrigin = std::max(trustedOrigin, device - running);
    const auto trusted = trustedOrigin + running;
    if (trusted - remembered >= RememberEvery) {
        Remember(trusted);
    }
    return trusted;
}

DateTime LinuxClock::Recall() const
{
    const auto trusted = DateTime::FromStoredText(preferences.GetString(TrustedDateKey));
    const auto device = DateTime::FromStoredText(preferences.GetString(DeviceDateKey));
    // If 10 May was trusted while the device said 1 May, a start on 3 May gives 12 May. A device
    // set back further since then adds nothing.
    if (!trusted || !device || startDate >= *trusted) {
        return startDate;
    }
    // The device is behind. It still tells how long the game was closed, so days go on passing for a player whose
    // clock was once wrong.
    return *trusted + std::max(startDate - *device, TimeSpan{});
}

// Both dates are of the same moment, as `Recall` measures the time closed from the device's date.
void LinuxClock::Remember(DateTime trusted)
{
    remembered = trusted;
    preferences.SetString(TrustedDateKey, trusted.ToStoredText());
    // A date that was set back by `SetBack` is the machine's again at the next start.
    preferences.SetString(DeviceDateKey, UtcNow().AddSeconds(setBackSeconds).ToStoredText());
}

bool LinuxClock::Wait(double seconds, std::stop_token stop)
{
    // Keeps the work given at waking until this thread next waits on the virtual clock, so it
    // counts as busy in between.
    thread_local std::optional<BackgroundWork> workSinceWaking;
    std::unique_lock lock(mutex);
    if (!isVirtual) {
        // The condition is never true, so only the time running out or a stop ends this wait.
        advanced.wait_for(lock, stop, std::chrono::duration<double>(seconds), [] { return false; });
    } else if (seconds > 0) {
        const auto sleeper = sleepers.insert(sleepers.end(), {.until = Seconds() + seconds});
        // Let go only once the sleeper is listed, so an `Advance` that follows finds it.
        workSinceWaking.reset();
        if (advanced.wait(lock, stop, [&] { return sleeper->work.has_value(); })) {
            workSinceWaking.emplace(std::move(*sleeper->work));
        }
        sleepers.erase(sleeper);
    }
    return !stop.stop_requested();
}

void LinuxClock::Advance(double seconds)
{
    std::scoped_lock lock(mutex);
    virtualSeconds += std::max(0.0, seconds);
    for (auto& sleeper : sleepers) {
        // A sleeper that has its work but has not yet run is not given it twice.
        if (sleeper.until <= virtualSeconds && !sleeper.work) {
            sleeper.work.emplace();
            advanced.notify_all();
        }
    }
}

void LinuxClock::SetBack(double seconds)
{
    setBackSeconds += seconds;
}

} // namespace velmora
