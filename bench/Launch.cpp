#include "Figure.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Launches = 5;
constexpr auto StillTime = std::chrono::seconds(3);

/// The game, started as a player starts it, with its log on a pipe.
class Game {
public:
    explicit Game(const std::filesystem::path& dataDir)
    {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0) {
            throw std::runtime_error("no pipe");
        }
        process = fork();
        if (process == 0) {
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            // Without a display the picture goes to an offscreen surface, which costs the same.
            if (std::getenv("DISPLAY") == nullptr) {
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
            }
            const std::string program = std::filesystem::path(VELMORA_BUILD_DIR) / "velmora";
            const std::string data = dataDir.string();
            execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--size", "540x960", nullptr);
            _exit(127);
        }
        close(pipeEnds[1]);
        log = fdopen(pipeEnds[0], "r");
    }

    ~Game()
    {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
        std::fclose(log);
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Reads the log until a line holds `words`; false when the game ended first.
    bool WaitForLine(const std::string& words)
    {
        std::array<char, 4096> line{};
        while (std::fgets(line.data(), line.size(), log) != nullptr) {
            if (std::string(line.data()).find(words) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    /// User and system time, in seconds.
    double CpuSeconds() const
    {
        std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i >= 14) {
                ticks += std::stod(field);
            }
        }
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t process = 0;
    std::FILE* log = nullptr;
};

void Launch(benchmark::State& state)
{
    const auto dataDir = std::filesystem::temp_directory_path() / ("velmora-launch-" + std::to_string(getpid()));
    std::vector<double> launches;
    double stillShare = 0;
    for ([[maybe_unused]] auto round : state) {
        std::filesystem::remove_all(dataDir);
        const auto start = Clock::now();
        Game game(dataDir);
        if (!game.WaitForLine("first picture")) {
            state.SkipWithError("the game ended before it showed anything");
            break;
        }
        launches.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (launches.size() == 1) {
            // Whatever start-up still runs settles first; then the screen stands still.
            std::this_thread::sleep_for(StillTime);
            const double before = game.CpuSeconds();
            std::this_thread::sleep_for(StillTime);
            stillShare = (game.CpuSeconds() - before) / std::chrono::duration<double>(StillTime).count();
        }
    }
    std::filesystem::remove_all(dataDir);
    if (launches.empty()) {
        return;
    }
    std::ranges::sort(launches);
    ReportFigure("From launch to the first picture (median)", launches[launches.size() / 2], 200, "ms");
    ReportFigure("A still screen, share of one core", stillShare * 100, 3, "%");
}
BENCHMARK(Launch)->Iterations(Launches);

} // namespace
} // namespace velmora
