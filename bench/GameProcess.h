#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora {

/// The game as a player starts it, in a process of its own, with its log on a pipe that a thread of ours empties as
/// it comes, so that the game is never held up writing it. Without a display the picture goes to an offscreen
/// surface, which costs the same.
class GameProcess {
public:
    /// `--data-dir` and `--size 540x960`, then `arguments`.
    explicit GameProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments = {});
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    /// Ends it as closing the window would.
    ~GameProcess();

    /// Waits for the next line of the log that holds `words` and, when given, not `unless`, passing over the lines
    /// before it; false when the game ended or `patience` ran out first.
    bool WaitForLine(std::string_view words, std::string_view unless = {},
                     std::chrono::seconds patience = std::chrono::minutes(5));
    /// User and system time so far, in seconds.
    double CpuSeconds() const;
    /// Its resident memory.
    double ResidentMiB() const;
    /// Ends it as closing the window would, and tells how many milliseconds it took to be gone.
    double Quit();

private:
    void ReadTheLog();

    pid_t process = 0;
    bool ended = false;
    std::FILE* log = nullptr;
    std::mutex lock;
    std::condition_variable more;
    /// The log so far; the lines before `next` have been waited past.
    std::vector<std::string> lines;
    std::size_t next = 0;
    bool logEnded = false;
    std::thread reader;
};

} // namespace velmora
