#include "platform/linux/Desktop.h"

#include "platform/BackgroundWork.h"
#include "platform/Digest.h"
#include "platform/Files.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <thread>

namespace velmora::Desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t DeviceIdLength = 32;

fs::path Home()
{
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

fs::path BaseFolder(const char* variable, const char* belowHome)
{
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : Home() / belowHome;
}

fs::path ConfigHome()
{
    return BaseFolder("XDG_CONFIG_HOME", ".config");
}

fs::path UsersPictures()
{
    constexpr std::string_view Start = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view InHome = "$HOME/";
    std::istringstream lines(Files::Read(ConfigHome() / "user-dirs.dirs").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(Start) && line.ends_with('"')) {
            const auto value = line.substr(Start.size(), line.size() - Start.size() - 1);
            return Home() / (value.starts_with(InHome) ? value.substr(InHome.size()) : value);
        }
    }
    return BaseFolder("XDG_PICTURES_DIR", "Pictures");
}

std::string MachineId()
{
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (auto id = Files::Read(file).value_or(""); !id.empty()) {
            return id;
        }
    }
    utsname system{};
    uname(&system);
    return system.nodename;
}

} // namespace

fs::path DataFolder()
{
    return BaseFolder("XDG_DATA_HOME", ".local/share") / "velmora";
}

fs::path ConfigFolder()
{
    return ConfigHome() / "velmora";
}

fs::path PicturesFolder()
{
    return UsersPictures() / "Velmora";
}

fs::path AssetsFolder()
{
    std::error_code error;
    const auto programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    // Not in share/velmora, which under the prefix ~/.local would be the player's data folder.
    const auto installed = programs.parent_path() / "share/games/velmora/assets";
    const bool isInstalled = !fs::is_directory(programs / "assets", error) && fs::is_directory(installed, error);
    return isInstalled ? installed : programs / "assets";
}

std::string DeviceId()
{
    // The machine's id is confidential. Used as the key, it cannot be worked out from what leaves the machine.
    return Digest::HmacSha256(MachineId(), fmt::format("velmora device of user {}", getuid()))
        .substr(0, DeviceIdLength);
}

bool HasNetworkInterface()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true; // Unknown, so let the requests find out.
    }
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) &&
                (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

bool IsErrorOutputRead()
{
    struct stat output{};
    return isatty(STDERR_FILENO) ||
           (fstat(STDERR_FILENO, &output) == 0 && (S_ISFIFO(output.st_mode) || S_ISREG(output.st_mode)));
}

bool Launch(std::vector<std::string> command, std::function<void()> onFailed)
{
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // In a session of its own, a Ctrl-C meant for the game does not close the player's browser.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments.front(), nullptr, &attributes, arguments.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (started) {
        // Held while the program runs, so that a game on a virtual clock hears of a failure before its next frame.
        std::thread([child, onFailed = std::move(onFailed), work = BackgroundWork()] {
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!succeeded && onFailed) {
                onFailed();
            }
        }).detach();
    }
    return started;
}

bool OpenNetworkSettings()
{
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    const bool onGnome = desktop && std::string_view(desktop).find("GNOME") != std::string_view::npos;
    return (onGnome && Launch({"gnome-control-center", "wifi"})) ||
           Launch({"systemsettings", "kcm_networkmanagement"}) || Launch({"nm-connection-editor"});
}

} // namespace velmora::Desktop
