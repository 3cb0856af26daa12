/*
 * Measures the cost of drawing two scenes: a crowd of small objects and a popup of large layers.
 * `MeasureFrames` builds a scene on the stage, runs uncounted warm-up frames, then times one frame
 * per benchmark iteration. The replaced global `operator new` counts allocations in the same span.
 * Both benchmarks must run exactly `Frames` iterations, since the results are indexed and divided
 * by that number.
 */
#include "Figure.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

// One counter per thread, so a reading covers only the allocations of the thread that reads it.
// Under the sanitizers it stays 0, as the counting operator is left out.
thread_local std::size_t allocations = 0;

} // namespace

// The sanitizers bring these operators themselves.
#if !__has_feature(thread_sanitizer) && !__has_feature(address_sanitizer)
void* operator new(std::size_t size)
{
    ++allocations;
    // `malloc(0)` may return null, which would look like running out of memory, so at least one
    // byte is asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    // Must stay `free`, to match the `malloc` in `operator new`.
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
#endif

namespace velmora {
namespace {

constexpr int WarmUpFrames = 60;
constexpr int Frames = 600;

Sprite FlatSprite(Vec2i size, std::uint8_t alpha)
{
    // Four bytes a pixel, all set to `alpha`, colour channels included; a 40x40 sprite takes 6,400
    // bytes.
    return Sprite::FromTexture(
        Texture::FromBitmap({size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y, alpha)}));
}

/// 1,000 images, 100 texts and 200 tweens.
void BuildCrowd(SceneObject& stage)
{
    const Sprite sprite = FlatSprite({40, 40}, 200);
    for (int i = 0; i < 1000; ++i) {
        // A grid of 25 columns and 40 rows. Cell 27 is in column 2 of row 1, at x = 2 * 42 + 30 =
        // 114 and y = 46 + 50 = 96.
        auto& cell =
            stage.AddChild("cell").CenterAt({0, 0}, Vec2(i % 25 * 42 + 30, i / 25 * 46 + 50)).SetSize({40, 40});
        cell.Add<Image>(sprite);
        if (i % 10 == 0) {
            cell.AddChild("label").Add<Text>("Level " + std::to_string(i / 10), TextStyle{.size = 32});
        }
        if (i % 5 == 0) {
            TweenScale(cell, 1.2f, 0.4f).Yoyo(Tween::Forever);
        }
    }
}

/// A popup over a dimmed picture, where the cost is in the pixels.
void BuildPopup(SceneObject& stage)
{
    stage.AddChild("picture").Stretch().Add<Image>(FlatSprite({1080, 1920}, 255));
    stage.AddChild("dimmer").Stretch().Add<Image>(Color::Black().WithAlpha(0.6f));
    stage.AddChild("panel").SetSize({900, 1200}).Add<Image>(FlatSprite({900, 1200}, 250));
}

double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

struct FrameCost {
    double mainThreadMedian;
    double mainThreadP99;
    /// Until the last pixel is there.
    double wholeMean;
    // The total over all measured frames; the caller divides it by `Frames`.
    double allocations;
};

/// Times are in milliseconds.
FrameCost MeasureFrames(benchmark::State& state, void (*build)(SceneObject&))
{
    auto options = DeviceOptions::ForTests();
    options.size = {540, 960};
    const auto device = Device::Create(options);
    Engine engine;
    build(SceneObject::Stage());

    std::vector<double> times;
    // Room for every sample up front, so that `push_back` adds no allocation to the count. `clear`
    // below keeps this capacity.
    times.reserve(WarmUpFrames + Frames);
    const auto frame = [&] {
        device->Controls().AdvanceClock(1.0 / 60);
        const double start = ThreadMilliseconds();
        engine.RunFrame(Engine::Drawing::Always);
        times.push_back(ThreadMilliseconds() - start);
        // Outside the main thread's time but inside `spent`, so only the whole-frame mean includes
        // it.
        Renderer::Finish();
    };
    for (int i = 0; i < WarmUpFrames; ++i) {
        frame();
    }
    // Drops the warm-up's times and allocations, so that first-use costs stay out of the figures.
    times.clear();
    allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state) {
        frame();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    std::ranges::sort(times);
    // With 600 sorted samples, the median is at index 300 and the p99 at index 594.
    return {times[Frames / 2], times[Frames * 99 / 100], spent.count() / Frames, double(allocations)};
}

void CrowdedFrame(benchmark::State& state)
{
    const FrameCost cost = MeasureFrames(state, BuildCrowd);
    ReportFigure(Area::Engine, "A crowded frame, on the main thread (median)", cost.mainThreadMedian, 2, "ms");
    ReportFigure(Area::Engine, "A crowded frame, on the main thread (p99)", cost.mainThreadP99, 2, "ms");
    ReportFigure(Area::Engine, "A crowded frame's draw calls", Renderer::DrawCalls(), 10, "");
    ReportFigure(Area::Engine, "A crowded frame's allocations", cost.allocations / Frames, 0, "");
}
BENCHMARK(CrowdedFrame)->Iterations(Frames);

void PopupFrame(benchmark::State& state)
{
    // Uses the wall-clock mean, because the main thread's time leaves out the wait for the pixels.
    ReportFigure(Area::Engine, "A popup over a picture, drawn at 540x960", MeasureFrames(state, BuildPopup).wholeMean,
                 16.7, "ms");
}
BENCHMARK(PopupFrame)->Iterations(Frames);

} // namespace
} // namespace velmora
