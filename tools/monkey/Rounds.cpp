/*
 * Plays many rounds by starting the program once for each and keeping up to the planned number of
 * processes going. Each child writes to a log of its own, and a map from process id to round tells
 * which round has ended when the wait returns. The same argument list starts a round and makes up
 * its replay command, so the two cannot drift apart.
 */
#include "monkey/Rounds.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

// POSIX leaves this declaration to the program; it is handed on so that the children inherit the
// environment.
extern char** environ;

namespace velmora {
namespace {

constexpr int TailLines = 80;

struct Running {
    MonkeyRound round;
    std::filesystem::path log;
    std::chrono::steady_clock::time_point start;
};

// The pattern repeats every six rounds and covers all four pairings: 0 and 4 are fresh with
// adverts, 1 and 3 advanced with adverts, 2 fresh without and 5 advanced without. Actions, size
// and walkHomeEvery stay as in the plan.
MonkeyRound NthRound(const RoundsPlan& plan, int index)
{
    MonkeyRound round = plan.first;
    round.seed = plan.first.seed + std::uint32_t(index);
    round.advanced = index % 2 == 1;
    round.adverts = index % 3 != 2;
    round.trace = false;
    return round;
}

// Any field of a round that changes its play must be passed here, or the child would run with its
// own default. The size is left out when unset, and trace is not passed on.
std::vector<std::string> ArgumentsOf(const MonkeyRound& round)
{
    std::vector<std::string> words{"--seed",
                                   std::to_string(round.seed),
                                   "--actions",
                                   std::to_string(round.actions),
                                   "--profile",
                                   round.advanced ? "advanced" : "fresh",
                                   "--adverts",
                                   round.adverts ? "house" : "none",
                                   "--walk-home-every",
                                   std::to_string(round.walkHomeEvery)};
    if (round.size) {
        words.insert(words.end(), {"--size", fmt::format("{}x{}", round.size->width, round.size->height)});
    }
    return words;
}

pid_t Spawn(const std::string& program, const MonkeyRound& round, const std::filesystem::path& log)
{
    std::vector<std::string> words{program};
    const auto arguments = ArgumentsOf(round);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so the list must be complete before this loop and
    // outlive the spawn; a later insertion could move the strings.
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The actions run in the order they are added: standard output must already be the log when
    // standard error is made a copy of it.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    // The error comes back as the return value, not through errno, and the program is taken as a
    // path, without a search of PATH.
    const int error = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        throw std::runtime_error(fmt::format("cannot start {}: {}", program, std::strerror(error)));
    }
    return child;
}

std::string Tail(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(std::move(line));
    }
    std::string tail;
    // Of 200 lines, 120 to 199 are kept. The comparison comes first because the unsigned
    // subtraction would wrap round for a shorter log.
    for (std::size_t i = lines.size() > TailLines ? lines.size() - TailLines : 0; i < lines.size(); ++i) {
        tail += "    " + lines[i] + '\n';
    }
    return tail;
}

std::string Describe(const MonkeyRound& round)
{
    return fmt::format("seed {}, {} profile, {}", round.seed, round.advanced ? "advanced" : "fresh",
                       round.adverts ? "house adverts" : "no adverts");
}

std::string ReplayCommand(const std::string& program, const MonkeyRound& round)
{
    std::string command = program;
    for (const auto& word : ArgumentsOf(round)) {
        command += ' ' + word;
    }
    return command;
}

} // namespace

bool PlayRounds(const RoundsPlan& plan)
{
    std::string folderName = (std::filesystem::temp_directory_path() / "velmora-monkey-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, hence the plain string rather than
    // a path.
    if (!mkdtemp(folderName.data())) {
        throw std::runtime_error("cannot make a folder for the rounds' logs");
    }
    const std::filesystem::path folder = folderName;
    fmt::print("{} rounds of {} actions, {} at a time; logs in {}\n", plan.rounds, plan.first.actions, plan.jobs,
               folder.string());
    std::fflush(stdout);

    std::map<pid_t, Running> running;
    int next = 0;
    int failed = 0;
    // Fills the free places, then waits for one child to end, until none is left to start or to
    // wait for. The plan needs at least one job, since otherwise nothing would start and the loop
    // could not finish.
    while (next < plan.rounds || !running.empty()) {
        while (next < plan.rounds && int(running.size()) < plan.jobs) {
            const MonkeyRound round = NthRound(plan, next++);
            const auto log = folder / fmt::format("round-{}.log", round.seed);
            running[Spawn(plan.program, round, log)] = {round, log, std::chrono::steady_clock::now()};
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        const auto found = running.find(ended);
        // An interrupted wait returns -1, which matches no round, so the loop simply waits again.
        if (found == running.end()) {
            continue;
        }
        const Running& round = found->second;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - round.start).count();
        // The exit status has meaning only for a child that exited by itself; one ended by a
        // signal counts as failed.
        const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (passed) {
            fmt::print("passed: {} ({:.0f} s)\n", Describe(round.round), seconds);
        } else {
            ++failed;
            fmt::print("FAILED: {} ({:.0f} s), {}\n{}Play it again with: {}\n", Describe(round.round), seconds,
                       WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                           : fmt::format("exit status {}", WEXITSTATUS(status)),
                       Tail(round.log), ReplayCommand(plan.program, round.round));
        }
        std::fflush(stdout);
        // This must come last, since round refers into the entry being erased.
        running.erase(found);
    }
    // Widened before multiplying: 5000 rounds of 1000000 actions make 5000000000, more than 32
    // bits hold.
    fmt::print("{} of {} rounds passed, {} actions in all\n", plan.rounds - failed, plan.rounds,
               std::int64_t(plan.rounds) * plan.first.actions);
    // One failure keeps the whole folder, with the logs of the passed rounds too.
    if (failed == 0) {
        std::filesystem::remove_all(folder);
    }
    return failed == 0;
}

} // namespace velmora
