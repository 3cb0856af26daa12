/*
 * Answers what the game asks about a Linux desktop and starts other programs on it. The folder
 * functions build on environment variables and fall back to paths below the home folder. Launcher
 * starts a program without waiting for it, and its watcher thread then polls the children to reap
 * them and to report early failures. The mutex guards the `watched` list, which Launch fills and
 * Watch empties.
 */
#include "platform/linux/Desktop.h"

#include "platform/BackgroundWork.h"
#include "platform/Digest.h"
#include "platform/Files.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <spawn.h>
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

// An empty HOME counts as unset; the user database comes next, and the working folder last.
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
    // A relative value is ignored, as the XDG rules ask: XDG_DATA_HOME=data still gives
    // .local/share below the home folder.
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
            // Cuts off the prefix and the closing quote: XDG_PICTURES_DIR="$HOME/Images" leaves
            // $HOME/Images, which ends up as Images below Home().
            const auto value = line.substr(Start.size(), line.size() - Start.size() - 1);
            // Joining an absolute path replaces the left side, so a value such as /media/pictures
            // is returned unchanged.
            return Home() / (value.starts_with(InHome) ? value.substr(InHome.size()) : value);
        }
    }
    return BaseFolder("XDG_PICTURES_DIR", "Pictures");
}

// The text is used as it was read, so trimming it could change what DeviceId returns. The host
// name stands in when neither file gives anything, and renaming the machine then changes the id.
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

fs::path StateFolder()
{
    return BaseFolder("XDG_STATE_HOME", ".local/state") / "velmora";
}

fs::path PicturesFolder()
{
    return UsersPictures() / "Velmora";
}

fs::path AssetsFolder()
{
    std::error_code error;
    // A failed read gives an empty path, which makes the folders below relative to the working
    // folder.
    const auto programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    // Not in share/velmora, which under the prefix ~/.local would be the player's data folder.
    const auto installed = programs.parent_path() / "share/games/velmora/assets";
    // A folder beside the program wins over the installed one, and is also the answer when neither
    // exists. For a program in /usr/bin the installed one is /usr/share/games/velmora/assets.
    const bool isInstalled = !fs::is_directory(programs / "assets", error) && fs::is_directory(installed, error);
    return isInstalled ? installed : programs / "assets";
}

// The user's number is part of the message, so that users of one machine get different ids.
// Changing the text or the length would change the ids of existing players.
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
        // An interface may have no address at all, and one with just a link-level address does not
        // count.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // The mask must leave IFF_RUNNING alone: the interface is running and is not the loopback.
        found = (family == AF_INET || family == AF_INET6) &&
                (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

bool IsErrorOutputInTerminal()
{
    return isatty(STDERR_FILENO) != 0;
}

Launcher::~Launcher()
{
    // This ends the watching and sends no signal to the children, which may run on.
    watcher.request_stop();
    wake.notify_all();
}

bool Launcher::Launch(std::vector<std::string> command, std::function<void()> onFailed)
{
    // One entry more than there are words: the last stays null, which ends the argument list.
    // `command` must hold at least the program's name.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // In a session of its own, a Ctrl-C meant for the game does not close the player's browser.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // The name is looked up in PATH. When the start fails, `onFailed` is neither kept nor called,
    // and the returned false is the whole report.
    const bool started = posix_spawnp(&child, arguments.front(), nullptr, &attributes, arguments.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (!started) {
        return false;
    }
    const std::scoped_lock lock(mutex);
    watched.push_back(Watched{.child = child,
                              .reportUntil = std::chrono::steady_clock::now() + reportWindow,
                              .onFailed = std::move(onFailed)});
    if (!watcher.joinable()) {
        watcher = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }
    wake.notify_all();
    return true;
}

void Launcher::Watch(const std::stop_token& stop)
{
    // Often while a report may come, so that it comes soon; seldom after, when only the reaping is left.
    constexpr std::chrono::milliseconds Reporting{10};
    constexpr std::chrono::milliseconds Reaping{250};
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        const auto now = std::chrono::steady_clock::now();
        std::list<Watched> failed;
        bool reporting = false;
        for (auto each = watched.begin(); each != watched.end();) {
            int status = 0;
            // WNOHANG gives 0 while the child still runs. ECHILD means there is no such child left
            // to wait for, so its outcome is unknown and counts as a failure.
            const pid_t ended = waitpid(each->child, &status, WNOHANG);
            if (ended == each->child || (ended < 0 && errno == ECHILD)) {
                const bool succeeded = ended == each->child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
                // Taken before the entry is moved to `failed` or erased, as either would break the
                // walk through the list.
                const auto next = std::next(each);
                if (!succeeded && each->onFailed && now <= each->reportUntil) {
                    failed.splice(failed.end(), watched, each);
                } else {
                    watched.erase(each);
                }
                each = next;
                continue;
            }
            if (now > each->reportUntil) {
                // The time for a report is over: a later exit is just reaped, so the callback and
                // its captures can go now.
                each->onFailed = nullptr;
                each->work.reset();
            }
            reporting = reporting || each->work.has_value();
            ++each;
        }
        if (!failed.empty()) {
            // The callbacks run unlocked, so they may call Launch. They are destroyed before the
            // lock is taken again, and a new pass begins, as the list may have changed meanwhile.
            lock.unlock();
            for (auto& each : failed) {
                each.onFailed();
            }
            failed.clear();
            lock.lock();
            continue;
        }
        if (watched.empty()) {
            wake.wait(lock, stop, [this] { return !watched.empty(); });
        } else {
            // The predicate is always false, so the sleep lasts the whole interval unless a stop
            // is requested; a Launch does not shorten it.
            wake.wait_for(lock, stop, reporting ? Reporting : Reaping, [] { return false; });
        }
    }
}

bool OpenNetworkSettings(Launcher& launcher)
{
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    // The variable may list several names with colons between them, so it is searched and not
    // compared.
    const bool onGnome = desktop && std::string_view(desktop).find("GNOME") != std::string_view::npos;
    // Goes on to the next program only when one cannot be started. True means that a program
    // started, not that it showed the settings.
    return (onGnome && launcher.Launch({"gnome-control-center", "wifi"})) ||
           launcher.Launch({"systemsettings", "kcm_networkmanagement"}) || launcher.Launch({"nm-connection-editor"});
}

} // namespace velmora::Desktop
