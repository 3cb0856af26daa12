/*
 * Starts the game as a child process with its standard error on a pipe, and measures it from
 * outside through that pipe and /proc. The reader thread appends to `lines` under `lock` and
 * signals `more`, while WaitForLine scans on the caller's thread and keeps its place in `next`.
 * Quit ends the child, which gives the reader its end of file, so the destructor can join it and
 * then close the log. Memory and processor time have to be read before Quit, because waitpid
 * removes the child's /proc entry.
 */
#include "GameProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace velmora {

GameProcess::GameProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments)
{
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("no pipe");
    }
    process = fork();
    if (process == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        if (std::getenv("DISPLAY") == nullptr) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        }
        std::vector<std::string> words{(std::filesystem::path(VELMORA_BUILD_DIR) / "velmora").string(), "--data-dir",
                                       dataDir.string(), "--size", "540x960"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached when execv fails; _exit skips the exit handlers and stream buffers copied from
        // the parent.
        _exit(127);
    }
    // With this copy of the writing end open, fgets would never see the end of the log and the
    // join would hang.
    close(pipeEnds[1]);
    log = fdopen(pipeEnds[0], "r");
    reader = std::thread([this] { ReadTheLog(); });
}

GameProcess::~GameProcess()
{
    Quit();
    if (reader.joinable()) {
        reader.join();
    }
    std::fclose(log);
}

void GameProcess::ReadTheLog()
{
    std::array<char, 4096> text{};
    // The read blocks outside the lock, so a silent game does not hold up WaitForLine. A line of
    // more than 4095 characters arrives as several entries.
    while (std::fgets(text.data(), text.size(), log) != nullptr) {
        const std::scoped_lock guard(lock);
        lines.emplace_back(text.data());
        more.notify_all();
    }
    const std::scoped_lock guard(lock);
    logEnded = true;
    more.notify_all();
}

double GameProcess::Quit()
{
    // A second call, such as the destructor's after an explicit Quit, returns 0 and never signals
    // a process number that has already been reaped.
    if (std::exchange(ended, true)) {
        return 0;
    }
    const auto start = std::chrono::steady_clock::now();
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool GameProcess::WaitForLine(std::string_view words, std::string_view unless, std::chrono::seconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::unique_lock guard(lock);
    while (true) {
        for (; next < lines.size(); ++next) {
            const std::string_view text(lines[next]);
            if (text.find(words) != std::string_view::npos &&
                (unless.empty() || text.find(unless) == std::string_view::npos)) {
                ++next;
                return true;
            }
        }
        // Tested after the scan, so lines that came before the end are still found. The deadline
        // is fixed, so lines that do not match do not extend the patience.
        if (logEnded || more.wait_until(guard, deadline) == std::cv_status::timeout) {
            return false;
        }
    }
}

double GameProcess::ResidentMiB() const
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The value is in kB, so 204800 gives 200 MiB; stod skips the blanks before it and stops
        // at the unit.
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

double GameProcess::CpuSeconds() const
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The name may itself hold blanks and brackets, so the fields are counted from the last
    // bracket: "7 (a b) S 1" leaves "S 1".
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    // The fields after the name start with the state, the third; user and system time are the 14th and 15th.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) {
            ticks += std::stod(field);
        }
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

} // namespace velmora
