#pragma once

#include "platform/Preferences.h"

#include <map>
#include <memory>
#include <stdexcept>

struct sqlite3;

namespace velmora {

/// The SQLite file behind the preferences. For one thread at a time. Every failure is thrown as `Error`.
class PreferenceDatabase {
public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;
    /// A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}

        /// The file's content is at fault, rather than the disk or the rights to it.
        bool damaged;
    };

    /// Creates the file if need be, and checks it.
    explicit PreferenceDatabase(const std::filesystem::path& file);

    Values ReadAll();
    /// All or nothing, synced.
    void Write(const Changes& changes);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace velmora
