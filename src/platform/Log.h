#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log, written to standard error. Any thread may call it.
namespace velmora::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
void SetEnabled(bool enabled);
/// Hands every later line to `listener` as well; an empty one stops that.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace velmora::Log
