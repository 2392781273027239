#include "Memory.h"

#include "emulator/model/Validation.h"
#include "emulator/platform/System.h"

#include <sqlite3.h>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace ondrixal {

namespace {

// The database's layout version; a newer one is refused, never rewritten,
// an older one is upgraded in the call that finds it.
//   1  the state, the fiscal memory, the paper roll's length
//   2  and the call log
//   3  and the change numbers of the state's sections, rows and lists
constexpr int64_t kFormat = 3;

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

// Each commit that changes the state counts one in meta's `change`, and
// marks every section, row and list it writes with that number, so that a
// process that knows the state as of an earlier number reads only what
// changed since. A list's row in `row_list` tells its length, for a list cut
// shorter, and one of no owner any more as empty. The sections and the
// lists are few, read whole to find the changed ones; a list's rows are
// found by their numbers.
const char* const kChangeNumbersSchema = R"(
ALTER TABLE section ADD COLUMN change_number INTEGER NOT NULL DEFAULT 0;
ALTER TABLE coupon_item ADD COLUMN change_number INTEGER NOT NULL DEFAULT 0;
ALTER TABLE table_item ADD COLUMN change_number INTEGER NOT NULL DEFAULT 0;
ALTER TABLE menu_item ADD COLUMN change_number INTEGER NOT NULL DEFAULT 0;
CREATE INDEX coupon_item_by_change ON coupon_item(coupon, change_number);
CREATE INDEX table_item_by_change ON table_item(table_number, change_number);
CREATE INDEX menu_item_by_change ON menu_item(change_number);
CREATE TABLE row_list(kind INTEGER NOT NULL, table_number INTEGER NOT NULL, length INTEGER NOT NULL,
                      change_number INTEGER NOT NULL, PRIMARY KEY(kind, table_number)) WITHOUT ROWID;
)";

std::string joinedArguments(const std::vector<std::string>& arguments)
{
    size_t size = 0;
    for (const std::string& argument : arguments)
        size += argument.size() + 4;
    std::string joined;
    joined.reserve(size);
    for (const std::string& argument : arguments)
        joined.append(std::to_string(argument.size())).append(1, ':').append(argument);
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
        const int64_t length =
            numberIn(joined.substr(at, colon - at), "o tamanho de um argumento do registro de chamadas");
        if (length < 0 || static_cast<uint64_t>(length) > joined.size() - colon - 1)
            throw RecordError("os argumentos de uma chamada do registro não estão na forma esperada");
        arguments.push_back(joined.substr(colon + 1, static_cast<size_t>(length)));
        at = colon + 1 + static_cast<size_t>(length);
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
    for (Statement& query = db.statement("SELECT coupon, data FROM coupon_item ORDER BY coupon, position");
         query.step();)
        (query.text(0) == kOpenCoupon ? image.couponItems : image.lastCouponItems).push_back(query.text(1));
    for (Statement& query = db.statement("SELECT table_number, data FROM table_item ORDER BY table_number, position");
         query.step();)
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
    const char* upsert; // ?1 owner, ?2 position, ?3 text, ?4 change number
    const char* dropFrom; // ?1 owner, ?2 first position to drop
    // ?1 owner, ?2 change number: position and text of the rows changed
    // after it, found by the number (not by the owner's rows in order,
    // which the planner prefers to spare a sort of the few found)
    const char* changed;
};

const RowTable kCouponItems{
    "INSERT OR REPLACE INTO coupon_item(coupon, position, data, change_number) VALUES(?1, ?2, ?3, ?4)",
    "DELETE FROM coupon_item WHERE coupon = ?1 AND position >= ?2",
    "SELECT position, data FROM coupon_item INDEXED BY coupon_item_by_change WHERE coupon = ?1 AND change_number > ?2 ORDER BY position"};
const RowTable kTableItems{
    "INSERT OR REPLACE INTO table_item(table_number, position, data, change_number) VALUES(?1, ?2, ?3, ?4)",
    "DELETE FROM table_item WHERE table_number = ?1 AND position >= ?2",
    "SELECT position, data FROM table_item INDEXED BY table_item_by_change WHERE table_number = ?1 AND change_number > ?2 ORDER BY position"};
