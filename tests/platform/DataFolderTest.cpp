#include "TemporaryFolder.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/linux/LockedDataFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <functional>
#include <mutex>

// What a player, another program or a damaged disk may leave in place of the files that the game keeps its own in:
// the game sets aside what stands in the way and starts, and where it cannot, it says why and starts nothing.

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// Everything logged while it lives.
class LogRecorder {
public:
    LogRecorder()
    {
        Log::SetListener([this](Log::Level, std::string_view line) {
            const std::scoped_lock lock(mutex);
            text.append(line).append("\n");
        });
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() { Log::SetListener({}); }

    std::string Text() const
    {
        const std::scoped_lock lock(mutex);
        return text;
    }

private:
    mutable std::mutex mutex;
    std::string text;
};

/// Makes a file that nobody may change, rename or remove, not even its owner, until this goes. False where the file
/// system or the rights of the test do not allow it.
class Immutable {
public:
    explicit Immutable(fs::path file) : file(std::move(file)) { made = SetFlag(true); }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable()
    {
        if (made) {
            SetFlag(false);
        }
    }

    explicit operator bool() const { return made; }

private:
    bool SetFlag(bool on) const
    {
        const int opened = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        bool done = opened >= 0 && ioctl(opened, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(opened, FS_IOC_SETFLAGS, &flags) == 0;
        if (opened >= 0) {
            close(opened);
        }
        return done;
    }

    fs::path file;
    bool made = false;
};

void Folder(const fs::path& path)
{
    fs::create_directories(path / "inside");
}

/// A link to where nothing is, beside the data folder.
void LinkOutside(const fs::path& path)
{
    fs::create_symlink(path.parent_path().native() + "-outside", path);
}

TEST(DataFolder, WhatStandsInPlaceOfTheProgressOrTheLockIsSetAsideAndTheGameStarts)
{
    const struct {
        const char* file;
        void (*make)(const fs::path&);
        /// The player's progress, which the game tells the player it could not read.
        bool progress;
    } cases[] = {
        {"preferences.db", Folder, true},
        {"preferences.db", LinkOutside, true},
        {"lock", Folder, false},
        {"lock", LinkOutside, false},
    };
    for (const auto& [file, make, progress] : cases) {
        const TemporaryFolder folder;
        const auto path = folder.path / file;
        make(path);
        const auto kind = fs::symlink_status(path).type();
        SCOPED_TRACE(fmt::format("{} as {}", file, kind == fs::file_type::symlink ? "a link" : "a folder"));
        const auto noted = Files::Unreadable().size();
        const LogRecorder log;

        std::unique_ptr<Device> device;
        try {
            device = Device::Create(folder.DeviceHere());
        } catch (const DeviceError& error) {
            ADD_FAILURE() << "the game does not start: " << error.what();
            continue;
        }
        device->GetPreferences().SetInt("level", 9);
        device->GetPreferences().CommitFrame();
        device.reset();

        const auto aside = path.native() + ".damaged";
        EXPECT_EQ(fs::symlink_status(aside).type(), kind) << "it is not kept aside as it was found";
        EXPECT_TRUE(Files::Exists(path)) << "nothing took its place";
        EXPECT_FALSE(fs::exists(folder.path.native() + "-outside")) << "a file was made outside the data folder";
        EXPECT_NE(log.Text().find(aside), std::string::npos) << log.Text();
        EXPECT_EQ(Files::Unreadable().size() > noted, progress);
        device = Device::Create(folder.DeviceHere());
        EXPECT_EQ(device->GetPreferences().GetInt("level"), 9) << "the new store does not keep the progress";
    }
}

TEST(DataFolder, ALockThatMayNotBeChangedStillHoldsTheFolder)
{
    const TemporaryFolder folder;
    Device::Create(folder.DeviceHere()).reset();
    const Immutable locked(folder.path / "lock");
    if (!locked) {
        GTEST_SKIP() << "this file system, or the rights of the test, cannot make a file that may not be changed";
    }
    const auto device = Device::Create(folder.DeviceHere());
    EXPECT_THROW(LockedDataFolder{folder.DeviceHere()}, DeviceError) << "a second game is let in";
}

TEST(DataFolder, ProgressThatMayNotBeChangedStopsTheStartAndSaysWhy)
{
    const TemporaryFolder folder;
    {
        const auto device = Device::Create(folder.DeviceHere());
        device->GetPreferences().SetInt("level", 9);
        device->GetPreferences().Flush();
    }
    const auto file = folder.path / "preferences.db";
    const auto stored = Files::Read(file);
    const Immutable fixed(file);
    if (!fixed) {
        GTEST_SKIP() << "this file system, or the rights of the test, cannot make a file that may not be changed";
    }
    try {
        Device::Create(folder.DeviceHere());
        ADD_FAILURE() << "the game starts on progress that it cannot save";
    } catch (const DeviceError& error) {
        EXPECT_NE(std::string_view(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(Files::Read(file), stored);
    EXPECT_FALSE(fs::exists(file.native() + ".damaged")) << "something was set aside";
}

} // namespace
} // namespace velmora
