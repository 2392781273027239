// The printer's memory in its SQLite database (memoria.db): the state's
// sections and rows, the fiscal memory, and the paper roll's length at the
// last commit. One call is one transaction: begin(), load(), the command,
// save(), commit(); rollback() or the end of the object undoes it.
//
// The object may serve many calls of one process: it keeps the state its
// last commit wrote, and load() answers that state, with what other
// connections changed since read onto it (by the change numbers every
// commit marks its writes with), so a call reads only what another process
// changed; save() writes only the sections whose fields differ and the rows
// the lists noted, and a call that changed nothing writes no state.
#pragma once

#include "CallRecord.h"
#include "Database.h"
#include "emulator/platform/Files.h"
#include "emulator/model/FiscalMemory.h"
#include "emulator/model/Records.h"
#include "emulator/model/StateFile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ondrixal {

class DatabaseFiscalMemory;

class PrinterMemory {
public:
    PrinterMemory(const std::string& path, int64_t busyTimeoutMs);
    ~PrinterMemory();
    PrinterMemory(const PrinterMemory&) = delete;
    PrinterMemory& operator=(const PrinterMemory&) = delete;

    // False when the database file is no longer the one this object last
    // committed to (replaced or rewritten by someone else), or its -wal or
    // -shm is not the one it writes (deleted under it): open it anew.
    bool fileUnchanged() const;

    // BEGIN IMMEDIATE: the call has the memory to itself until commit().
    // True when the memory is new: its tables were created just now.
    bool begin();
    void commit();
    void rollback();

    // A state file's whole contents, into a new memory.
    void importState(const StateFileContents& contents);
    // Whether a state file was imported into this memory.
    bool imported();
    // Whether the printer is still to be programmed from [Setup]: a memory
    // made with nothing imported, until its programming is committed.
    bool awaitingSetup();
    void setAwaitingSetup(bool awaiting);

    PrinterState load();
    // Writes the sections of `state` that differ from what load() read, and
    // the rows its lists say changed, under the next change number.
    void save(PrinterState&& state);
    void save(const PrinterState& state) { save(PrinterState(state)); } // a copy
    FiscalMemory& fiscalMemory();

    // The paper roll's length at the last commit, when it was at `path`.
    std::optional<int64_t> rollLength(const std::string& path);
    // Records the roll's path and length.
    void setRollLength(const std::string& path, int64_t length);

    // Adds the call's record to the call log under the next id, and drops
    // the records older than the newest `keep` (at least 1).
    void logCall(const CallRecord& record, int64_t keep);

private:
    // A long list's rows as the memory holds them: the stamp the list got
    // when they were stored (RowList), and their number.
    struct StoredRows {
        uint64_t stamp = 0;
        size_t rows = 0;
    };

    void forgetState();
    void createTables();
    void upgradeFrom(int64_t format);
    int64_t storedChange();
    PrinterState read();
    void refresh();
    void markStored(PrinterState& state);
    template <class T>
    StoredRows saveList(const RowOwner& owner, RowList<T>& list, int64_t change, bool& wrote);
    void noteList(const RowOwner& owner, size_t length, int64_t change);
    void dropRows(const RowOwner& owner, size_t from);
    std::optional<std::string> meta(const char* key);
    void setMeta(const char* key, const std::string& value);

    std::string path_;
    Database db_;
    std::unique_ptr<DatabaseFiscalMemory> fiscalMemory_;
    bool inTransaction_ = false;
    int64_t dataVersion_ = -1;
    std::optional<FileStamp> committedFile_;
    std::optional<std::string> walFile_, shmFile_;
    // The state as the memory holds it as of its change number change_,
    // lent by load() to the command (a load() with nothing lent reads the
    // memory whole, one after another connection's change reads what
    // changed), and what save() compares with: each section's bytes
    // (RecordBytes), each long list's stamp and rows.
    std::unique_ptr<PrinterState> committed_; // by pointer: a whole state is costly to move
    int64_t change_ = 0;
    std::optional<int64_t> newerChange_; // the memory's, when another connection changed the state since change_
    std::vector<std::string> sectionBytes_;
    std::vector<size_t> changedSections_; // by a command, room kept from call to call
    std::map<RowOwner, StoredRows> rows_;
    std::optional<int64_t> changeOnCommit_; // the number this transaction's changes bear
    // The roll's path and length as the memory records them, read once
    // while no other connection commits.
    struct RecordedRoll {
        std::string path;
        std::optional<int64_t> length;
    };
    std::optional<RecordedRoll> roll_;
    std::optional<bool> imported_;
    bool programmed_ = false; // read so: the printer no longer awaits its programming
    bool formatKnown_ = false; // the tables and format as a commit of this connection left them
    bool checkpointed_ = false; // a commit of this connection copied the -wal into the file
    // What this transaction saves, committed_ once it is committed.
    std::unique_ptr<PrinterState> saving_;
};

// The memory as another program than the driver reads it (the printer's
// window): a connection of its own that only reads (PRAGMA query_only),
// never BEGIN IMMEDIATE and never the driver's lock, so a call never waits
// for it. The file must exist (DatabaseError otherwise).
class MemoryReader {
public:
    explicit MemoryReader(const std::string& path);

    // Whether the file at `path` is a new memory the driver is still making:
    // empty, or a database not yet in WAL mode. A reader leaves it alone
    // until it is made: its reads would take a lock that setting WAL, in
    // the driver's first call, must wait for. Any other file is opened, and
    // one that is no memory refused for its reason.
    static bool stillBeingMade(const std::string& path);

    // The state as last committed, read in one snapshot; a memory whose
    // tables are not made yet reads as a new printer. Throws RecordError for
    // a state this build does not read or out of the printer's limits.
    PrinterState state();
    // Differs from its last answer once another connection committed.
    int64_t dataVersion();
    // The call log's records with an id above `id`, oldest first; none
    // while the memory has no call log yet.
    std::vector<CallRecord> callsAfter(int64_t id);
    // The call log's newest record; none while it has none.
    std::optional<CallRecord> lastCall();

private:
    static constexpr int64_t kReaderTimeoutMs = 2000;
    Database db_;
};

} // namespace ondrixal
