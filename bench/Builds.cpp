#include "Figure.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

/// A source that the game needs and that includes much of the engine.
constexpr char ChangedSource[] = "src/core/home/HomeScene.cpp";

/// Processor time of the ended children, in seconds.
double ChildrenSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Spent {
    double seconds;
    double processorSeconds;
};

Spent Run(const std::string& command)
{
    const auto start = Clock::now();
    const double before = ChildrenSeconds();
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error(command + " failed");
    }
    return {std::chrono::duration<double>(Clock::now() - start).count(), ChildrenSeconds() - before};
}

/// The game and its assets built from nothing in a folder of their own, without the compiler cache, then built again
/// after a change to one source. The machine is shared, so this builds on `VELMORA_BUILD_JOBS` cores (3 unless set),
/// and gives the time for 8 cores as the build's processor time spread over them, which no real build beats.
void Builds(benchmark::State& state)
{
    const std::filesystem::path source = VELMORA_SOURCE_DIR;
    const auto folder = std::filesystem::temp_directory_path() / ("velmora-build-" + std::to_string(getpid()));
    const char* jobsSetting = std::getenv("VELMORA_BUILD_JOBS");
    const int jobs = jobsSetting ? std::max(1, std::atoi(jobsSetting)) : 3;
    setenv("CCACHE_DISABLE", "1", 1);
    try {
        for ([[maybe_unused]] auto round : state) {
            std::filesystem::remove_all(folder);
            const Spent configure = Run(
                fmt::format("cd '{}' && cmake --preset default -B '{}' > /dev/null", source.string(), folder.string()));
            const Spent build =
                Run(fmt::format("cmake --build '{}' -j {} --target velmora assets > /dev/null", folder.string(), jobs));
            const double processorMinutes = (configure.processorSeconds + build.processorSeconds) / 60;
            ReportFigure(Area::Engine, "Building the game from nothing on 8 cores (processor time / 8)",
                         processorMinutes / 8, 4, "min");
            if (jobs >= 8) {
                ReportFigure(Area::Engine, fmt::format("Building the game from nothing on {} cores", jobs),
                             (configure.seconds + build.seconds) / 60, 4, "min");
            }
            std::filesystem::last_write_time(source / ChangedSource, std::filesystem::file_time_type::clock::now());
            const Spent rebuild =
                Run(fmt::format("cmake --build '{}' -j {} --target velmora > /dev/null", folder.string(), jobs));
            ReportFigure(Area::Engine, "Building the game again after a change to one .cpp", rebuild.seconds, 10, "s");
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(Builds)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
