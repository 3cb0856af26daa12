/*
 * Tests LevelPreload, which fetches level packages ahead of the player on its own thread, and how
 * quickly it and the cache's eviction stop. The fixture installs 30 levels, and a serving thread
 * answers requests and records the names asked for under a mutex. Run() moves the device clock by
 * stepping frames, while the two stopping tests measure real time, since a thread that waited out
 * its pause would show up there.
 */
#include "ScriptedServer.h"
#include "content/cache/StaticController.h"
#include "content/levels/ConfigController.h"
#include "content/levels/LevelPreload.h"
#include "core/profile/UseProfile.h"
#include "platform/BackgroundWork.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace velmora {
namespace {

class Preload : public EngineTest {
protected:
    Preload()
    {
        StaticController::InitInstant(server.Url());
        auto levels = std::make_shared<LevelList>();
        for (int shown = 1; shown <= 30; ++shown) {
            // Level n gets the file pkgn and the id 100 + n, so a mix-up of the number shown and
            // the id would ask for the wrong file.
            levels->push_back({.levelId = 100 + shown, .fileId = fmt::format("pkg{}", shown)});
        }
        ConfigController::AssignList({levels});
    }

    ~Preload() override
    {
        preload.StopPreload();
        // Set before the last connection is made, so that the serving thread sees it as soon as
        // Accept() returns.
        stopServing = true;
        // One last connection lets the server's thread see that it is done.
        const Descriptor wake(socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(server.port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::ignore = connect(*wake, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }

    /// Answers every request with a small file, and notes what was asked for.
    void Serve()
    {
        serving = std::jthread([this] {
            while (!stopServing) {
                const auto request = server.Accept();
                // Checked again because Accept() may have returned for the destructor's
                // connection, which carries no request to parse.
                if (stopServing) {
                    return;
                }
                {
                    const std::scoped_lock guard(lock);
                    // Skips the five characters of "GET /" and stops at the next space: in "GET
                    // /pkg3 HTTP/1.1" that space is at 9, so four characters are taken, "pkg3".
                    asked.push_back(request.substr(5, request.find(' ', 5) - 5));
                }
                server.Send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 4\r\n\r\npack");
            }
        });
    }

    std::vector<std::string> Asked()
    {
        const std::scoped_lock guard(lock);
        return asked;
    }

    void Run(double seconds)
    {
        // A second is 60 frames, so Run(7) steps 420 of them.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            BackgroundWork::Settle(5);
        }
    }

    ScriptedServer server;
    LevelPreload preload;
    std::mutex lock;
    std::vector<std::string> asked;
    std::atomic<bool> stopServing = false;
    // Declared last, so it is destroyed and joined first, while the server, the mutex and the list
    // it uses still exist.
    std::jthread serving;
};

TEST_F(Preload, FetchesTheWindowAroundTheHighestUnlockedLevelOneAtATime)
{
    // Level 8 gives a window from 5 below to 10 above, pkg3 to pkg18. The stored pkg5 is skipped,
    // which leaves 15 requests.
    UseProfile::SetLevelUnlock(8);
    ASSERT_TRUE(StaticController::Instance()->IsResourceExist("pkg5") == false);
    ASSERT_TRUE(Files::Write(StaticController::GetLocalPath("pkg5"), "cached"));
    Serve();
    preload.StartPreload();
    // The second start must change nothing; another run would put names in the list twice.
    preload.StartPreload();
    // The thread's first request comes in its own time; from then on it keeps step with the clock.
    for (int tries = 0; tries < 200 && !StaticController::Instance()->IsResourceOnDownload("pkg3"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Run(7);
    // Three seconds apart: by now the third has not been asked for.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"pkg3", "pkg4"}));
    Run(60);
    std::vector<std::string> expected;
    for (int shown = 3; shown <= 18; ++shown) {
        if (shown != 5) {
            expected.push_back(fmt::format("pkg{}", shown));
        }
    }
    EXPECT_EQ(Asked(), expected);
}

TEST_F(Preload, StoppingNeverWaitsOutAPause)
{
    // For level 1 the window is cut off at the first level and ends at pkg11. All of it is stored,
    // so no request goes out and no server thread is needed.
    UseProfile::SetLevelUnlock(1);
    for (int shown = 1; shown <= 11; ++shown) {
        ASSERT_TRUE(Files::Write(StaticController::GetLocalPath(fmt::format("pkg{}", shown)), "cached"));
    }
    preload.StartPreload();
    Run(1);
    const auto before = std::chrono::steady_clock::now();
    preload.StopPreload();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
}

TEST_F(Preload, TheCacheStopsItsEvictionAtOnceWhenItGoes)
{
    Run(1);
    // The eviction's first pass is over, and it sleeps for five minutes.
    const auto before = std::chrono::steady_clock::now();
    // Destroying the cache has to wake the sleeping eviction thread: the device clock stands
    // almost still here, so the sleep would not run out by itself.
    StaticController::Instance()->Object().DestroyNow();
    Step();
    EXPECT_FALSE(StaticController::Instance());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
}

} // namespace
} // namespace velmora
