#include "Memory.h"

#include "emulator/model/Validation.h"

#include <sqlite3.h>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace ondrixal {

namespace {

// The database's layout version; a newer one is refused, never rewritten,
// an older one is upgraded in the call that finds it.
//   1  the state, the fiscal memory, the paper roll's length
//   2  and the call log
constexpr int64_t kFormat = 2;

// Each kind of record has its table. Small sections of the state are one
// row each, their text as in Records.h; the long lists are a row per item.
// The fiscal memory is append-only, found by its CRZ or movement date.
const char* const kSchema = R"(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE section(name TEXT PRIMARY KEY, data TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE coupon_item(coupon TEXT NOT NULL, position INTEGER NOT NULL, data TEXT NOT NULL,
                         PRIMARY KEY(coupon, position)) WITHOUT ROWID;
CREATE TABLE table_item(table_number INTEGER NOT NULL, position INTEGER NOT NULL, data TEXT NOT NULL,
                        PRIMARY KEY(table_number, position)) WITHOUT ROWID;
CREATE TABLE menu_item(position INTEGER PRIMARY KEY, data TEXT NOT NULL);
CREATE TABLE z_record(position INTEGER PRIMARY KEY, crz INTEGER NOT NULL, movement_date INTEGER NOT NULL,
                      data TEXT NOT NULL);
CREATE INDEX z_record_by_crz ON z_record(crz);
CREATE INDEX z_record_by_movement_date ON z_record(movement_date);
)";

// The newest calls, by id (the rowid: the newest row is always kept, so an id
// is never given twice); `arguments` each as its length in bytes, a colon
// and its text.
const char* const kCallLogSchema = R"(
CREATE TABLE call_log(id INTEGER PRIMARY KEY, time_ms INTEGER NOT NULL, process INTEGER NOT NULL,
                      function TEXT NOT NULL, arguments TEXT NOT NULL, return_code INTEGER NOT NULL,
                      ack INTEGER NOT NULL, st1 INTEGER NOT NULL, st2 INTEGER NOT NULL,
                      reason TEXT NOT NULL, answer TEXT NOT NULL);
)";

std::string joinedArguments(const std::vector<std::string>& arguments)
{
    std::string joined;
    for (const std::string& argument : arguments)
        joined += std::to_string(argument.size()) + ":" + argument;
    return joined;
}

std::vector<std::string> splitArguments(const std::string& joined)
{
    std::vector<std::string> arguments;
    size_t at = 0;
    while (at < joined.size()) {
        const size_t colon = joined.find(':', at);
        if (colon == std::string::npos)
            throw RecordError("os argumentos de uma chamada do registro não estão na forma esperada");
        const size_t length = std::stoul(joined.substr(at, colon - at));
        if (length > joined.size() - colon - 1)
            throw RecordError("os argumentos de uma chamada do registro não estão na forma esperada");
        arguments.push_back(joined.substr(colon + 1, length));
        at = colon + 1 + length;
    }
    return arguments;
}

// Whether the database holds a table (or anything else) named `name`.
bool holdsNamed(Database& db, const std::string& name)
{
    Statement& query = db.statement("SELECT count(*) FROM sqlite_master WHERE name = ?1");
    query.bind(1, name).step();
    const bool held = query.integer(0) > 0;
    query.run();
    return held;
}

const char* const kOpenCoupon = "open";
const char* const kLastCoupon = "last";

// The state's texts as the memory holds them, the one reading of its tables.
StateImage imageIn(Database& db)
{
    StateImage image;
    for (Statement& query = db.statement("SELECT name, data FROM section"); query.step();)
        image.sections[query.text(0)] = query.text(1);
    for (Statement& query = db.statement("SELECT coupon, data FROM coupon_item ORDER BY coupon, position"); query.step();)
        (query.text(0) == kOpenCoupon ? image.couponItems : image.lastCouponItems).push_back(query.text(1));
    for (Statement& query = db.statement("SELECT table_number, data FROM table_item ORDER BY table_number, position"); query.step();)
        image.tableItems[static_cast<int>(query.integer(0))].push_back(query.text(1));
    for (Statement& query = db.statement("SELECT data FROM menu_item ORDER BY position"); query.step();)
        image.menu.push_back(query.text(0));
    return image;
}

