#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

using PreferenceValue = std::variant<int, float, std::string>;

/// The key-value store that holds the player's progress. It lives in memory; all that one frame wrote reaches the disk
/// as one transaction, off the main thread. Any thread may read and write.
class Preferences {
public:
    virtual ~Preferences() = default;

    /// A key that is absent, or holds another type, gives `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// Booleans are the integers 1 and 0; any other integer reads as false.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback ? 1 : 0) == 1; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetBool(std::string_view key, bool value) { Set(key, value ? 1 : 0); }

    virtual std::optional<PreferenceValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, PreferenceValue value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    void DeleteAll();

    /// Has nothing to add: every frame is stored and synced, and storing sooner would split one.
    void Save() {}
    /// Closes the frame's transaction and hands it to the writer. The frame loop calls it.
    virtual void CommitFrame() = 0;
    /// Commits, and waits for the disk. False when the writing failed.
    virtual bool Flush() = 0;

    /// Why the latest write failed; empty while all is well. Failed writes are kept and tried again.
    virtual std::string WriteTrouble() const = 0;
    /// Where the database was put, if it was found damaged at this start.
    virtual std::optional<std::filesystem::path> DamagedDatabase() const = 0;
};

/// The current device's store.
Preferences& Prefs();

} // namespace velmora
