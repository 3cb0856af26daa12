#pragma once

#include "engine/Maths.h"
#include "engine/assets/Json.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora {

class DriverProcess;

/// An object as the driver lists it. Positions are the driver's: pixels from the top left.
struct SeenObject {
    std::string name;
    std::string path;
    Rect rect;
    std::vector<std::string> components;
    std::string text;
    bool reachable = false;

    Vec2 Center() const { return rect.Center(); }
};

/// A SIGKILL on its way to the game.
class ScheduledKill {
public:
    using Clock = std::chrono::steady_clock;

    ScheduledKill(const DriverProcess& process, Clock::duration delay);
    ScheduledKill(const ScheduledKill&) = delete;
    ScheduledKill& operator=(const ScheduledKill&) = delete;
    /// Calls it off if it has not gone yet.
    ~ScheduledKill() { CallOff(); }

    /// When it went, or nothing if it was called off first.
    std::optional<Clock::time_point> CallOff();

private:
    std::optional<Clock::time_point> sentAt;
    std::jthread thread;
};

/// Plays the real game through velmora-drive, which runs as a child process on a temporary data folder. A command that
/// fails throws, which ends the test with the driver's reason; a fault in the game fails the test too.
class Player {
public:
    /// How the first start finds the game. `Settled`: the consent form answered and, unless the arguments give their
    /// own settings, no advert network, so that neither stands in a test's way; `Fresh`: a new install.
    enum class Install { Settled, Fresh };

    /// `arguments` are the driver's, such as {"--offline"}. The seed is 1 unless they give one.
    explicit Player(std::vector<std::string> arguments = {}, Install install = Install::Settled);
    ~Player();

    /// Any command, and its answer.
    Json Do(const std::string& command);
    /// The same, but a refusal is returned.
    Json Try(const std::string& command);

    void Wait(double seconds);
    void UntilScene(std::string_view name, double seconds = 30);
    void UntilShown(std::string_view name, double seconds = 30);
    /// Until the home screen, with the story's opening marked as seen so that it does not come first, and then lets the
    /// screen settle for `settle` seconds.
    void UntilHome(double settle = 1);
    void Tap(std::string_view name);
    void Tap(Vec2 position);
    void Down(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Up(int finger = 0);
    /// Presses, slides, rests a moment so that nothing is flung, and releases.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Type(std::string_view words);
    void Key(std::string_view name);
    void Shot(const std::filesystem::path& file);

    std::string Scene();
    /// What is shown, back to front.
    std::vector<SeenObject> Tree(std::string_view under = {});
    /// The frontmost shown object with that name or end of path.
    std::optional<SeenObject> TryFind(std::string_view name);
    SeenObject Find(std::string_view name);
    bool Sees(std::string_view name) { return TryFind(name).has_value(); }
    /// The text of that object, or the first one below it.
    std::string TextOf(std::string_view name);
    /// Whether any shown text contains `words`.
    bool SeesText(std::string_view words);

    /// Null when absent.
    Json Pref(std::string_view key);
    void Set(std::string_view key, const Json& value);

    /// Ends the game as closing the window does.
    void Quit();
    /// Ends it with SIGKILL. The latest frames may not have reached the disk, unless `Do("flush")` came first.
    void Kill();
    /// Sends SIGKILL from another thread once `delay` has passed, whatever the game is doing by then; the command under
    /// way then fails. The game must not be restarted or quit while it is scheduled.
    std::unique_ptr<ScheduledKill> KillAfter(std::chrono::steady_clock::duration delay);
    /// Makes every file that the game writes refuse to grow, as a full disk would, or lifts that.
    void FillDisk(bool full);
    /// Forgets a game that a `ScheduledKill` has ended, checking nothing.
    void Killed();
    /// Starts it again on the same data folder, after `Quit` if it still runs.
    void Restart();
    void Restart(std::vector<std::string> newArguments);

    const std::filesystem::path& DataFolder() const { return dataFolder; }
    /// What the driver takes for the user's state folder, which holds the login secret in velmora/.
    std::filesystem::path StateFolder() const { return folder / "state"; }
    /// What the game has logged in all its runs. A failed test prints the end of it.
    std::string LogText() const;

private:
    void Launch();
    void CheckFaults();

    std::vector<std::string> arguments;
    Install install;
    bool launched = false;
    std::filesystem::path folder;
    std::filesystem::path dataFolder;
    std::unique_ptr<DriverProcess> process;
};

} // namespace velmora