const RowTable kMenuItems{
    "INSERT OR REPLACE INTO menu_item(position, data, change_number) VALUES(?2, ?3, ?4)",
    "DELETE FROM menu_item WHERE position >= ?2",
    "SELECT position, data FROM menu_item INDEXED BY menu_item_by_change WHERE change_number > ?2 ORDER BY position"};

// The owner's statements, with its value for ?1 bound.
Statement& rowStatement(Database& db, const RowOwner& owner, const char* RowTable::*which)
{
    switch (owner.kind) {
    case RowOwner::Kind::OpenCoupon:
        return db.statement(kCouponItems.*which).bindInPlace(1, kOpenCoupon);
    case RowOwner::Kind::LastCoupon:
        return db.statement(kCouponItems.*which).bindInPlace(1, kLastCoupon);
    case RowOwner::Kind::Table:
        return db.statement(kTableItems.*which).bind(1, int64_t{owner.table});
    case RowOwner::Kind::Menu:
        break;
    }
    return db.statement(kMenuItems.*which);
}

// A list's owner and length as row_list keeps them; RecordError for values
// no list has.
RowOwner ownerOf(int64_t kind, int64_t table)
{
    if (kind < static_cast<int64_t>(RowOwner::Kind::OpenCoupon) || kind > static_cast<int64_t>(RowOwner::Kind::Menu) ||
        table < 0 || table > 9999)
        throw RecordError("uma lista da memória tem um dono que esta versão não conhece");
    return RowOwner{static_cast<RowOwner::Kind>(kind), static_cast<int>(table)};
}

size_t lengthOf(int64_t length)
{
    if (length < 0 || length > static_cast<int64_t>(kMaxMenuItems + kMaxCouponItems))
        throw RecordError("o comprimento de uma lista da memória é inválido");
    return static_cast<size_t>(length);
}

// The long lists of a state set aside while its sections are read again
// (which makes its coupons and tables anew), each list kept whole with the
// stamp of the rows it holds, then put back where the sections have them.
struct ListsAside {
    explicit ListsAside(PrinterState& s)
    {
        if (s.coupon)
            openCoupon = std::move(s.coupon->items);
        if (s.lastCoupon)
            lastCoupon = std::move(s.lastCoupon->items);
        for (Table& table : s.tables)
            tables[table.number] = std::move(table.items);
    }
    void putBack(PrinterState& s)
    {
        if (s.coupon)
            s.coupon->items = std::move(openCoupon);
        if (s.lastCoupon)
            s.lastCoupon->items = std::move(lastCoupon);
        for (Table& table : s.tables)
            if (const auto kept = tables.find(table.number); kept != tables.end())
                table.items = std::move(kept->second);
    }
    RowList<Item> openCoupon, lastCoupon;
    std::map<int, RowList<ItemSale>> tables;
};

// The rows of `list` changed after `since`, in the memory, read onto it,
// and the list cut to `length`; RecordError when they do not make a list of
// that length or one is out of the printer's limits in `state`.
template <class T>
void readChangedRows(Database& db, const RowOwner& owner, int64_t since, size_t length, RowList<T>& list,
                     const PrinterState& state)
{
    while (list.size() > length)
        list.erase(list.size() - 1);
    Statement& query = rowStatement(db, owner, &RowTable::changed).bind(2, since);
    while (query.step()) {
        const int64_t position = query.integer(0);
        T value;
        decodeRecord(query.text(1), value);
        if (const std::optional<std::string> problem = validateRow(value, state))
            throw RecordError(*problem);
        if (position >= 0 && static_cast<size_t>(position) < list.size())
            list.change(static_cast<size_t>(position)) = std::move(value);
        else if (position >= 0 && static_cast<size_t>(position) == list.size() && list.size() < length)
            list.push_back(std::move(value));
        else
            throw RecordError("as linhas de uma lista da memória não estão em ordem");
    }
    if (list.size() != length)
        throw RecordError("faltam linhas numa lista da memória");
}

} // namespace

