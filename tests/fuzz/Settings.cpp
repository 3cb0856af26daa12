#include "app/Options.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

/// The settings file as a player or an operator may leave it. Whatever is wrong with it is told, and never with a
/// value, since values may be secrets.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using namespace velmora;
    static const auto file =
        std::filesystem::temp_directory_path() / ("velmora-fuzzed-settings-" + std::to_string(getpid()) + ".toml");
    constexpr std::string_view Secret = "kept-from-view";
    const std::string_view text(bytes, size);
    std::ofstream(file, std::ios::binary) << "build.key_store_password = \"" << Secret << "\"\n" << text;
    const char* arguments[] = {"velmora", "--settings", file.c_str()};
    const auto read = ReadCommandLine(Program::Game, 3, arguments);
    std::filesystem::remove(file);
    if (read.options.has_value() == (read.exitStatus != 0) ||
        (!read.options && text.find(Secret) == std::string_view::npos &&
         read.message.find(Secret) != std::string::npos)) {
        __builtin_trap();
    }
    return 0;
}
