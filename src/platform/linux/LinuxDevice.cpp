#include "platform/Device.h"
#include "platform/Digest.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/linux/CurlWeb.h"
#include "platform/linux/Desktop.h"
#include "platform/linux/DriverWarmUp.h"
#include "platform/linux/LinuxClock.h"
#include "platform/linux/LockedDataFolder.h"
#include "platform/linux/LoginSecret.h"
#include "platform/linux/QuitSignals.h"
#include "platform/linux/SdlAudio.h"
#include "platform/linux/SdlWindow.h"
#include "platform/linux/SqlitePreferences.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr double InterfaceCheckInterval = 1;
/// Blocks from this size up are mapped apart from the allocator's heaps.
constexpr int LargeBlockBytes = 1 << 20;
constexpr int SharedHeaps = 2;

class LinuxDevice final : public Device, private DeviceControls {
public:
    explicit LinuxDevice(const DeviceOptions& options);

    Clock& GetClock() override { return clock; }
    Window& GetWindow() override { return window; }
    Preferences& GetPreferences() override { return preferences; }
    Web& GetWeb() override { return web; }
    AudioOutput& GetAudio() override { return audio; }
    DeviceControls& Controls() override { return *this; }
    const DeviceOptions& Options() const override { return options; }
    const fs::path& DataFolder() const override { return dataFolder.Path(); }
    const fs::path& PicturesFolder() const override { return picturesFolder; }
    const fs::path& AssetsFolder() const override { return assetsFolder; }
    bool IsNetworkReachable() const override;
    void SetHostOnLoopback(bool onLoopback) override { hostOnLoopback = onLoopback; }
    void SetHapticsEnabled(bool enabled) override { hapticsEnabled = enabled; }
    void PlayHaptic(Haptic haptic) override;
    bool OpenLink(std::string_view url, std::function<void()> failedLater) override;
    bool OpenPage(std::string_view name, std::function<void()> failedLater) override;
    bool OpenNetworkSettings() override;
    const std::string& DeviceId() const override { return deviceId; }
    const std::string& LoginSecret() override;
    int ApiLevel() const override { return 0; }

private:
    void PushEvent(InputEvent event) override { window.Push(std::move(event)); }
    void Resize(PixelSize size) override { window.Resize(size); }
    void SetNetwork(bool on) override { web.SetOnline(on); }
    void AdvanceClock(double seconds) override { clock.Advance(seconds); }
    void SetClockBack(double seconds) override { clock.SetBack(seconds); }
    std::vector<std::string> OpenedLinks() const override { return openedLinks; }
    void SetLinkOpening(LinkOpening opening) override { linkOpening = opening; }
    std::vector<Haptic> PlayedHaptics() const override { return playedHaptics; }
    int NetworkSettingsOpenings() const override { return networkSettingsOpenings; }

    const DeviceOptions options;
    /// Only until the window's context is up.
    std::unique_ptr<DriverWarmUp> driverWarmUp;
    LockedDataFolder dataFolder;
    const fs::path picturesFolder;
    const fs::path assetsFolder;
    const std::string deviceId;
    /// Read or made when first asked for.
    std::optional<std::string> loginSecret;
    SqlitePreferences preferences;
    LinuxClock clock;
    SdlWindow window;
    SdlAudio audio;
    CurlWeb web;
    std::optional<QuitSignals> quitSignals;

    std::atomic<bool> hostOnLoopback = true;
    mutable std::atomic<bool> hasInterface = true;
    mutable std::atomic<double> nextInterfaceCheck = 0;
    bool hapticsEnabled = true;
    bool Open(std::string link, std::function<void()> failedLater);

    std::vector<std::string> openedLinks;
    LinkOpening linkOpening = LinkOpening::Opens;
    std::vector<Haptic> playedHaptics;
    int networkSettingsOpenings = 0;
    /// Last, so that it stops watching the programs it started before the rest of the device goes.
    Desktop::Launcher launcher;
};

LinuxDevice::LinuxDevice(const DeviceOptions& options)
    : options(options), driverWarmUp(options.headless ? nullptr : std::make_unique<DriverWarmUp>()),
      dataFolder(options),
      picturesFolder(options.dataDir.empty() && !options.temporaryData ? Desktop::PicturesFolder()
                                                                       : dataFolder.Path() / "Pictures"),
      assetsFolder(AssetsFolderFor(options)),
      deviceId(options.deviceId.empty() ? Desktop::DeviceId() : options.deviceId),
      preferences(dataFolder.Path() / "preferences.db"), clock(options.virtualClock, preferences),
      window(options, assetsFolder / "icon.png"), audio(options.audio)
{
    driverWarmUp.reset();
    web.SetOnline(!options.offline);
    // With nothing to keep, a signal may as well end the process at once.
    if (!options.temporaryData) {
        quitSignals.emplace([this] { window.Push({.type = InputEvent::Type::Quit}); });
    }
}