// The fiscal memory's records in the database, read by indexed queries.
class DatabaseFiscalMemory : public FiscalMemory {
public:
    explicit DatabaseFiscalMemory(Database& db) : db_(db) { }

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
        Statement& query =
            db_.statement("SELECT data FROM z_record WHERE movement_date BETWEEN ?1 AND ?2 ORDER BY position");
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
            .bind(1, count() + 1)
            .bind(2, record.crz)
            .bind(3, record.movementDate)
            .bind(4, encodeRecord(record))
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

namespace {

// SQLite's own checkpoint (its default: after a commit that leaves the -wal
// 1000 pages long or more), noted in `checkpointed`: in WAL mode only a
// checkpoint writes the memory's file itself.
constexpr int kCheckpointPages = 1000;

int checkpointWhenLong(void* checkpointed, sqlite3* db, const char* name, int pages)
{
    if (pages >= kCheckpointPages) {
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        *static_cast<bool*>(checkpointed) = true;
    }
    return SQLITE_OK;
}

} // namespace

PrinterMemory::PrinterMemory(const std::string& path, int64_t busyTimeoutMs)
    : path_(path), db_(path, busyTimeoutMs), fiscalMemory_(std::make_unique<DatabaseFiscalMemory>(db_))
{
    db_.execute("PRAGMA journal_mode=WAL");
    db_.execute("PRAGMA synchronous=FULL");
    sqlite3_wal_hook(db_.handle(), checkpointWhenLong, &checkpointed_);
}

PrinterMemory::~PrinterMemory()
{
    try {
        rollback();
    } catch (const DatabaseError&) {
        // closing the connection rolls back all the same
    }
}

FiscalMemory& PrinterMemory::fiscalMemory()
{
    return *fiscalMemory_;
}

namespace {

// The -wal and -shm are known by their identity alone, whatever their size
// and time (another process's commit grows the -wal they share); their
// times are never read (see identityOf). Nothing when the file is missing.
std::optional<std::string> sideFileIdentity(const std::string& path)
{
    std::string identity = identityOf(path);
    return identity.empty() ? std::nullopt : std::optional<std::string>(std::move(identity));
}

} // namespace

bool PrinterMemory::fileUnchanged() const
{
    if (dataVersion_ < 0)
        return true;
    return stampOf(path_) == committedFile_ &&
        (!walFile_ || (sideFileIdentity(path_ + "-wal") == walFile_ && sideFileIdentity(path_ + "-shm") == shmFile_));
}

bool PrinterMemory::begin()
{
    db_.statement("BEGIN IMMEDIATE").run(); // prepared once, as every statement of a call
    inTransaction_ = true;
    fiscalMemory_->forget();
    changeOnCommit_.reset();
    const int64_t version = db_.integer("PRAGMA data_version").value_or(0);
    const bool othersCommitted = version != dataVersion_;
    dataVersion_ = version;
    if (othersCommitted)
        roll_.reset();
    if (!othersCommitted && formatKnown_)
        return false; // as this connection's last commit left it, tables and format checked
    // The tables were there at this connection's last commit; only a new
    // memory lacks them.
    if (!formatKnown_ && !holdsNamed(db_, "meta")) {
        createTables();
        forgetState();
        programmed_ = false;
        return true;
    }
    const std::optional<std::string> format = meta("format");
    const int64_t layout = format ? numberIn(*format, "o formato da memória") : 0;
    if (!format || layout > kFormat)
        throw DatabaseError(DatabaseError::Kind::Damaged,
                            "a memória da impressora tem um formato que esta versão não conhece");
    if (layout < kFormat) {
        upgradeFrom(layout);
        forgetState();
    }
    // Another connection's commit may have changed the state, or only
    // added its call to the log.
    if (committed_) {
        const int64_t stored = storedChange();
        newerChange_ = stored != change_ ? std::optional<int64_t>(stored) : std::nullopt;
    }
    return false;
}

void PrinterMemory::commit()
{
    db_.statement("COMMIT").run();
    inTransaction_ = false;
    if (saving_) {
        committed_ = std::move(saving_);
        saving_.reset();
    }
    if (changeOnCommit_)
        change_ = *changeOnCommit_;
    changeOnCommit_.reset();
    formatKnown_ = true;
    // The file's stamp is read again only when this commit may have written
    // the file: a stamp kept from before another program's checkpoint only
    // opens the memory anew at the next call.
    if (!committedFile_ || checkpointed_ || !walFile_)
        committedFile_ = stampOf(path_);
    checkpointed_ = false;
    if (!walFile_) { // they stay for the connection's life
        walFile_ = sideFileIdentity(path_ + "-wal");
        shmFile_ = sideFileIdentity(path_ + "-shm");
    }
}

// The state this transaction loaded, changed or saved is not the memory's:
// it is dropped with what was noted of the rows and sections written, so
// that the next call reads the memory as it is and the next commit writes
// only its own changes.
void PrinterMemory::rollback()
{
    if (!inTransaction_)
        return;
    inTransaction_ = false;
    if (saving_ || !committed_)
        forgetState();
    changeOnCommit_.reset();
    formatKnown_ = false; // its tables or their upgrade may be undone
    roll_.reset();
    imported_.reset(); // and the import
    db_.statement("ROLLBACK").run();
}

void PrinterMemory::forgetState()
{
    committed_.reset();
    saving_.reset();
    sectionBytes_.clear();
    rows_.clear();
    newerChange_.reset();
}

// The first format's tables, upgraded as an older memory is.
void PrinterMemory::createTables()
{
    db_.execute(kSchema);
    upgradeFrom(1);
}

// In the call's transaction: committed with its first call.
void PrinterMemory::upgradeFrom(int64_t format)
{
    if (format < 2)
        db_.execute(kCallLogSchema);
    if (format < 3)
        db_.execute(kChangeNumbersSchema);
    setMeta("format", std::to_string(kFormat));
}

int64_t PrinterMemory::storedChange()
{
    const std::optional<std::string> number = meta("change");
    return number ? numberIn(*number, "o número da última mudança") : 0;
}

std::optional<std::string> PrinterMemory::meta(const char* key)
{
    Statement& query = db_.statement("SELECT value FROM meta WHERE key = ?1");
    query.bindInPlace(1, key);
    if (!query.step())
        return std::nullopt;
    std::string value = query.text(0);
    query.run();
    return value;
}

void PrinterMemory::setMeta(const char* key, const std::string& value)
{
    db_.statement("INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)")
        .bindInPlace(1, key)
        .bindInPlace(2, value)
        .run();
}

void PrinterMemory::importState(const StateFileContents& contents)
{
    save(contents.state);
    saving_.reset(); // load() reads it back
    for (const ZRecord& record : contents.fiscalMemory)
        fiscalMemory_->append(record);
    setMeta("imported", "estado.dat");
    imported_ = true;
}

// Asked of the memory once a connection: only the memory's making imports.
bool PrinterMemory::imported()
{
    if (!imported_)
        imported_ = meta("imported").has_value();
    return *imported_;
}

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
    if (committed_ && newerChange_)
        refresh();
    if (!committed_)
        committed_ = std::make_unique<PrinterState>(read());
    saving_.reset();
    PrinterState state = std::move(*committed_);
    committed_.reset(); // lent to the command: back from save() at the commit
    return state;
}

