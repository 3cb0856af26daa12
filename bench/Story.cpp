/*
 * Measures what a frame of a busy story chapter costs the main thread. It prepares a profile with
 * the chapter partly done, steps the game until the story scene is active and has settled, then
 * times single drawn frames and reports their 99th percentile.
 */
#include "Figure.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "platform/Preferences.h"
#include "story/GamePlayStoryCtrl.h"
#include "story/StoryLevel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace velmora {
namespace {

// Stepped without timing, so that the cost of the scene's first frames stays out of the samples.
constexpr int WarmUpFrames = 120;

double ThreadMilliseconds()
{
    timespec time{};
    // Counts only the processor time of the calling thread, so sleeping, waiting and the work of
    // other threads add nothing.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// The first chapter at 540x960, half of its steps done, so that begin and end loops both play on every skeleton.
void ChapterWithEverySkeletonRunning(benchmark::State& state)
{
    auto options = Options::ForTests();
    options.device.size = {540, 960};
    options.settings.scene = "StoryGamePlay";
    Application app(options);
    Prefs().SetInt("is_choose_cmp", 1);
    Prefs().SetInt("First_story", 1);
    Prefs().SetInt("FIRST_PLAY_INDEX", 3);
    Prefs().SetString("Datas/ChapterDataSave1", "0_2,2_2,4_2,");
    // Gives up after 3600 frames, so the wait ends even if the scene never comes.
    for (int frame = 0; frame < 60 * 60 && !(GamePlayStoryCtrl::Instance() && Scenes::ActiveName() == "StoryGamePlay");
         ++frame) {
        app.Step();
    }
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        app.Step();
    }
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        app.PrepareStep();
        const double start = ThreadMilliseconds();
        app.GetEngine().RunFrame(Engine::Drawing::Always);
        times.push_back(ThreadMilliseconds() - start);
        // Called once the sample is taken, which keeps its cost out of the frame's time.
        Renderer::Finish();
    }
    // In ascending order, 600 samples put the percentile at index 594, leaving five slower frames
    // above it.
    std::ranges::sort(times);
    ReportFigure(Area::Story, "A chapter with all its skeletons running, main thread (p99)",
                 times[times.size() * 99 / 100], 2, "ms");
}
BENCHMARK(ChapterWithEverySkeletonRunning)->Iterations(600);

} // namespace
} // namespace velmora
