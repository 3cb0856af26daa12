#include "Figure.h"
#include "app/Application.h"
#include "core/home/HomeController.h"
#include "engine/scene/Scenes.h"
#include "picture/GamePlayController.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// What the process has spent on all its threads, in seconds.
double ProcessSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The game's own frame loop in this process, in a window of 540x960 (offscreen when there is no display), on a
/// profile that has answered the consent form and seen the story, without adverts. While it runs, `watch` is called
/// on another thread once `ready` has held on the main thread.
///
/// Without a display the window's waits for events poll every millisecond, which costs a still screen a few tenths of a
/// per cent of a core and a minimised one about a whole per cent, that a desktop does not spend; under a display,
/// presenting each drawn frame costs more instead.
void RunGame(benchmark::State& state, const std::string& scene, std::function<bool()> ready,
             const std::function<void(Application&)>& watch)
{
    if (std::getenv("DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    const auto dataDir = std::filesystem::temp_directory_path() / ("velmora-still-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    {
        const auto device =
            Device::Create({.dataDir = dataDir, .headless = true, .virtualClock = true, .audio = false});
        Prefs().SetInt("is_choose_cmp", 1);
        Prefs().SetInt("First_story", 1);
        Prefs().Flush();
    }
    Options options;
    options.device = {.dataDir = dataDir, .size = PixelSize{540, 960}};
    options.settings.advertNetwork = "none";
    options.settings.scene = scene;
    std::atomic<bool> isReady = false;
    for ([[maybe_unused]] auto round : state) {
        Application app(options);
        const Owner owner;
        Engine::On().update.Add(owner, [&] {
            if (!isReady && ready()) {
                isReady = true;
            }
        });
        std::thread watcher([&] {
            for (int i = 0; i < 600 && !isReady; ++i) {
                std::this_thread::sleep_for(100ms);
            }
            if (isReady) {
                watch(app);
            } else {
                state.SkipWithError("the screen did not come within a minute");
            }
            app.GetDevice().Controls().PushEvent({.type = InputEvent::Type::Quit});
        });
        app.Run();
        watcher.join();
    }
    std::filesystem::remove_all(dataDir);
}

/// The process's share of one core over `span`, in per cent.
double ShareOverSpan(std::chrono::duration<double> span)
{
    const double before = ProcessSeconds();
    std::this_thread::sleep_for(span);
    return (ProcessSeconds() - before) / span.count() * 100;
}

/// The home screen, whose carousel turns a page every few seconds, then the same minimised.
void HomeLeftAlone(benchmark::State& state)
{
    const auto atHome = [] { return HomeController::Instance && Scenes::ActiveName() == "HomeScene"; };
    RunGame(state, "", atHome, [](Application& app) {
        // Long enough for the opening's animations to end, and then for two turns of the carousel.
        std::this_thread::sleep_for(3s);
        ReportFigure(Area::Engine, "The home screen left alone, share of one core", ShareOverSpan(10s), 3, "%");
        app.GetDevice().Controls().PushEvent({.type = InputEvent::Type::Minimised, .on = true});
        std::this_thread::sleep_for(1s);
        ReportFigure(Area::Engine, "The home screen minimised, share of one core", ShareOverSpan(5s), 3, "%");
    });
}
BENCHMARK(HomeLeftAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A picture level in play, with nothing touched: nothing on it moves once its opening is over.
void LevelLeftAlone(benchmark::State& state)
{
    const auto playing = [] { return GamePlayController::Instance && GamePlayController::Instance->level; };
    RunGame(state, "GamePlay", playing, [](Application&) {
        std::this_thread::sleep_for(3s);
        ReportFigure(Area::Engine, "A still screen (a picture level left alone), share of one core", ShareOverSpan(5s),
                     3, "%");
    });
}
BENCHMARK(LevelLeftAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