PrinterState PrinterMemory::read()
{
    const StateImage image = imageIn(db_);
    PrinterState state = validStateOf(image);
    change_ = storedChange();
    sectionBytesOf(state, sectionBytes_);
    markStored(state);
    return state;
}

// The memory holds the state's rows as they are now.
void PrinterMemory::markStored(PrinterState& state)
{
    rows_.clear();
    forEachRowList(state, [&](const RowOwner& owner, auto& list) { rows_[owner] = {list.markStored(), list.size()}; });
}

// The state as of change_ brought to the memory's newest change: the
// sections, lists and rows marked with a later number read onto it. A
// memory whose number went back (replaced by an older copy) is read whole.
void PrinterMemory::refresh()
{
    const int64_t newest = *newerChange_;
    newerChange_.reset();
    if (newest < change_) {
        forgetState();
        return;
    }
    try {
        PrinterState& state = *committed_;
        std::map<std::string, std::string> sections;
        for (Statement& query =
                 db_.statement("SELECT name, data FROM section WHERE change_number > ?1").bind(1, change_);
             query.step();)
            sections[query.text(0)] = query.text(1);
        std::map<RowOwner, size_t> lengths;
        for (Statement& query =
                 db_.statement("SELECT kind, table_number, length FROM row_list WHERE change_number > ?1")
                     .bind(1, change_);
             query.step();)
            lengths[ownerOf(query.integer(0), query.integer(1))] = lengthOf(query.integer(2));
        ListsAside aside(state);
        readSections(state, sections);
        aside.putBack(state);
        std::map<RowOwner, StoredRows> rows;
        forEachRowList(state, [&](const RowOwner& owner, auto& list) {
            const auto changed = lengths.find(owner);
            if (changed != lengths.end()) {
                readChangedRows(db_, owner, change_, changed->second, list, state);
                list.markStored();
            }
            rows[owner] = {list.stamp(), list.size()};
        });
        // The rows read before hold as long as the rates they name do.
        const Rows unchangedRows = sections.count("taxRates") ? Rows::Checked : Rows::Left;
        if (const std::optional<std::string> problem = validateState(state, unchangedRows))
            throw RecordError(*problem);
        rows_ = std::move(rows);
        changedSections(state, sectionBytes_, changedSections_); // the bytes of those read made anew
        change_ = newest;
    } catch (...) {
        forgetState();
        throw;
    }
}

