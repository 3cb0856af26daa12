/*
 * Starts the driver with a socket as its standard input and output and a pipe as its standard
 * error. Ask trades one line for one answer over the socket, while a thread started by the
 * constructor moves the log from the pipe to the file. CopyLog may run on that thread and on a
 * caller's, so a mutex guards it. `id` is positive only until WaitForExit is called, and the
 * methods that act on the process check it first.
 */
#include "support/DriverProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <system_error>
#include <utility>

namespace velmora {

namespace {

/// This process's environment with `changes` made, as posix_spawn takes it; the texts live in `changes` and `environ`.
std::vector<char*> Environment(std::vector<std::string>& changes)
{
    std::vector<char*> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        // The name keeps its '=', so a change to "HOME=" replaces "HOME=/root" but leaves
        // "HOMEPAGE=x" alone.
        const auto name = text.substr(0, text.find('=') + 1);
        if (std::ranges::none_of(changes, [name](const std::string& change) { return change.starts_with(name); })) {
            entries.push_back(*entry);
        }
    }
    for (auto& change : changes) {
        entries.push_back(change.data());
    }
    entries.push_back(nullptr);
    return entries;
}

} // namespace

DriverProcess::DriverProcess(std::vector<std::string> arguments, const std::filesystem::path& logPath,
                             const std::vector<std::string>& environment)
{
    // A socket in place of pipes, since writing to one whose reader has died need not raise SIGPIPE.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both descriptors share one end of the socket. The copies that dup2 makes do not carry the
    // close-on-exec flag, so they survive into the driver while the originals close there.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::array<int, 2> log{};
    if (pipe2(log.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);

    // The driver is looked for beside the running test program: /build/tests gives
    // /build/velmora-drive.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("velmora-drive");
    std::vector<char*> words{program.data()};
    for (auto& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);
    auto changes = environment;
    auto entries = Environment(changes);
    // posix_spawn returns its error instead of setting errno, so the exception below is built from
    // `error`.
    const int error = posix_spawn(&id, program.c_str(), &actions, nullptr, words.data(), entries.data());
    posix_spawn_file_actions_destroy(&actions);
    // The driver holds its own copies now. If these stayed open, a read would never see the end of
    // the stream after the driver died, and Ask would hang.
    close(ends[1]);
    close(log[1]);
    if (error != 0) {
        close(ends[0]);
        close(log[0]);
        throw std::system_error(error, std::generic_category(), program);
    }
    channel = ends[0];
    logPipe = log[0];
    logFile = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // Started last, because the thread uses `logPipe` and `logFile` at once.
    pump = std::jthread([this](const std::stop_token& stop) { PumpLog(stop); });
}

DriverProcess::~DriverProcess()
{
    if (id > 0) {
        kill(id, SIGKILL);
        WaitForExit();
    }
    close(channel);
    // The thread must be gone before the descriptors are closed. The CopyLog after the join
    // fetches what the driver wrote after the thread's last round.
    pump.request_stop();
    pump.join();
    CopyLog();
    close(logPipe);
    close(logFile);
}

std::string DriverProcess::Ask(std::string line)
{
    line += '\n';
    bool alive = send(channel, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    std::string answer;
    std::array<char, 16384> buffer{};
    // An answer may arrive in several reads, so this goes on until the text ends in a newline,
    // which stays in the result. End of stream and a read error both count as the driver having
    // ended.
    while (alive && !answer.ends_with('\n')) {
        const ssize_t count = read(channel, buffer.data(), buffer.size());
        alive = count > 0;
        answer.append(buffer.data(), alive ? count : 0);
    }
    if (!alive) {
        throw std::runtime_error("the driver ended during: " + line);
    }
    return answer;
}

void DriverProcess::Signal(int signal) const
{
    // After WaitForExit `id` is 0, and kill with 0 would signal this process's whole group.
    if (id > 0) {
        kill(id, signal);
    }
}

void DriverProcess::LimitFileSize(std::optional<std::uintmax_t> bytes) const
{
    rlimit limit{};
    if (id <= 0 || prlimit(id, RLIMIT_FSIZE, nullptr, &limit) != 0) {
        throw std::system_error(errno, std::generic_category(), "prlimit");
    }
    // Only the soft limit moves, so it can be raised again later; without `bytes` it goes back up
    // to the hard limit.
    limit.rlim_cur = bytes ? static_cast<rlim_t>(*bytes) : limit.rlim_max;
    if (prlimit(id, RLIMIT_FSIZE, &limit, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "prlimit");
    }
}

void DriverProcess::CopyLog()
{
    const std::scoped_lock lock(logMutex);
    std::array<char, 65536> buffer{};
    for (;;) {
        pollfd ready{.fd = logPipe, .events = POLLIN};
        // A timeout of 0 makes this return when nothing is waiting, so a caller is never held up
        // by a silent driver.
        if (poll(&ready, 1, 0) <= 0) {
            return;
        }
        const ssize_t count = read(logPipe, buffer.data(), buffer.size());
        if (count <= 0) {
            return;
        }
        for (ssize_t written = 0; written < count;) {
            const ssize_t now = write(logFile, buffer.data() + written, count - written);
            if (now <= 0) {
                return;
            }
            written += now;
        }
    }
}

void DriverProcess::PumpLog(const std::stop_token& stop)
{
    constexpr int WaitMilliseconds = 50;
    while (!stop.stop_requested()) {
        pollfd ready{.fd = logPipe, .events = POLLIN};
        if (poll(&ready, 1, WaitMilliseconds) > 0) {
            // A hang-up without data means that the driver's end is closed and the pipe is empty.
            // Poll would then return at once each time, and the loop would spin.
            if ((ready.revents & POLLIN) == 0) {
                return;
            }
            CopyLog();
        }
    }
}

int DriverProcess::WaitForExit()
{
    int status = 0;
    // `id` is cleared before the wait, so a process number that the system may reuse is never
    // signalled or awaited again. A second call therefore gives -1.
    const bool ended = id > 0 && waitpid(std::exchange(id, 0), &status, 0) > 0;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace velmora
