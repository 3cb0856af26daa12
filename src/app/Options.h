#pragma once

#include "platform/Device.h"
#include "services/Settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

/// All that one run of the game is started with.
struct Options {
    DeviceOptions device;
    Settings settings;
    /// For the shared random generator; left out, every run differs.
    std::optional<std::uint32_t> seed;

    static Options ForTests() { return {.device = DeviceOptions::ForTests(), .seed = 1}; }
};

/// The driver also takes `--seed` and `--offline`, and its device is headless, silent and on a virtual clock.
enum class Program { Game, Driver };

struct CommandLine {
    /// Absent when the program is to print `message` and end with `exitStatus`: help, the version, or what is wrong.
    std::optional<Options> options;
    std::string message;
    int exitStatus = 0;

    /// Prints the message where it belongs, and gives the exit status.
    int Report() const;
};

/// Reads the arguments and the settings file; an argument wins over the file.
CommandLine ReadCommandLine(Program program, int argc, const char* const* argv);

} // namespace velmora