void PrinterMemory::save(PrinterState&& state)
{
    // A rollback undoes what this writes and what it notes of the memory:
    // the state is lent until the commit, so the next load() reads again.
    const int64_t change = change_ + 1;
    bool wrote = false;
    changedSections(state, sectionBytes_, changedSections_);
    for (const size_t i : changedSections_) {
        db_.statement("INSERT OR REPLACE INTO section(name, data, change_number) VALUES(?1, ?2, ?3)")
            .bindInPlace(1, sectionName(i))
            .bindInPlace(2, sectionTextOf(state, i))
            .bind(3, change)
            .run();
        wrote = true;
    }
    std::map<RowOwner, StoredRows> rows;
    forEachRowList(state,
                   [&](const RowOwner& owner, auto& list) { rows[owner] = saveList(owner, list, change, wrote); });
    for (const auto& [owner, was] : rows_)
        if (!rows.count(owner)) {
            dropRows(owner, 0);
            noteList(owner, 0, change);
            wrote = true;
        }
    rows_ = std::move(rows);
    if (wrote) {
        setMeta("change", std::to_string(change));
        changeOnCommit_ = change;
    }
    saving_ = std::make_unique<PrinterState>(std::move(state));
}

// Writes the rows of `list` that changed since it was stored as its owner's
// rows, or all of them when it was not (a list new to its owner), drops the
// owner's rows past its end, and notes the list's length when any of that
// was done.
template <class T>
PrinterMemory::StoredRows PrinterMemory::saveList(const RowOwner& owner, RowList<T>& list, int64_t change, bool& wrote)
{
    const auto was = rows_.find(owner);
    const StoredRows before = was == rows_.end() ? StoredRows{} : was->second;
    const bool whole = before.stamp == 0 || before.stamp != list.stamp();
    bool changed = whole || before.rows != list.size();
    const auto write = [&](size_t i) {
        rowStatement(db_, owner, &RowTable::upsert)
            .bind(2, static_cast<int64_t>(i))
            .bindInPlace(3, encodeRecord(list[i]))
            .bind(4, change)
            .run();
        changed = true;
    };
    if (whole)
        for (size_t i = 0; i < list.size(); ++i)
            write(i);
    else
        list.forEachChanged(write);
    if (before.rows > list.size())
        dropRows(owner, list.size());
    if (changed) {
        noteList(owner, list.size(), change);
        wrote = true;
    }
    return {list.markStored(), list.size()};
}