// A state read back is within the printer's limits, or refused with the
// number that is not (RecordError).
PrinterState validStateOf(const StateImage& image)
{
    PrinterState state = stateOf(image);
    if (const std::optional<std::string> problem = validateState(state))
        throw RecordError(*problem);
    return state;
}

ZRecord zRecordOf(const std::string& text)
{
    ZRecord record;
    decodeRecord(text, record);
    return record;
}

// The statements of the rows of one list, each row numbered by its
// position in the list and owned by ?1 (a coupon, a table; the menu has one
// list).
struct RowTable {
    const char* upsert;   // ?1 owner, ?2 position, ?3 text
    const char* dropFrom; // ?1 owner, ?2 first position to drop
};

const RowTable kCouponItems{"INSERT OR REPLACE INTO coupon_item(coupon, position, data) VALUES(?1, ?2, ?3)",
                            "DELETE FROM coupon_item WHERE coupon = ?1 AND position >= ?2"};
const RowTable kTableItems{"INSERT OR REPLACE INTO table_item(table_number, position, data) VALUES(?1, ?2, ?3)",
                           "DELETE FROM table_item WHERE table_number = ?1 AND position >= ?2"};
const RowTable kMenuItems{"INSERT OR REPLACE INTO menu_item(position, data) VALUES(?2, ?3)",
                          "DELETE FROM menu_item WHERE position >= ?2"};

// The owner's statements, with its value for ?1 bound.
Statement& rowStatement(Database& db, const RowOwner& owner, const char* RowTable::*which)
{
    switch (owner.kind) {
    case RowOwner::Kind::OpenCoupon: return db.statement(kCouponItems.*which).bind(1, std::string(kOpenCoupon));
    case RowOwner::Kind::LastCoupon: return db.statement(kCouponItems.*which).bind(1, std::string(kLastCoupon));
    case RowOwner::Kind::Table: return db.statement(kTableItems.*which).bind(1, int64_t{owner.table});
    case RowOwner::Kind::Menu: break;
    }
    return db.statement(kMenuItems.*which);
}

} // namespace

// The fiscal memory's records in the database, read by indexed queries.
class DatabaseFiscalMemory : public FiscalMemory {
public:
    explicit DatabaseFiscalMemory(Database& db) : db_(db) {}

    int64_t count() const override
    {
        if (!count_)
            count_ = db_.integer("SELECT coalesce(max(position), 0) FROM z_record").value_or(0);
        return *count_;
    }
    std::optional<ZRecord> last() const override
    {
        if (!last_) {
            Statement& query = db_.statement("SELECT data FROM z_record ORDER BY position DESC LIMIT 1");
            last_ = query.step() ? std::optional<ZRecord>(zRecordOf(query.text(0))) : std::nullopt;
            query.run();
        }
        return *last_;
    }
    std::vector<ZRecord> byReduction(int64_t from, int64_t to) const override
    {
        Statement& query = db_.statement("SELECT data FROM z_record WHERE crz BETWEEN ?1 AND ?2 ORDER BY position");
        return records(query.bind(1, from).bind(2, to));
    }
    std::vector<ZRecord> byMovementDate(int32_t from, int32_t to) const override
    {
        Statement& query = db_.statement("SELECT data FROM z_record WHERE movement_date BETWEEN ?1 AND ?2 ORDER BY position");
        return records(query.bind(1, from).bind(2, to));
    }
    // A new transaction may find records another process appended.
    void forget()
    {
        count_.reset();
        last_.reset();
    }
    void append(const ZRecord& record) override
    {
        db_.statement("INSERT INTO z_record(position, crz, movement_date, data) VALUES(?1, ?2, ?3, ?4)")
            .bind(1, count() + 1).bind(2, record.crz).bind(3, record.movementDate).bind(4, encodeRecord(record))
            .run();
        count_ = *count_ + 1;
        last_ = std::optional<ZRecord>(record);
    }

private:
    static std::vector<ZRecord> records(Statement& query)
    {
        std::vector<ZRecord> found;
        while (query.step())
            found.push_back(zRecordOf(query.text(0)));
        return found;
    }

