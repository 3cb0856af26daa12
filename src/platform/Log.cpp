/*
 * Sends each line to standard error and then to an optional listener, both under one lock, through
 * a single shared Output.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>

namespace velmora::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("%H:%M:%S.%e %L %v"); }

    spdlog::logger logger{"velmora", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
    // Guards the listener and the sink, which does no locking of its own. It is recursive so that
    // a listener can itself log while Write holds the lock.
    std::recursive_mutex mutex;
    std::atomic<bool> enabled = true;
};

Output& TheOutput()
{
    // Never freed, so that destructors of statics can still log.
    static auto* output = new Output;
    return *output;
}

} // namespace

void Write(Level level, std::string_view line)
{
    // Indexed by Level, so the order must follow that enum.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    auto& output = TheOutput();
    // Switching the log off silences the listener too.
    if (!output.enabled) {
        return;
    }
    std::scoped_lock lock(output.mutex);
    output.logger.log(Levels[static_cast<int>(level)], line);
    if (output.listener) {
        output.listener(level, line);
    }
}

void SetEnabled(bool enabled)
{
    TheOutput().enabled = enabled;
}

void SetListener(std::function<void(Level, std::string_view)> listener)
{
    std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

} // namespace velmora::Log
