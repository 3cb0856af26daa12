/*
 * Turns SQLite's error codes into exceptions and ties its handles to C++ lifetimes. Run and Query
 * prepare one statement and bind its values by position; Rows then steps through the result, and
 * finalizes the statement when it goes. Transact puts a callback between BEGIN and COMMIT, so the
 * work must go through this same connection.
 */
#include "host/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace velmora::host {
namespace {

/// The new-season command writes from another process.
constexpr int BusyTimeoutMilliseconds = 5000;

void Check(int code)
{
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        throw Database::Damaged(std::string("Database: ") + sqlite3_errstr(code));
    }
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw std::runtime_error(std::string("Database: ") + sqlite3_errstr(code));
    }
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number)
{
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    // A null pointer would bind SQL NULL, which NOT NULL columns refuse, so empty text passes a
    // real one. SQLite makes its own copy, as the view may end before the statement does.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

} // namespace

Database::Rows::Rows(sqlite3_stmt* statement) : statement(statement, sqlite3_finalize) {}

bool Database::Rows::Next()
{
    const int code = sqlite3_step(statement.get());
    Check(code);
    return code == SQLITE_ROW;
}

std::int64_t Database::Rows::Integer(int column) const
{
    return sqlite3_column_int64(statement.get(), column);
}

std::string Database::Rows::Text(int column) const
{
    const auto* text = sqlite3_column_text(statement.get(), column);
    return text ? std::string(text, text + sqlite3_column_bytes(statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    // Owned before the check, as SQLite usually gives a handle even when opening fails, and that
    // one must be closed too.
    connection.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql)
{
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Run(const char* sql, Values values)
{
    Query(sql, values).Next();
}

Database::Rows Database::Query(const char* sql, Values values)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    Rows rows(statement);
    int index = 0;
    for (const auto& value : values) {
        // SQLite counts parameters from 1, so the index is raised before its use.
        Check(std::visit([&](auto held) { return Bind(statement, ++index, held); }, value));
    }
    return rows;
}

void Database::Transact(const std::function<void()>& work)
{
    // Takes the write lock at once, so that work which reads first cannot fail for want of it when
    // it turns to writing.
    RunScript("BEGIN IMMEDIATE");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // Unchecked, as some errors have rolled back already.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace velmora::host