    Database& db_;
    mutable std::optional<int64_t> count_;
    mutable std::optional<std::optional<ZRecord>> last_;
};

PrinterMemory::PrinterMemory(const std::string& path, int64_t busyTimeoutMs)
    : path_(path), db_(path, busyTimeoutMs), fiscalMemory_(std::make_unique<DatabaseFiscalMemory>(db_))
{
    db_.execute("PRAGMA journal_mode=WAL");
    db_.execute("PRAGMA synchronous=FULL");
}

PrinterMemory::~PrinterMemory()
{
    try {
        rollback();
    } catch (const DatabaseError&) {
        // closing the connection rolls back all the same
    }
}

FiscalMemory& PrinterMemory::fiscalMemory() { return *fiscalMemory_; }

bool PrinterMemory::fileUnchanged() const { return dataVersion_ < 0 || stampOf(path_) == committedFile_; }

bool PrinterMemory::begin()
{
    db_.execute("BEGIN IMMEDIATE");
    inTransaction_ = true;
    fiscalMemory_->forget();
    const int64_t version = db_.integer("PRAGMA data_version").value_or(0);
    if (version != dataVersion_)
        committed_.reset(); // another connection committed since
    dataVersion_ = version;
    if (!holdsNamed(db_, "meta")) {
        createTables();
        committed_.reset();
        sections_.clear();
        rows_.clear();
        programmed_ = false;
        return true;
    }
    const std::optional<std::string> format = meta("format");
    const int64_t layout = format ? std::stoll(*format) : 0;
    if (!format || layout > kFormat)
        throw DatabaseError(DatabaseError::Kind::Damaged, "a memória da impressora tem um formato que esta versão não conhece");
    if (layout < kFormat)
        upgradeFrom(layout);
    return false;
}

void PrinterMemory::commit()
{
    db_.execute("COMMIT");
    inTransaction_ = false;
    if (saving_) {
        committed_ = std::move(saving_);
        saving_.reset();
    }
    committedFile_ = stampOf(path_);
}

void PrinterMemory::rollback()
{
    if (!inTransaction_)
        return;
    inTransaction_ = false;
    db_.execute("ROLLBACK");
}

void PrinterMemory::createTables()
{
    db_.execute(kSchema);
    db_.execute(kCallLogSchema);
    setMeta("format", std::to_string(kFormat));
}

// In the call's transaction: committed with its first call.
void PrinterMemory::upgradeFrom(int64_t format)
{
    if (format < 2)
        db_.execute(kCallLogSchema);
    setMeta("format", std::to_string(kFormat));
}

std::optional<std::string> PrinterMemory::meta(const char* key)
{
    Statement& query = db_.statement("SELECT value FROM meta WHERE key = ?1");
    query.bind(1, std::string(key));
    if (!query.step())
        return std::nullopt;
    std::string value = query.text(0);
    query.run();
    return value;
}

void PrinterMemory::setMeta(const char* key, const std::string& value)
{
    db_.statement("INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)").bind(1, std::string(key)).bind(2, value).run();
}

void PrinterMemory::importState(const StateFileContents& contents)
{
    save(contents.state);
    saving_.reset(); // load() reads it back
    for (const ZRecord& record : contents.fiscalMemory)
        fiscalMemory_->append(record);
    setMeta("imported", "estado.dat");
}

bool PrinterMemory::imported() { return meta("imported").has_value(); }

// A memory awaits its programming only from its making until a commit of
// it, so once read as programmed it is not asked again.
bool PrinterMemory::awaitingSetup()
{
    if (!programmed_)
        programmed_ = !meta("awaitingSetup").has_value();
    return !programmed_;
}

void PrinterMemory::setAwaitingSetup(bool awaiting)
{
    if (awaiting)
        setMeta("awaitingSetup", "yes");
    else
        db_.statement("DELETE FROM meta WHERE key = 'awaitingSetup'").run();
}