void PrinterMemory::noteList(const RowOwner& owner, size_t length, int64_t change)
{
    db_.statement("INSERT OR REPLACE INTO row_list(kind, table_number, length, change_number) VALUES(?1, ?2, ?3, ?4)")
        .bind(1, static_cast<int64_t>(owner.kind))
        .bind(2, int64_t{owner.table})
        .bind(3, static_cast<int64_t>(length))
        .bind(4, change)
        .run();
}

void PrinterMemory::dropRows(const RowOwner& owner, size_t from)
{
    rowStatement(db_, owner, &RowTable::dropFrom).bind(2, static_cast<int64_t>(from)).run();
}

std::optional<int64_t> PrinterMemory::rollLength(const std::string& path)
{
    if (!roll_) {
        const std::optional<std::string> at = meta("rollPath");
        const std::optional<std::string> length = meta("rollLength");
        roll_ = RecordedRoll{at.value_or(""),
                             length ? std::optional(numberIn(*length, "o comprimento da bobina")) : std::nullopt};
    }
    return roll_->path == path ? roll_->length : std::nullopt;
}

void PrinterMemory::setRollLength(const std::string& path, int64_t length)
{
    if (!roll_ || roll_->path != path)
        setMeta("rollPath", path);
    setMeta("rollLength", std::to_string(length));
    roll_ = RecordedRoll{path, length};
}

void PrinterMemory::logCall(const CallRecord& r, int64_t keep)
{
    db_.statement(
           "INSERT INTO call_log(time_ms, process, function, arguments, return_code, ack, st1, st2, reason, answer) "
           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
        .bind(1, r.timeMs)
        .bind(2, r.processId)
        .bindInPlace(3, r.function)
        .bindInPlace(4, joinedArguments(r.arguments))
        .bind(5, int64_t{r.returnCode})
        .bind(6, int64_t{r.ack})
        .bind(7, int64_t{r.st1})
        .bind(8, int64_t{r.st2})
        .bindInPlace(9, r.reason)
        .bindInPlace(10, r.answer)
        .run();
    // By the primary key: the oldest rows only, never a count of the table;
    // ids count from 1, so a log of no more than `keep` rows has none.
    const int64_t newest = sqlite3_last_insert_rowid(db_.handle());
    const int64_t droppedThrough = newest - std::max<int64_t>(keep, 1);
    if (droppedThrough > 0)
        db_.statement("DELETE FROM call_log WHERE id <= ?1").bind(1, droppedThrough).run();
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
    if (!exists(path))
        return false;
    requireRegularOrMissing(path); // a FIFO or a device is never opened: it could block
    unsigned char header[20] = {};
    sqlite3_vfs* vfs = sqlite3_vfs_find(sqliteVfs()); // the system's own, under the memory's
    const std::string name = sqliteFileName(path);
    std::vector<std::max_align_t> storage(static_cast<size_t>(vfs->szOsFile) / sizeof(std::max_align_t) + 1);
    auto* file = reinterpret_cast<sqlite3_file*>(storage.data());
    int opened = 0;
    if (vfs->xOpen(vfs, name.c_str(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &opened) != SQLITE_OK) {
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
    return read && size >= static_cast<sqlite3_int64>(sizeof header) &&
        std::memcmp(header, kMagic, sizeof kMagic) == 0 && header[18] == 1 && header[19] == 1;
}

int64_t MemoryReader::dataVersion()
{
    return db_.integer("PRAGMA data_version").value_or(0);
}

namespace {

// The call log's columns in the order callRecordIn() reads them.
#define ONDRIXAL_CALL_COLUMNS                                                                                          \
    "SELECT id, time_ms, process, function, arguments, return_code, ack, st1, st2, reason, answer FROM call_log "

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
