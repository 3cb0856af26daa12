#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/linux/SqlitePreferences.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

using velmora::PreferenceValue;

bool Same(const PreferenceValue& a, const PreferenceValue& b)
{
    const auto* x = std::get_if<float>(&a);
    const auto* y = std::get_if<float>(&b);
    return x && y ? (std::isnan(*x) && std::isnan(*y)) || *x == *y : a == b;
}

std::map<std::string, PreferenceValue> All(const velmora::Preferences& preferences)
{
    std::map<std::string, PreferenceValue> all;
    for (const auto& key : preferences.Keys()) {
        all.emplace(key, *preferences.Get(key));
    }
    return all;
}

} // namespace

/// The player's progress database as the disk hands it back, and after a line "--log--" the log of its newest frames.
/// One that opens must take a frame, and what it then said it stored must be there at the next start, beside all that
/// it held.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using namespace velmora;
    static const auto device = [] {
        Log::SetEnabled(false);
        return Device::Create(DeviceOptions::ForTests());
    }();
    const auto folder = device->DataFolder() / "fuzzed";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "preferences.db";
    constexpr std::string_view Split = "\n--log--\n";
    const std::string_view input(bytes, size);
    const auto split = input.find(Split);
    std::ofstream(file, std::ios::binary) << input.substr(0, split);
    if (split != std::string_view::npos) {
        std::ofstream(file.native() + "-wal", std::ios::binary) << input.substr(split + Split.size());
    }

    std::map<std::string, PreferenceValue> held;
    try {
        SqlitePreferences preferences(file);
        held = All(preferences);
        preferences.SetString("fuzz.written", "kept");
        if (!preferences.Flush()) {
            return 0; // The player is told.
        }
        held.insert_or_assign("fuzz.written", std::string("kept"));
    } catch (const DeviceError&) {
        return 0;
    }
    const SqlitePreferences reopened(file);
    const auto read = All(reopened);
    if (!std::ranges::equal(
            read, held, [](const auto& a, const auto& b) { return a.first == b.first && Same(a.second, b.second); })) {
        __builtin_trap();
    }
    return 0;
}