PrinterState PrinterMemory::load()
{
    if (!committed_)
        committed_ = read();
    saving_.reset();
    PrinterState state = std::move(*committed_);
    committed_.reset(); // lent to the command: back from save() at the commit
    return state;
}

PrinterState PrinterMemory::read()
{
    const StateImage image = imageIn(db_);
    PrinterState state = validStateOf(image);
    sections_ = image.sections;
    markStored(state);
    return state;
}

// The memory holds the state's rows as they are now.
void PrinterMemory::markStored(PrinterState& state)
{
    rows_.clear();
    forEachRowList(state, [&](const RowOwner& owner, auto& list) { rows_[owner] = {list.markStored(), list.size()}; });
}

void PrinterMemory::save(PrinterState state)
{
    // A rollback undoes what this writes and what it notes of the memory:
    // the state is lent until the commit, so the next load() reads again.
    std::map<std::string, std::string> sections = sectionTextsOf(state);
    for (const auto& [name, text] : sections) {
        const auto was = sections_.find(name);
        if (was == sections_.end() || was->second != text)
            db_.statement("INSERT OR REPLACE INTO section(name, data) VALUES(?1, ?2)").bind(1, name).bind(2, text).run();
    }
    sections_ = std::move(sections);
    std::map<RowOwner, StoredRows> rows;
    forEachRowList(state, [&](const RowOwner& owner, auto& list) { rows[owner] = saveList(owner, list); });
    for (const auto& [owner, was] : rows_)
        if (!rows.count(owner) && was.rows > 0)
            dropRows(owner, 0);
    rows_ = std::move(rows);
    saving_ = std::move(state);
}

// Writes the rows of `list` that changed since it was stored as its owner's
// rows, or all of them when it was not (a list new to its owner), and drops
// the owner's rows past its end.
template <class T> PrinterMemory::StoredRows PrinterMemory::saveList(const RowOwner& owner, RowList<T>& list)
{
    const auto was = rows_.find(owner);
    const StoredRows before = was == rows_.end() ? StoredRows{} : was->second;
    const auto write = [&](size_t i) {
        rowStatement(db_, owner, &RowTable::upsert)
            .bind(2, static_cast<int64_t>(i)).bind(3, encodeRecord(list[i]))
            .run();
    };
    if (before.stamp != 0 && before.stamp == list.stamp())
        list.forEachChanged(write);
    else
        for (size_t i = 0; i < list.size(); ++i)
            write(i);
    if (before.rows > list.size())
        dropRows(owner, list.size());
    return {list.markStored(), list.size()};
}

void PrinterMemory::dropRows(const RowOwner& owner, size_t from)
{
    rowStatement(db_, owner, &RowTable::dropFrom).bind(2, static_cast<int64_t>(from)).run();
}

std::optional<int64_t> PrinterMemory::rollLength(const std::string& path)
{
    const std::optional<std::string> at = meta("rollPath");
    const std::optional<std::string> length = meta("rollLength");
    if (!at || *at != path || !length)
        return std::nullopt;
    return std::stoll(*length);
}

void PrinterMemory::setRollLength(const std::string& path, int64_t length)
{
    setMeta("rollPath", path);
    setMeta("rollLength", std::to_string(length));
}

