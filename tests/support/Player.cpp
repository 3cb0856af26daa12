/*
 * Drives the game by text commands to a child process and turns its JSON answers into values or
 * exceptions. Input and query methods format a command and pass it to Do, which throws unless the
 * answer's "ok" is true; Try, beneath it, returns a refusal instead. Launch starts the process,
 * while Quit, Kill and Killed drop it, after which commands throw until Restart. The temporary
 * folder with the data, settings, state and log is shared by all runs of one Player and is removed
 * in the destructor.
 */
#include "support/Player.h"

#include "drive/Survey.h"
#include "drive/Words.h"
#include "platform/Files.h"
#include "support/DriverProcess.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstdlib>

namespace velmora {
namespace {

constexpr std::size_t LogTailLength = 4000;

std::filesystem::path MakeFolder()
{
    // mkdtemp replaces the six X's in place, so it needs a writable string, and `path` then holds
    // the real name of a new folder of this Player's own.
    std::string path = std::filesystem::temp_directory_path() / "velmora-player-XXXXXX";
    if (!mkdtemp(path.data())) {
        throw std::runtime_error("cannot make " + path);
    }
    return path;
}

SeenObject ReadObject(const Json& entry)
{
    const auto& rect = entry["rect"].Items();
    SeenObject object{.name = entry["name"].AsString(),
                      .path = entry["path"].AsString(),
                      .rect = {rect.at(0).AsFloat(), rect.at(1).AsFloat(), rect.at(2).AsFloat(), rect.at(3).AsFloat()},
                      .text = entry["text"].AsString(),
                      .reachable = entry["reachable"].AsBool()};
    for (const auto& component : entry["components"].Items()) {
        object.components.push_back(component.AsString());
    }
    return object;
}

} // namespace

// The deadline is worked out in the capture, so the time the thread takes to start does not add to
// the delay. The thread holds `process` by reference, so that object must live until the signal
// has gone or CallOff has returned. `sentAt` is declared before `thread`, so it exists before the
// thread can write it.
ScheduledKill::ScheduledKill(const DriverProcess& process, Clock::duration delay)
    : thread([this, &process, until = Clock::now() + delay](const std::stop_token& stop) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          // The condition is constantly false, so a chance wake-up goes back to waiting; only the
          // deadline or a stop request ends it.
          std::condition_variable_any().wait_until(lock, stop, until, [] { return false; });
          if (!stop.stop_requested()) {
              sentAt = Clock::now();
              process.Signal(SIGKILL);
          }
      })
{}

std::optional<ScheduledKill::Clock::time_point> ScheduledKill::CallOff()
{
    // A stop that comes after the thread's own check no longer holds the signal back, so `sentAt`
    // is read only after the join, when it is final. A second call, such as the destructor's,
    // finds nothing to join and returns the same answer.
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    return sentAt;
}

Player::Player(std::vector<std::string> arguments, Install install)
    : arguments(std::move(arguments)), install(install), folder(MakeFolder()), dataFolder(folder / "data")
{
    Launch();
}

