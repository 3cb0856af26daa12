#include "platform/linux/PreferenceDatabase.h"

#include "platform/Files.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>

namespace velmora {
namespace {

void Check(sqlite3* connection, int code)
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        // A plain error from statements that are fixed means that the tables are not ours.
        const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
        throw PreferenceDatabase::Error(sqlite3_errmsg(connection), damaged);
    }
}

void Execute(sqlite3* connection, const char* sql)
{
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection)
    {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int index, int value) { Check(connection, sqlite3_bind_int(handle, index, value)); }
    void Bind(int index, float value) { Check(connection, sqlite3_bind_double(handle, index, value)); }
    void Bind(int index, const std::string& value)
    {
        Check(connection, sqlite3_bind_text64(handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while it gives rows; after that it can be run again.
    bool Step()
    {
        const int code = sqlite3_step(handle);
        Check(connection, code);
        if (code == SQLITE_DONE) {
            sqlite3_reset(handle);
        }
        return code == SQLITE_ROW;
    }

    std::string Text(int column)
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : std::string();
    }

    PreferenceValue Value(int column)
    {
        switch (sqlite3_column_type(handle, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(handle, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(handle, column));
        case SQLITE_NULL: // What SQLite makes of a float that is not a number.
            return NAN;
        default:
            return Text(column);
        }
    }

private:
    sqlite3* connection;
    sqlite3_stmt* handle = nullptr;
};

/// SQLite takes an empty file for a new database, but ours has its header from the moment it is opened: an empty one
/// has lost what it held.
bool WasEmptied(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 && !error;
}

void KeepLogOnClose(sqlite3* connection, bool keep)
{
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

} // namespace

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file) : connection(nullptr, sqlite3_close)
{
    if (WasEmptied(file)) {
        throw Error("the file is empty", true);
    }
    // SQLite would open it for reading only, and fail later with a disk error that says nothing to the player.
    if (Files::Exists(file) && access(file.c_str(), W_OK) != 0) {
        throw Error(
            fmt::format("it may not be changed ({})", std::error_code(errno, std::generic_category()).message()),
            false);
    }
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    connection.reset(opened);
    Check(opened, code);
    // Until it has been read, closing must leave a damaged file as it was found.
    KeepLogOnClose(opened, true);
    // The exclusive lock spares the shared-memory file, which a full disk would have no room for.
    Execute(opened, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL");
    // The full check, since the quick one passes over keys out of order: a write would then miss the stored row and
    // add another beside it, and the next start would read the old value. A few milliseconds for thousands of keys.
    if (Statement check(opened, "PRAGMA integrity_check(1)"); !check.Step() || check.Text(0) != "ok") {
        throw Error("the database fails its check", true);
    }
    Execute(opened, "PRAGMA journal_mode = WAL;"
                    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceDatabase::Values PreferenceDatabase::ReadAll()
{
    Values values;
    for (Statement rows(connection.get(), "SELECT key, value FROM preferences"); rows.Step();) {
        values.emplace(rows.Text(0), rows.Value(1));
    }
    KeepLogOnClose(connection.get(), false);
    return values;
}

void PreferenceDatabase::Write(const Changes& changes)
{
    try {
        Execute(connection.get(), "BEGIN IMMEDIATE");
        Statement put(connection.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        Statement remove(connection.get(), "DELETE FROM preferences WHERE key = ?");
        for (const auto& [key, value] : changes) {
            auto& statement = value ? put : remove;
            statement.Bind(1, key);
            if (value) {
                std::visit([&](const auto& typed) { put.Bind(2, typed); }, *value);
            }
            statement.Step();
        }
        Execute(connection.get(), "COMMIT");
    } catch (const Error&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace velmora
