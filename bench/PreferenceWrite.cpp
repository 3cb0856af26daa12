#include "Figure.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace velmora {
namespace {

/// The worst case: every write is saved and closes a frame of its own, in a store as full as a long-time player's.
void PreferenceWrite(benchmark::State& state)
{
    const auto device = Device::Create(DeviceOptions::ForTests());
    for (int level = 0; level < 2000; ++level) {
        Prefs().SetString("Datas/DataLevelSave" + std::to_string(level), std::string(200, 'x'));
    }
    Prefs().Flush();

    int coins = 0;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto round : state) {
        Prefs().SetInt("coins", ++coins);
        Prefs().Save();
        Prefs().CommitFrame();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    ReportFigure(Area::Engine, "A preference write, on the main thread", spent.count() / coins, 20, "us");
}
BENCHMARK(PreferenceWrite);

} // namespace
} // namespace velmora