Player::~Player()
{
    // Quit throws if the game no longer answers, and an exception must not leave a destructor. It
    // becomes a test failure here, before the check below, so that it prints the log too.
    try {
        Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // A test that is being unwound by an exception, such as one from Do, may not be recorded as
    // failed yet, hence the second condition.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        const std::string log = LogText();
        // A log of 10000 characters is printed from 6000 on; one of 1500 is printed from 0, since
        // the subtraction cannot go below zero.
        fmt::print(stderr, "The end of the game's log:\n{}\n",
                   log.substr(log.size() - std::min(log.size(), LogTailLength)));
    }
    // The process is still set if Quit threw, and it has to go before the folder it works in.
    process.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

Json Player::Try(const std::string& command)
{
    if (!process) {
        throw std::runtime_error("the game is not running: " + command);
    }
    // An answer that does not parse becomes an empty Json, which Do then reports as not being
    // JSON.
    return Json::Parse(process->Ask(command)).value_or(Json());
}

Json Player::Do(const std::string& command)
{
    Json answer = Try(command);
    if (!answer["ok"].AsBool()) {
        throw std::runtime_error(command + ": " + answer["error"].AsString("the answer is not JSON"));
    }
    return answer;
}

void Player::Wait(double seconds)
{
    Do(fmt::format("wait {}", seconds));
}

void Player::UntilScene(std::string_view name, double seconds)
{
    Do(fmt::format("until scene {} {}", Words::Quoted(name), seconds));
}

void Player::UntilShown(std::string_view name, double seconds)
{
    Do(fmt::format("until shown {} {}", Words::Quoted(name), seconds));
}

void Player::UntilHome(double settle)
{
    Set("First_story", Json(1));
    UntilScene("HomeScene");
    if (settle > 0) {
        Wait(settle);
    }
}

void Player::Tap(std::string_view name)
{
    Do("tap " + Words::Quoted(name));
}

void Player::Tap(Vec2 position)
{
    Do(fmt::format("tap {} {}", position.x, position.y));
}

void Player::Down(Vec2 position, int finger)
{
    Do(fmt::format("down {} {} {}", position.x, position.y, finger));
}

void Player::Move(Vec2 position, int finger)
{
    Do(fmt::format("move {} {} {}", position.x, position.y, finger));
}

void Player::Up(int finger)
{
    Do(fmt::format("up {}", finger));
}

void Player::Drag(Vec2 from, Vec2 to, double seconds)
{
    Do(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
}

void Player::Type(std::string_view words)
{
    Do("text " + Words::Quoted(words));
}

void Player::Key(std::string_view name)
{
    Do(fmt::format("key {}", name));
}

void Player::Shot(const std::filesystem::path& file)
{
    Do("shot " + Words::Quoted(file.string()));
}

std::string Player::Scene()
{
    return Do("tree")["scene"].AsString();
}

std::vector<SeenObject> Player::Tree(std::string_view under)
{
    const Json answer = Do("tree " + Words::Quoted(under));
    std::vector<SeenObject> objects;
    std::ranges::transform(answer["objects"].Items(), std::back_inserter(objects), ReadObject);
    return objects;
}

std::optional<SeenObject> Player::TryFind(std::string_view name)
{
    std::optional<SeenObject> frontmost;
    // The list runs from back to front, so the last match overwrites the others. It can also hold
    // objects below the named one, which the test of the path leaves out.
    for (auto& object : Tree(name)) {
        if (PathEndsWith(object.path, name)) {
            frontmost = std::move(object);
        }
    }
    return frontmost;
}

SeenObject Player::Find(std::string_view name)
{
    auto found = TryFind(name);
    if (!found) {
        throw std::runtime_error(fmt::format("no \"{}\" is shown", name));
    }
    return std::move(*found);
}

std::string Player::TextOf(std::string_view name)
{
    // The full path from Find keeps this to the frontmost match where several objects share a
    // name. The result is empty if no text is found, but an object that is not shown throws.
    for (const auto& object : Tree(Find(name).path)) {
        if (!object.text.empty()) {
            return object.text;
        }
    }
    return {};
}

bool Player::SeesText(std::string_view words)
{
    return std::ranges::any_of(Tree(),
                               [words](const auto& object) { return object.text.find(words) != std::string::npos; });
}

Json Player::Pref(std::string_view key)
{
    return Do("pref " + Words::Quoted(key))["value"];
}

void Player::Set(std::string_view key, const Json& value)
{
    Do(fmt::format("set {} {}", Words::Quoted(key), value.Dump()));
}

// The faults are asked for first, while the game can still answer. Both expectations only record a
// failure, so a wrong count or exit code does not keep the process from being dropped. Without a
// process this does nothing, which lets the destructor follow an earlier Quit or Kill.
void Player::Quit()
{
    if (process) {
        CheckFaults();
        Do("quit");
        EXPECT_EQ(process->WaitForExit(), 0);
        process.reset();
    }
}

void Player::Kill()
{
    // This is a command, so Kill throws when no game is running.
    CheckFaults();
    process.reset();
}

std::unique_ptr<ScheduledKill> Player::KillAfter(std::chrono::steady_clock::duration delay)
{
    if (!process) {
        throw std::runtime_error("the game is not running");
    }
    // The result refers to `*process`, so its thread must have finished before `process` is reset.
    return std::make_unique<ScheduledKill>(*process, delay);
}

void Player::FillDisk(bool full)
{
    if (!process) {
        throw std::runtime_error("the game is not running");
    }
    // A limit of 0 bytes stops all growth, and no value lifts the limit.
    process->LimitFileSize(full ? std::optional<std::uintmax_t>(0) : std::nullopt);
}

void Player::Killed()
{
    process.reset();
}

void Player::Restart()
{
    Quit();
    Launch();
}

void Player::Restart(std::vector<std::string> newArguments)
{
    // Only Launch reads the arguments, so the running game still quits as usual before the new
    // ones count.
    arguments = std::move(newArguments);
    Restart();
}

std::string Player::LogText() const
{
    if (process) {
        process->CopyLog();
    }
    return Files::Read(folder / "log").value_or("");
}

void Player::Launch()
{
    // The defaults go into a copy, so `arguments` stays as the test gave it and each launch works
    // them out afresh.
    auto all = arguments;
    const auto addDefault = [&all](const char* option, std::string value) {
        // An option is recognised only as a word of its own: {"--seed", "7"} keeps the 7, and
        // without "--seed" the pair "--seed", "1" is added at the end.
        if (std::ranges::find(all, option) == all.end()) {
            all.insert(all.end(), {option, std::move(value)});
        }
    };
    // The developer's own settings play no part. A settled install has no adverts, which would stand in the way.
    const auto settings = folder / "settings.toml";
    if (const auto written = Files::Write(settings, install == Install::Settled ? "adverts.network = \"none\"\n" : "");
        !written) {
        throw std::runtime_error(written.error);
    }
    addDefault("--settings", settings);
    addDefault("--data-dir", dataFolder);
    addDefault("--seed", "1");
    // The login secret stays beside the data folder, as it stays in the player's home when the data folder goes.
    process = std::make_unique<DriverProcess>(std::move(all), folder / "log",
                                              std::vector<std::string>{"XDG_STATE_HOME=" + StateFolder().string()});
    // std::exchange yields false on the first launch only, so a restart keeps whatever the data
    // folder holds by then. It has to follow the creation of `process`, because Set sends a
    // command.
    if (!std::exchange(launched, true) && install == Install::Settled) {
        Set("is_choose_cmp", Json(1));
    }
}

void Player::CheckFaults()
{
    EXPECT_EQ(Do("stats")["faults"].AsInt(), 0) << "an exception left a hook, a routine or a callback";
}

} // namespace velmora
