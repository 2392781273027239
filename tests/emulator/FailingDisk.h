// Faults of the disk under the printer's memory, planted through SQLite's
// file layer: the flushes of the memory's journal (the commit's) answer
// an error of SQLite's own, as a disk that filled up or a lock taken by
// another program at that instant would.
#pragma once

namespace ondrixal::test {

// While the object lives, SQLite's default file layer, for the databases
// opened since, is one that passes every operation on, but for the flushes
// of a file whose name ends in "-wal" from fail() to heal().
class FailingJournalFlush {
public:
    FailingJournalFlush();
    ~FailingJournalFlush();
    FailingJournalFlush(const FailingJournalFlush&) = delete;
    FailingJournalFlush& operator=(const FailingJournalFlush&) = delete;
    // Every flush answers `sqliteError` (SQLITE_FULL, SQLITE_BUSY, ...).
    void fail(int sqliteError);
    void heal();
    // Whether the flush was reached and failed.
    bool failed() const;
};

} // namespace ondrixal::test
