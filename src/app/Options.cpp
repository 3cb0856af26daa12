/*
 * Turns argv and the settings file into one `Options`. `ReadCommandLine` has `Arguments` bind its
 * members to the parser, parses, and then calls `ToOptions`, which reads the settings file and
 * lays the arguments over it. The helpers report bad input by throwing `std::runtime_error`;
 * `ReadCommandLine` turns that into a message and an exit status, so a caller looks at `options`
 * first and calls `Report` when it is absent.
 */
#include "app/Options.h"

#include "app/SettingsFile.h"
#include "platform/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace velmora {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;
constexpr int UsageError = 2;

// Reads 540x960 as width 540, up to the 'x', and height 960, which must end the text, so 540x960px
// is refused. Sides equal to either limit are allowed.
PixelSize ParseSize(const std::string& text)
{
    PixelSize size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.width).ptr;
    const bool whole = cross != end && *cross == 'x' && std::from_chars(cross + 1, end, size.height).ptr == end;
    if (!whole || std::min(size.width, size.height) < SmallestSide || std::max(size.width, size.height) > LargestSide) {
        throw std::runtime_error(fmt::format("--size: \"{}\" is not WxH with sides from {} to {}, such as 540x960",
                                             text, SmallestSide, LargestSide));
    }
    return size;
}

// `named` is empty when no file was asked for, and then a missing default file just leaves the
// default settings. A file that was named must be readable, and so must a default file that
// exists.
Settings LoadSettings(const std::string& named)
{
    Settings settings;
    const Files::Path path = named.empty() ? Device::DefaultSettingsFile() : Files::Path(named);
    if (named.empty() && !Files::Exists(path)) {
        return settings;
    }
    const auto text = Files::Read(path);
    if (!text) {
        throw std::runtime_error(fmt::format("The settings file {} cannot be read", path.string()));
    }
    try {
        ReadSettings(*text, settings);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
    return settings;
}

/// The arguments as they were typed.
struct Arguments {
    // The parser keeps references to these members, so this object must stay where it is until
    // parsing is over.
    void Declare(CLI::App& app, Program program)
    {
        // `VELMORA_VERSION` has to be a string literal, as it is joined to the one before it.
        app.set_version_flag("--version", "Velmora " VELMORA_VERSION);
        app.add_option("--data-dir", dataDir, "Where the game stores everything [$XDG_DATA_HOME/velmora]")
            ->type_name("DIR");
        app.add_option("--settings", settingsFile,
                       "Addresses, keys and unit ids, in TOML [$XDG_CONFIG_HOME/velmora/settings.toml]")
            ->type_name("FILE");
        app.add_option("--size", size, "The screen, in pixels")->type_name("WxH");
        app.add_option("--server", server, "A service host to use in place of the embedded one")->type_name("URL");
        app.add_option(
            "--device-id", deviceId,
            "The device's identifier and login secret, for tests [derived from the machine; made at random]");
        app.add_option("--scene", scene, "A test scene to open once start-up is over")->type_name("NAME");
        app.add_flag("--developer", developer, "Make the developer panel reachable");
        // To the game itself these two are unknown arguments, which end in a usage error.
        if (program == Program::Driver) {
            app.add_option("--seed", seed, "The seed of the shared random generator")->type_name("N");
            app.add_flag("--offline", offline, "Start without a network");
        }
    }

    // Call it after parsing. What it throws is reported like a parsing error.
    Options ToOptions(Program program) const
    {
        const bool driven = program == Program::Driver;
        // An empty name would quietly stand for the player's own folder, or the player's own settings.
        if (dataDir && dataDir->empty()) {
            throw std::runtime_error("--data-dir: the folder's name is empty");
        }
        if (settingsFile && settingsFile->empty()) {
            throw std::runtime_error("--settings: the file's name is empty");
        }
        // The file's settings come in here, and the lines below overwrite them; that order lets an
        // argument win.
        Options options{.device = {.dataDir = dataDir.value_or(""),
                                   .headless = driven,
                                   .virtualClock = driven,
                                   .offline = offline,
                                   .audio = !driven,
                                   .deviceId = deviceId},
                        .settings = LoadSettings(settingsFile.value_or(""))};
        if (size) {
            options.device.size = ParseSize(*size);
        }
        if (seed) {
            // Keeps the low 32 bits, so -1 seeds with 4294967295.
            options.seed = static_cast<std::uint32_t>(*seed);
        }
        // An empty address replaces the file's too, which brings back the embedded host.
        if (server) {
            options.settings.server = CheckedAddress("--server", *server);
        }
        options.settings.scene = scene;
        // The flag can only turn this on; without it the file's value stands.
        options.settings.developer |= developer;
        return options;
    }

    // Optional, to tell an argument that was left out from an empty one.
    std::optional<std::string> dataDir;
    std::optional<std::string> settingsFile;
    std::optional<std::string> size;
    std::optional<std::string> server;
    std::string deviceId;
    std::string scene;
    std::optional<std::int64_t> seed;
    bool developer = false;
    bool offline = false;
};

} // namespace

int CommandLine::Report() const
{
    fmt::print(exitStatus == 0 ? stdout : stderr, "{}\n", message);
    return exitStatus;
}

CommandLine ReadCommandLine(Program program, int argc, const char* const* argv)
{
    const bool driven = program == Program::Driver;
    CLI::App app(driven ? "Plays Velmora without a window: one command a line on standard input."
                        : "Velmora: Jigsaw Story",
                 driven ? "velmora-drive" : "velmora");
    Arguments arguments;
    arguments.Declare(app, program);
    // CLI11 throws its help and version requests as kinds of `std::runtime_error`, so they must be
    // caught before it. They keep exit status 0, which sends their message to standard output.
    try {
        app.parse(argc, argv);
        return {.options = arguments.ToOptions(program)};
    } catch (const CLI::CallForHelp&) {
        return {.message = app.help()};
    } catch (const CLI::CallForVersion& version) {
        return {.message = version.what()};
    } catch (const std::runtime_error& error) {
        return {.message = fmt::format("{}: {}\nSee --help.", app.get_name(), error.what()), .exitStatus = UsageError};
    }
}

} // namespace velmora
