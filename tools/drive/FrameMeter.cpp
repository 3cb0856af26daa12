/*
 * Times frames for a summary: RunFrame adds one sample to each list and keeps the highest draw
 * call count, and Summary turns the lists into percentiles without changing them.
 */
#include "drive/FrameMeter.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace velmora {
namespace {

Json Percentiles(std::vector<double> times)
{
    std::ranges::sort(times);
    // Nearest rank, counted from 1: of ten times, p50 has rank 5 and p99 has rank ceil(9.9) = 10.
    // With no times the answer is 0 and the index is not used.
    const auto at = [&times](double share) {
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size())));
        return times.empty() ? 0 : times[rank - 1];
    };
    return Json::Object{{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

} // namespace

void FrameMeter::RunFrame(Engine& engine)
{
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    engine.RunFrame(Engine::Drawing::Always);
    cpuMilliseconds.push_back(elapsed());
    // Both readings count from the same start, so the total includes the time before Finish.
    Renderer::Finish();
    totalMilliseconds.push_back(elapsed());
    mostDrawCalls = std::max(mostDrawCalls, Renderer::DrawCalls());
}

Json FrameMeter::Summary() const
{
    return Json::Object{{"frames", cpuMilliseconds.size()},
                        {"cpu_ms", Percentiles(cpuMilliseconds)},
                        {"total_ms", Percentiles(totalMilliseconds)},
                        {"draw_calls", mostDrawCalls}};
}

} // namespace velmora
