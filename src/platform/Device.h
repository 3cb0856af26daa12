#pragma once

#include "platform/Window.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class AudioOutput;
class Clock;
class Preferences;
class Web;

/// The game cannot run on this device. The message is meant for the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DeviceOptions {
    /// When given, pictures go under it too. Left empty it is the user's own folder, or with `temporaryData` a new one
    /// that is removed with the device.
    std::filesystem::path dataDir;
    bool temporaryData = false;
    /// Left empty it is found beside the program.
    std::filesystem::path assetsDir;
    /// Left out, a window fits the desktop and a headless screen is 1080x1920.
    std::optional<PixelSize> size;
    /// No window, and links are only recorded.
    bool headless = false;
    /// Time passes only through `DeviceControls::AdvanceClock`.
    bool virtualClock = false;
    bool offline = false;
    bool audio = true;
    /// Stands in for both the device's identifier and its login secret, so that tests can share an account.
    std::string deviceId;

    /// Headless, silent, on a virtual clock and a temporary folder.
    static DeviceOptions ForTests()
    {
        return {.temporaryData = true, .headless = true, .virtualClock = true, .audio = false};
    }
};

enum class Haptic { Selection, Success, Warning };

/// How a headless device answers the links that it is asked to open.
enum class LinkOpening {
    /// Records them.
    Opens,
    /// Refuses each at once, as a machine without a browser does.
    Refused,
    /// Records them, and then reports each as failed, as a browser that starts and gives up does.
    FailsLater,
};

/// The hand on the device: what the driver and tests do to it, and what they see it asked for.
class DeviceControls {
public:
    virtual ~DeviceControls() = default;

    /// Queues an event as if the window had sent it.
    virtual void PushEvent(InputEvent event) = 0;
    void SetFocus(bool on) { PushEvent({.type = InputEvent::Type::Focus, .on = on}); }
    /// Going to the background also takes the focus, and coming back returns it.
    void SetBackground(bool on);
    virtual void Resize(PixelSize size) = 0;
    /// Off makes the network unreachable and fails every request, running ones too.
    virtual void SetNetwork(bool on) = 0;

    /// Lets time pass on the virtual clock.
    virtual void AdvanceClock(double seconds) = 0;
    /// Sets the device's date back; neither real seconds nor the trusted date follow.
    virtual void SetClockBack(double seconds) = 0;

    /// Recorded by a headless device only.
    virtual std::vector<std::string> OpenedLinks() const = 0;
    virtual void SetLinkOpening(LinkOpening opening) = 0;
    virtual std::vector<Haptic> PlayedHaptics() const = 0;
    virtual int NetworkSettingsOpenings() const = 0;
};

/// All that the game needs of the machine. There is one at a time.
class Device {
public:
    /// Makes the device, which is the current one while it lives. Throws `DeviceError` when there is no display or no
    /// OpenGL ES 3, or when the data folder cannot be used or another game has it.
    static std::unique_ptr<Device> Create(const DeviceOptions& options);
    /// The operating system, its version and the processor, as "Linux 6.1.0 x86_64".
    static std::string SystemDescription();
    /// Where a device made with these options finds the game's assets.
    static std::filesystem::path AssetsFolderFor(const DeviceOptions& options);
    /// Throws `std::logic_error` when there is none.
    static Device& Current();
    static bool Exists();
    /// Logs why the game cannot go on, and shows it in a message box unless the log goes to a terminal. Needs no
    /// device.
    static void ShowFatalError(std::string_view message);
    /// Where the settings are looked for when no file is named. Needs no device.
    static std::filesystem::path DefaultSettingsFile();

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    virtual Clock& GetClock() = 0;
    virtual Window& GetWindow() = 0;
    virtual Preferences& GetPreferences() = 0;
    virtual Web& GetWeb() = 0;
    virtual AudioOutput& GetAudio() = 0;
    virtual DeviceControls& Controls() = 0;
    virtual const DeviceOptions& Options() const = 0;

    virtual const std::filesystem::path& DataFolder() const = 0;
    /// Where saved pictures go; it may not exist yet.
    virtual const std::filesystem::path& PicturesFolder() const = 0;
    /// What ships with the game; read-only.
    virtual const std::filesystem::path& AssetsFolder() const = 0;

    /// Cheap enough to ask every frame, from any thread.
    virtual bool IsNetworkReachable() const = 0;
    /// With the service host on this machine, the network counts as reachable even when no interface is up.
    virtual void SetHostOnLoopback(bool onLoopback) = 0;

    virtual void SetHapticsEnabled(bool enabled) = 0;
    virtual void PlayHaptic(Haptic haptic) = 0;
    /// Opens an http or https address in the browser. False for any other address, or when there is no browser. When
    /// the browser starts but soon reports that it could not open the address, `failedLater` runs, on another thread; a
    /// browser that closes with an error much later is not heard of.
    virtual bool OpenLink(std::string_view url, std::function<void()> failedLater = {}) = 0;
    /// Opens a page that ships with the game, assets/pages/NAME, in the browser. False for a name that is not a plain
    /// file name, a page that is not there, or when there is no browser; `failedLater` as for `OpenLink`. A headless
    /// device records it as a file link.
    virtual bool OpenPage(std::string_view name, std::function<void()> failedLater = {}) = 0;
    virtual bool OpenNetworkSettings() = 0;

    /// Stays the same for this user on this machine, and tells nothing about either. It is no secret: another account
    /// on the machine can work it out.
    virtual const std::string& DeviceId() const = 0;
    /// What the player's back-end account rests on: random, made once for this user, and readable by them alone. It is
    /// kept apart from the data folder, so that a game whose folder was removed still reaches its account. With
    /// `DeviceOptions::deviceId` it is that id, and with temporary data a new one for each device. Empty when it cannot
    /// be kept safe, which the log explains. Main thread only.
    virtual const std::string& LoginSecret() = 0;
    /// The Android API level; 0 everywhere else.
    virtual int ApiLevel() const = 0;

protected:
    Device();
};

} // namespace velmora
