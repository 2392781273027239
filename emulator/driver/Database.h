// A thin hold on SQLite: a connection, prepared statements, and its errors
// sorted by what the caller does about them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ondrixal {

struct DatabaseError : std::runtime_error {
    enum class Kind {
        Busy, // another process holds the database past the timeout
        Damaged, // not a database, or its pages do not hold together
        DiskFull, // its disk has no room for what the call writes
        Other, // a read or write that failed, a side file refused
    };
    DatabaseError(Kind k, const std::string& what) : std::runtime_error(what), kind(k) { }
    Kind kind;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, int64_t value);
    Statement& bind(int index, const std::string& value);
    // The text itself, not a copy of it, for a text that stays as it is until
    // the statement is run or reset (a literal, or a record's text bound and
    // run in one expression).
    Statement& bindInPlace(int index, std::string_view value);
    // The next row: true while there is one.
    bool step();
    // Ready to run again from its first row, with no value bound.
    void reset();
    // Runs a statement that answers no rows, and makes it ready again.
    void run();
    // Whether the statement is as prepared: run to its end or reset, with
    // nothing bound since.
    bool clean() const { return clean_; }
    // The SQL text it was prepared from.
    const char* sql() const;
    // A column's integer; DatabaseError of kind Damaged when the memory holds
    // anything else there (a text, a real, nothing).
    int64_t integer(int column) const;
    std::string text(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    bool clean_ = true;
};

class Database {
public:
    enum class Open { CreatingWhenMissing, Existing };
    // Opens the database at `path` (a link there is refused), waiting up to
    // `busyTimeoutMs` for another process's lock before an error of kind Busy.
    Database(const std::string& path, int64_t busyTimeoutMs, Open open = Open::CreatingWhenMissing);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void execute(const char* sql);
    // The statement of `sql`, prepared once for the connection's life and
    // known by its text; handed out reset, with no value bound, however its
    // last user left it.
    Statement& statement(const char* sql);
    sqlite3* handle() const { return db_; }
    // The one integer a query answers; nothing when it answers no row.
    std::optional<int64_t> integer(const char* sql);

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, std::unique_ptr<Statement>, std::less<>> statements_;
    // The statements last found by the address of their text, each slot
    // checked against the text before use: a caller passes the same literal
    // call after call, and finding it by its text costs a comparison of
    // texts at every level of the map.
    struct ByAddress {
        const char* sql = nullptr;
        Statement* statement = nullptr;
    };
    std::array<ByAddress, 64> byAddress_{};
};

// Throws DatabaseError for an SQLite result code other than success.
void check(sqlite3* db, int result, const char* doing);

// The number a text of the memory holds, all of it in decimal digits (a
// sign allowed); DatabaseError of kind Damaged, naming `what`, otherwise.
int64_t numberIn(const std::string& text, const char* what);

} // namespace ondrixal
