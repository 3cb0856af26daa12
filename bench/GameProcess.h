#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora {

/// The game as a player starts it, in a process of its own, with its log on a pipe. Without a display the picture
/// goes to an offscreen surface, which costs the same.
class GameProcess {
public:
    /// `--data-dir` and `--size 540x960`, then `arguments`.
    explicit GameProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments = {});
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    /// Ends it as closing the window would.
    ~GameProcess();

    /// Reads the log until a line holds `words` and, when given, not `unless`; false when the game ended first.
    bool WaitForLine(std::string_view words, std::string_view unless = {});
    /// Reads the rest of the log on another thread, so that the game is never held up writing it.
    void IgnoreTheRest();
    /// User and system time so far, in seconds.
    double CpuSeconds() const;
    /// Its resident memory.
    double ResidentMiB() const;
    /// Ends it as closing the window would, and tells how many milliseconds it took to be gone.
    double Quit();

private:
    pid_t process = 0;
    bool ended = false;
    std::thread reader;
    std::FILE* log = nullptr;
};

} // namespace velmora
