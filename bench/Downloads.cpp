/*
 * Measures how much processor time downloads cost the main thread in its worst frame. Pictures are
 * copied into a temporary asset folder, served by a host in this process and requested through
 * `StaticController`, while the engine keeps drawing frames until each request has succeeded or
 * failed. The frame loop has an upper limit, so a request that never ends cannot hang the
 * benchmark.
 */
#include "Figure.h"
#include "content/cache/StaticController.h"
#include "engine/Engine.h"
#include "host/ServiceHost.h"
#include "platform/BackgroundWork.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

namespace velmora {
namespace {

constexpr int Downloads = 10;
constexpr int MostFrames = 60 * 60;

// Counts only the calling thread's processor time, so sleeping and work on other threads add
// nothing.
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Ten large pictures fetched over loopback HTTP, written to the cache and decoded, while the frames go on.
void TenDownloads(benchmark::State& state)
{
    const auto root = std::filesystem::temp_directory_path() / ("velmora-downloads-" + std::to_string(getpid()));
    const auto content = root / "assets" / "content";
    std::filesystem::create_directories(content);
    auto options = DeviceOptions::ForTests();
    options.virtualClock = false;
    const auto device = Device::Create(options);
    const auto pictures = Files::List(device->AssetsFolder() / "jigsaws");
    int copied = 0;
    for (const auto& picture : pictures) {
        if (copied < Downloads && picture.extension() == ".webp" && !picture.stem().string().ends_with("-thumb")) {
            // Names run from picture-0 without an extension, as they are requested below. `copied`
            // may stay under ten if the folder holds fewer pictures, so the later loops count to
            // it.
            std::filesystem::copy_file(picture, content / ("picture-" + std::to_string(copied++)));
        }
    }
    const ServiceHost host(HostOptions{.dataFolder = root / "host", .assetFolder = root / "assets"});
    Engine engine;
    StaticController::InitInstant(host.Url());
    // The first drawn frame brings up the drawing context, which is no download's cost.
    engine.RunFrame(Engine::Drawing::Always);

    double worst = 0;
    int frames = 0;
    for ([[maybe_unused]] auto round : state) {
        int ended = 0;
        const Owner owner;
        for (int i = 0; i < copied; ++i) {
            // Success and failure both raise `ended`, so a failed download does not keep the loop
            // waiting.
            StaticController::Instance()->LoadSprite("picture-" + std::to_string(i),
                                                     {owner, [&ended](const Sprite&) { ++ended; }},
                                                     {owner, [&ended] { ++ended; }});
        }
        for (; ended < copied && frames < MostFrames; ++frames) {
            const double start = ThreadMilliseconds();
            engine.RunFrame(Engine::Drawing::Always);
            worst = std::max(worst, ThreadMilliseconds() - start);
            // Sleeps outside the measured span, giving the downloads real time to proceed between
            // frames.
            usleep(16'000);
        }
        if (ended < copied) {
            state.SkipWithError("the downloads did not end within a minute");
        }
    }
    // Comes before the folder is removed, as background work may still be using files there.
    BackgroundWork::Settle();
    std::filesystem::remove_all(root);
    ReportFigure(Area::StartUp, "The longest frame on the main thread while 10 downloads run", worst, 8, "ms");
}
BENCHMARK(TenDownloads)->Iterations(1);

} // namespace
} // namespace velmora
