#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora::host {

/// One SQLite connection, for one thread at a time. Every failure throws `std::runtime_error`.
class Database {
public:
    /// Thrown in place of a plain error when the file's content is at fault, rather than the disk or the rights to it.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    class Rows {
    public:
        explicit Rows(sqlite3_stmt* statement);

        /// Moves to the next row, at first to the first one.
        bool Next();
        std::int64_t Integer(int column) const;
        std::string Text(int column) const;

    private:
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    };

    explicit Database(const std::filesystem::path& file);

    void RunScript(const char* sql);
    void Run(const char* sql, Values values = {});
    Rows Query(const char* sql, Values values = {});
    /// All of `work` is on the disk when this returns, and none of it when this throws.
    void Transact(const std::function<void()>& work);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace velmora::host