void PrinterMemory::logCall(const CallRecord& r, int64_t keep)
{
    db_.statement("INSERT INTO call_log(time_ms, process, function, arguments, return_code, ack, st1, st2, reason, answer) "
                  "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
        .bind(1, r.timeMs).bind(2, r.processId).bind(3, r.function).bind(4, joinedArguments(r.arguments))
        .bind(5, int64_t{r.returnCode}).bind(6, int64_t{r.ack}).bind(7, int64_t{r.st1}).bind(8, int64_t{r.st2})
        .bind(9, r.reason).bind(10, r.answer)
        .run();
    // By the primary key: the oldest rows only, never a count of the table.
    const int64_t newest = sqlite3_last_insert_rowid(db_.handle());
    db_.statement("DELETE FROM call_log WHERE id <= ?1").bind(1, newest - std::max<int64_t>(keep, 1)).run();
}

MemoryReader::MemoryReader(const std::string& path) : db_(path, kReaderTimeoutMs, Database::Open::Existing)
{
    db_.execute("PRAGMA query_only = 1");
}

bool MemoryReader::stillBeingMade(const std::string& path)
{
    // A database's header: its 16-byte magic, then at bytes 18 and 19 the
    // file format's write and read versions, 1 in rollback mode, 2 in WAL.
    // Read through SQLite's own file layer: closing a file descriptor drops
    // every lock the process holds on the file, those of its connections
    // too, and SQLite keeps its descriptor open while they last. Otherwise
    // a caller closing its connection would find no reader and delete the
    // -wal and -shm under this process's connections.
    static const char kMagic[] = "SQLite format 3";
    unsigned char header[20] = {};
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::vector<std::max_align_t> storage(static_cast<size_t>(vfs->szOsFile) / sizeof(std::max_align_t) + 1);
    auto* file = reinterpret_cast<sqlite3_file*>(storage.data());
    int opened = 0;
    if (vfs->xOpen(vfs, path.c_str(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &opened) != SQLITE_OK) {
        if (file->pMethods)
            file->pMethods->xClose(file);
        return false;
    }
    sqlite3_int64 size = 0;
    const bool read = file->pMethods->xFileSize(file, &size) == SQLITE_OK &&
                      (size < static_cast<sqlite3_int64>(sizeof header) ||
                       file->pMethods->xRead(file, header, sizeof header, 0) == SQLITE_OK);
    file->pMethods->xClose(file);
    if (read && size == 0)
        return true;
    return read && size >= static_cast<sqlite3_int64>(sizeof header) && std::memcmp(header, kMagic, sizeof kMagic) == 0 &&
           header[18] == 1 && header[19] == 1;
}

int64_t MemoryReader::dataVersion() { return db_.integer("PRAGMA data_version").value_or(0); }

namespace {

// The call log's columns in the order callRecordIn() reads them.
#define ONDRIXAL_CALL_COLUMNS "SELECT id, time_ms, process, function, arguments, return_code, ack, st1, st2, reason, answer FROM call_log "

CallRecord callRecordIn(Statement& row)
{
    CallRecord r;
    r.id = row.integer(0);
    r.timeMs = row.integer(1);
    r.processId = row.integer(2);
    r.function = row.text(3);
    r.arguments = splitArguments(row.text(4));
    r.returnCode = static_cast<int32_t>(row.integer(5));
    r.ack = static_cast<int32_t>(row.integer(6));
    r.st1 = static_cast<int32_t>(row.integer(7));
    r.st2 = static_cast<int32_t>(row.integer(8));
    r.reason = row.text(9);
    r.answer = row.text(10);
    return r;
}

} // namespace

std::vector<CallRecord> MemoryReader::callsAfter(int64_t id)
{
    if (!holdsNamed(db_, "call_log"))
        return {};
    std::vector<CallRecord> calls;
    Statement& query = db_.statement(ONDRIXAL_CALL_COLUMNS "WHERE id > ?1 ORDER BY id");
    for (query.bind(1, id); query.step();)
        calls.push_back(callRecordIn(query));
    return calls;
}

std::optional<CallRecord> MemoryReader::lastCall()
{
    if (!holdsNamed(db_, "call_log"))
        return std::nullopt;
    Statement& query = db_.statement(ONDRIXAL_CALL_COLUMNS "ORDER BY id DESC LIMIT 1");
    std::optional<CallRecord> last;
    while (query.step()) // to its end, so the statement lets go of its snapshot
        last = callRecordIn(query);
    return last;
}

PrinterState MemoryReader::state()
{
    db_.execute("BEGIN"); // deferred: one snapshot of the tables, no lock taken from the driver
    try {
        const bool made = holdsNamed(db_, "section");
        PrinterState state = made ? validStateOf(imageIn(db_)) : PrinterState{};
        db_.execute("COMMIT");
        return state;
    } catch (...) {
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr); // the first error is the one to tell
        throw;
    }
}

} // namespace ondrixal
