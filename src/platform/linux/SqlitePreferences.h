#pragma once

#include "platform/linux/PreferenceDatabase.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace velmora {

/// Preferences in memory, with a thread that stores whole frames. Frames that close while it is busy, or while the
/// disk fails, are merged and go together.
class SqlitePreferences final : public Preferences {
public:
    /// Throws `DeviceError` when the file cannot be opened: playing on without it would look like lost progress.
    explicit SqlitePreferences(const std::filesystem::path& file);
    ~SqlitePreferences() override;

    std::optional<PreferenceValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PreferenceValue value) override;
    bool HasKey(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    void DeleteKey(std::string_view key) override;
    void CommitFrame() override;
    bool Flush() override;
    std::string WriteTrouble() const override;
    std::optional<std::filesystem::path> DamagedDatabase() const override { return damagedDatabase; }

private:
    void Load(const std::filesystem::path& file);
    void LoadOrStartAfresh(const std::filesystem::path& file);
    /// Moves the database and its log out of the way, and says so. False when it cannot.
    bool SetAsideDatabase(const std::filesystem::path& file, std::string_view why);
    void WriteClosedFrames();
    void RunWriter(const std::stop_token& stop);

    std::optional<std::filesystem::path> damagedDatabase;

    /// Taken before `mutex`, and held for the length of a write.
    std::mutex databaseMutex;
    std::optional<PreferenceDatabase> database;

    mutable std::mutex mutex;
    std::condition_variable_any frameClosed;
    PreferenceDatabase::Values values;
    PreferenceDatabase::Changes openFrame;
    PreferenceDatabase::Changes closedFrames;
    std::string trouble;

    std::jthread writer;
};

} // namespace velmora