const std::string& LinuxDevice::LoginSecret()
{
    if (!loginSecret) {
        if (!options.deviceId.empty()) {
            loginSecret = options.deviceId;
        } else if (options.temporaryData) {
            loginSecret = Digest::RandomToken();
        } else {
            loginSecret = velmora::LoginSecret::ReadOrCreate(Desktop::StateFolder()).value_or("");
        }
    }
    return *loginSecret;
}

bool LinuxDevice::IsNetworkReachable() const
{
    if (!hostOnLoopback && clock.Seconds() >= nextInterfaceCheck) {
        nextInterfaceCheck = clock.Seconds() + InterfaceCheckInterval;
        hasInterface = Desktop::HasNetworkInterface();
    }
    return web.IsOnline() && (hostOnLoopback || hasInterface);
}

void LinuxDevice::PlayHaptic(Haptic haptic)
{
    // A desktop has nothing to shake.
    if (hapticsEnabled && options.headless) {
        playedHaptics.push_back(haptic);
    }
}

bool LinuxDevice::Open(std::string link, std::function<void()> failedLater)
{
    if (!options.headless) {
        return launcher.Launch({"xdg-open", std::move(link)}, std::move(failedLater));
    }
    if (linkOpening == LinkOpening::Refused) {
        return false;
    }
    openedLinks.push_back(std::move(link));
    // A program that fails stands in for the browser, so that the failure comes the way a real one does.
    return linkOpening == LinkOpening::Opens || launcher.Launch({"false"}, std::move(failedLater));
}

bool LinuxDevice::OpenLink(std::string_view url, std::function<void()> failedLater)
{
    if (!IsWebAddress(url)) {
        Log::Warning("A link was not opened, as it is not a web address");
        return false;
    }
    return Open(std::string(url), std::move(failedLater));
}

bool LinuxDevice::OpenPage(std::string_view name, std::function<void()> failedLater)
{
    const fs::path page = assetsFolder / "pages" / name;
    if (!Files::IsSafeName(name) || !fs::is_regular_file(page)) {
        Log::Warning("There is no page {} to open", name);
        return false;
    }
    return Open("file://" + fs::absolute(page).lexically_normal().string(), std::move(failedLater));
}

bool LinuxDevice::OpenNetworkSettings()
{
    if (options.headless) {
        ++networkSettingsOpenings;
        return true;
    }
    return Desktop::OpenNetworkSettings(launcher);
}

} // namespace

std::unique_ptr<Device> Device::Create(const DeviceOptions& options)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A peer that hangs up, or a file that grows past its limit, is a failed write and not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Pictures and masks of many megabytes are made and freed on worker threads. With its sliding threshold the
    // allocator would soon keep such blocks in each thread's own heap, and hold on to them once freed, so that the
    // game grew by tens of megabytes with every jigsaw opened. Mapped apart, they go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    // The game runs some seventy threads, and the allocator would give each busy one a heap of its own that keeps its
    // highest mark for good: the process grew by a quarter over a couple of hundred scene changes with under one per
    // cent more in use. Two heaps keep it flat, and the parallel jobs are hardly slower for sharing them.
    mallopt(M_ARENA_MAX, SharedHeaps);
    return std::make_unique<LinuxDevice>(options);
}

std::string Device::SystemDescription()
{
    utsname system{};
    if (uname(&system) != 0) {
        return "Linux";
    }
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::filesystem::path Device::AssetsFolderFor(const DeviceOptions& options)
{
    return options.assetsDir.empty() ? Desktop::AssetsFolder() : options.assetsDir;
}

void Device::ShowFatalError(std::string_view message)
{
    Log::SetEnabled(true);
    Log::Error("{}", message);
    // Whoever started the game from a terminal has been told there. A player who started it from the desktop sees no
    // log, and learns why the game went only from the box.
    if (!Desktop::IsErrorOutputInTerminal()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", std::string(message).c_str(), nullptr);
    }
}

fs::path Device::DefaultSettingsFile()
{
    return Desktop::ConfigFolder() / "settings.toml";
}

} // namespace velmora
