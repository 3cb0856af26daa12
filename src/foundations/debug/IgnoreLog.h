#pragma once

#include <string_view>

namespace velmora {

/// A log that keeps nothing, for code that must be handed one and whose words nobody wants.
struct IgnoreLog {
    static void Log(std::string_view /*dummy*/) {}
    static void LogError(std::string_view /*dummy*/) {}
};

} // namespace velmora
