#pragma once

#include "platform/BackgroundWork.h"

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// What the game asks of a Linux desktop.
namespace velmora::Desktop {

/// The game's own folders in the user's home.
std::filesystem::path DataFolder();
std::filesystem::path ConfigFolder();
/// What the game keeps apart from its data, so that a data folder removed to start afresh leaves it be.
std::filesystem::path StateFolder();
std::filesystem::path PicturesFolder();
/// Beside the program, or where an installation puts it.
std::filesystem::path AssetsFolder();

std::string DeviceId();
/// Whether an interface other than the loopback is up and has an address.
bool HasNetworkInterface();
/// Whether standard error goes to a terminal. A desktop's launcher sends it to the journal, to a file of the session
/// that nobody reads, or nowhere.
bool IsErrorOutputInTerminal();

/// Starts programs, such as the browser, and watches them from a thread of its own, which reaps each one when it ends.
/// A failure counts only when it comes within the report window: an opener that gives up does so at once, whereas a
/// browser that stays open and exits with an error an hour later has nothing to say to the game. Destroying the
/// launcher stops the watching at once, waits for no program, and no report comes after it.
class Launcher {
public:
    static constexpr std::chrono::milliseconds ReportWindow{5000};

    explicit Launcher(std::chrono::milliseconds reportWindow = ReportWindow) : reportWindow(reportWindow) {}
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;
    ~Launcher();

    /// Starts a program without a shell, and does not wait for it. False when it is not installed. When it ends with
    /// an error, or is killed, within the report window, `onFailed` runs on the watching thread.
    bool Launch(std::vector<std::string> command, std::function<void()> onFailed = {});

private:
    struct Watched {
        pid_t child;
        std::chrono::steady_clock::time_point reportUntil;
        std::function<void()> onFailed;
        /// Held while a failure may still come, so that a game on a virtual clock hears of it before its next frame.
        std::optional<BackgroundWork> work{std::in_place};
    };

    void Watch(const std::stop_token& stop);

    const std::chrono::milliseconds reportWindow;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::list<Watched> watched;
    /// Last, so that it stops before what it reads goes.
    std::jthread watcher;
};

bool OpenNetworkSettings(Launcher& launcher);

} // namespace velmora::Desktop
