/*
 * Exercises the hold on a data folder, the opening of links, the launching of programs, the clock
 * and the stored form of dates. The clock tests move a virtual clock by hand, so hours pass at
 * once, while the launcher tests run real processes in real time and depend on the margins between
 * their delays. Tests that open a folder twice use a TemporaryFolder, which outlives each device
 * made on it.
 */
#include "platform/Device.h"

#include "TemporaryFolder.h"
#include "platform/BackgroundWork.h"
#include "platform/Clock.h"
#include "platform/linux/Desktop.h"
#include "platform/linux/LockedDataFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace velmora {
namespace {

TEST(Device, ASecondGameOnTheSameFolderIsRefused)
{
    const TemporaryFolder folder;
    {
        const LockedDataFolder firstGame(folder.DeviceHere());
        // The folder is held for as long as firstGame lives, so the same call succeeds after this
        // block.
        EXPECT_THROW(Device::Create(folder.DeviceHere()), DeviceError);
    }
    EXPECT_NO_THROW(Device::Create(folder.DeviceHere()));
}

TEST(Device, OnlyWebLinksAreOpened)
{
    const auto device = Device::Create(DeviceOptions::ForTests());
    for (const char* link : {"file:///etc/passwd", "--help", "example.com", "https://example.com/terms"}) {
        device->OpenLink(link);
    }
    EXPECT_EQ(device->Controls().OpenedLinks(), std::vector<std::string>{"https://example.com/terms"});
}

TEST(Desktop, AProgramThatEndsWithAnErrorSoonIsReportedAndOneThatFailsLateIsNot)
{
    using namespace std::chrono_literals;
    // Declared before the launcher, so the counter is still there for any callback that runs while
    // the launcher goes.
    std::atomic<int> failures = 0;
    const auto failed = [&failures] { ++failures; };
    {
        // An error counts only within these 300 ms. "false" and the shell that kills itself make
        // the 2 failures. A program that cannot be found is told by the return value instead,
        // without adding to the count.
        Desktop::Launcher launcher(300ms);
        EXPECT_TRUE(launcher.Launch({"true"}, failed));
        EXPECT_TRUE(launcher.Launch({"false"}, failed));
        EXPECT_TRUE(launcher.Launch({"sh", "-c", "kill -9 $$"}, failed));
        EXPECT_FALSE(launcher.Launch({"velmora-no-such-program"}, failed));
        // A browser that stayed open for a while and then closed with an error.
        EXPECT_TRUE(launcher.Launch({"sh", "-c", "sleep 0.8; exit 3"}, failed));
        EXPECT_TRUE(BackgroundWork::Settle(30));
        EXPECT_EQ(failures, 2);
        // Keeps the launcher alive past the program that exits with 3 after 0.8 s, so a late
        // report would still be counted.
        std::this_thread::sleep_for(1500ms);
    }
    EXPECT_EQ(failures, 2);
}

TEST(Desktop, ALauncherGoesWithoutWaitingForAProgramThatStillRuns)
{
    std::atomic<int> failures = 0;
    const auto started = std::chrono::steady_clock::now();
    {
        Desktop::Launcher launcher;
        // Away from the test's output, which would otherwise be held open until it ends.
        EXPECT_TRUE(
            launcher.Launch({"sh", "-c", "exec >/dev/null 2>&1; sleep 5; exit 1"}, [&failures] { ++failures; }));
    }
    // Short of the program's five seconds; the bound is loose, as the machine may be busy.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    EXPECT_EQ(failures, 0);
}

TEST(Clock, TheTrustedDateDoesNotFollowTheDeviceBack)
{
    const TemporaryFolder folder;
    auto device = Device::Create(folder.DeviceHere());
    const auto start = device->GetClock().TrustedUtcNow();
    // The device's clock ends at 3600 - 5000 = -1400 seconds from the start, while TrustedUtcNow
    // counts only the 3600 that passed.
    device->Controls().SetClockBack(5000);
    device->Controls().AdvanceClock(3600);
    EXPECT_EQ(device->GetClock().UtcNow(), start.AddSeconds(-1400));
    EXPECT_EQ(device->GetClock().TrustedUtcNow(), start.AddHours(1));

    device.reset();
    device = Device::Create(folder.DeviceHere());
    EXPECT_GE(device->GetClock().TrustedUtcNow(), start.AddHours(1));
    EXPECT_LT(device->GetClock().TrustedUtcNow(), start.AddHours(1.2));
}

TEST(Clock, AWorkersWaitFollowsTheVirtualClockAndCanBeStopped)
{
    const auto device = Device::Create(DeviceOptions::ForTests());
    std::atomic<int> passes = 0;
    // The jthread asks for a stop and joins when it goes, which ends the wait. It is declared
    // after the device, so it is gone before the clock it waits on.
    std::jthread worker([&](const std::stop_token& stop) {
        while (device->GetClock().Wait(300, stop)) {
            ++passes;
        }
    });
    const auto passesAfter = [&](double seconds) {
        device->Controls().AdvanceClock(seconds);
        BackgroundWork::Settle(30);
        return passes.load();
    };
    // Until the thread has begun its first wait.
    while (passesAfter(300) == 0) {
    }
    // The second wait needs 300 seconds of its own: 299 leave the count at 1, and one more
    // completes it.
    EXPECT_EQ(passesAfter(299), 1);
    EXPECT_EQ(passesAfter(1), 2);
}

TEST(DateTime, ALocalDateIsStoredAsUtcAndComesBackInTheNewZone)
{
    const auto useZone = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    };
    useZone("EAST-7");
    // POSIX zone signs are reversed, so EAST-7 is seven hours ahead of UTC: 03:00 on 1 March is
    // stored as 20:00 on 29 February. WEST5 then shows 15:00.
    const auto stored = DateTime(2024, 3, 1, 3, 0, 0, DateTimeKind::Local).ToStoredText();
    EXPECT_EQ(stored, std::to_string(INT64_MIN + 638'448'336'000'000'000));
    // Seven hours before this date there is no date to store, yet it must survive the round trip.
    const DateTime smallest(0, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(smallest.ToBinary()), smallest);

    useZone("WEST5");
    EXPECT_EQ(DateTime::FromStoredText(stored)->Format("%a %F %T"), "Thu 2024-02-29 15:00:00");
    for (const char* damaged : {"", "12x", "4611686018427387903", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::FromStoredText(damaged)) << damaged;
    }
}

} // namespace
} // namespace velmora
