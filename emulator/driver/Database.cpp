#include "Database.h"

#include "emulator/driver/MemoryVfs.h"
#include "emulator/model/Text.h"
#include "emulator/platform/System.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace ondrixal {

namespace {

// A disk that could not take a write: SQLite's own SQLITE_FULL, or a write
// or growth of a file that the system refused for want of room.
bool diskFull(sqlite3* db, int primary)
{
    if (primary == SQLITE_FULL)
        return true;
    const int cause = db && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) ? sqlite3_system_errno(db) : 0;
    return meansDiskFull(cause);
}

} // namespace

void check(sqlite3* db, int result, const char* doing)
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    const int primary = result & 0xFF;
    const std::optional<std::string> refused = takeMemoryVfsRefusal();
    const std::string what = std::string(doing) + ": " +
        (refused  ? *refused
             : db ? sqlite3_errmsg(db)
                  : sqlite3_errstr(result));
    if (diskFull(db, primary))
        throw DatabaseError(DatabaseError::Kind::DiskFull, what);
    if (refused)
        throw DatabaseError(DatabaseError::Kind::Other, *refused);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw DatabaseError(DatabaseError::Kind::Busy, what);
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw DatabaseError(DatabaseError::Kind::Damaged, what);
    throw DatabaseError(DatabaseError::Kind::Other, what);
}

int64_t numberIn(const std::string& text, const char* what)
{
    const std::optional<int64_t> number = wholeNumber(text);
    if (!number)
        throw DatabaseError(DatabaseError::Kind::Damaged, std::string("número inválido para ") + what);
    return *number;
}

Statement::Statement(sqlite3* db, const char* sql) : db_(db)
{
    clearMemoryVfsRefusal();
    check(db_, sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr), "preparing a statement");
}

Statement::~Statement()
{
    sqlite3_finalize(statement_);
}

Statement& Statement::bind(int index, int64_t value)
{
    clean_ = false;
    check(db_, sqlite3_bind_int64(statement_, index, value), "binding a value");
    return *this;
}

Statement& Statement::bind(int index, const std::string& value)
{
    clean_ = false;
    check(db_, sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT),
          "binding a text");
    return *this;
}

Statement& Statement::bindInPlace(int index, std::string_view value)
{
    clean_ = false;
    check(db_, sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC),
          "binding a text");
    return *this;
}

bool Statement::step()
{
    clearMemoryVfsRefusal();
    clean_ = false;
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW)
        return true;
    sqlite3_reset(statement_);
    check(db_, result, "reading or writing the printer's memory");
    return false;
}

void Statement::run()
{
    while (step()) {
    }
    reset();
}

void Statement::reset()
{
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    clean_ = true;
}

const char* Statement::sql() const
{
    return sqlite3_sql(statement_);
}

int64_t Statement::integer(int column) const
{
    if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER)
        throw DatabaseError(DatabaseError::Kind::Damaged,
                            std::string("a coluna ") + sqlite3_column_name(statement_, column) +
                                " não guarda um número inteiro");
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::text(int column) const
{
    // The text is fetched before its length because the conversion to text can change the byte
    // count. An SQL NULL gives a null pointer and becomes an empty string.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

Database::Database(const std::string& path, int64_t busyTimeoutMs, Open open)
{
    const int flags = SQLITE_OPEN_READWRITE | (open == Open::CreatingWhenMissing ? SQLITE_OPEN_CREATE : 0) |
        SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    const char* const vfs = memoryVfs();
    clearMemoryVfsRefusal();
    const int opened = sqlite3_open_v2(sqliteFileName(path).c_str(), &db_, flags, vfs);
    if (opened != SQLITE_OK) {
        const std::optional<std::string> refused = takeMemoryVfsRefusal();
        const std::string what =
            refused ? *refused : "opening " + path + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened));
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(DatabaseError::Kind::Other, what);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeoutMs));
}

Database::~Database()
{
    // Statements are finalized first, because sqlite3_close refuses to close a connection that
    // still has any.
    statements_.clear();
    sqlite3_close(db_);
}

Statement& Database::statement(const char* sql)
{
    ByAddress& slot = byAddress_[(reinterpret_cast<uintptr_t>(sql) >> 3) % byAddress_.size()];
    if (slot.sql != sql || std::strcmp(slot.statement->sql(), sql) != 0) {
        auto kept = statements_.find(std::string_view(sql));
        if (kept == statements_.end())
            kept = statements_.emplace(sql, std::make_unique<Statement>(db_, sql)).first;
        slot = {sql, kept->second.get()};
    }
    if (!slot.statement->clean())
        slot.statement->reset();
    return *slot.statement;
}

void Database::execute(const char* sql)
{
    clearMemoryVfsRefusal();
    check(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), sql);
}

std::optional<int64_t> Database::integer(const char* sql)
{
    Statement& query = statement(sql);
    if (!query.step())
        return std::nullopt;
    const int64_t value = query.integer(0);
    // Steps past any further rows so that the kept statement ends up reset, not left active in the
    // middle of a read.
    query.run();
    return value;
}

} // namespace ondrixal
