// The call log: one record of every driver call by any process on this
// printer, as the printer's window lists it. The driver builds a record when
// a call finishes; where records are kept is a CallLog of its own.
#pragma once

#include "MemoryConnection.h"
#include "emulator/driver/CallRecord.h"
#include "emulator/driver/Memory.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ondrixal::view {

using ondrixal::CallRecord;

enum class Outcome {
    Executed, // 1 and the printer did the command
    Refused, // 1, but ACK 21 or "Comando não executado" (ST2 bit 0)
    Failed, // any other return code
};

Outcome outcomeOf(const CallRecord& record);

class CallLog {
public:
    virtual ~CallLog() = default;
    // The kept records with an id above `id`, oldest first.
    virtual std::vector<CallRecord> after(int64_t id) const = 0;
    // Changes when the log was replaced by another whose ids start again
    // (a printer's memory deleted or replaced): its records are all new.
    virtual int64_t epoch() const { return 0; }
    // Changes whenever records may have been added or dropped, so a reader
    // asks after() only then.
    virtual int64_t version() const = 0;
};

// The newest `capacity` records, in memory.
class MemoryCallLog : public CallLog {
public:
    explicit MemoryCallLog(size_t capacity = 10000) : capacity_(capacity) { }
    // Stores the record under the next id, dropping the oldest beyond capacity.
    void append(CallRecord record);
    std::vector<CallRecord> after(int64_t id) const override;
    int64_t version() const override { return lastId_; }

private:
    size_t capacity_;
    int64_t lastId_ = 0;
    std::deque<CallRecord> records_;
};

// The records the driver keeps in the printer's memory (memoria.db), read
// on a connection that only reads, so a call never waits for them. While
// there is no memory at `path`, or it cannot be read, there are no records;
// a memory deleted, replaced or made anew is a new epoch.
class DatabaseCallLog : public CallLog {
public:
    // On a connection of its own.
    explicit DatabaseCallLog(std::string path);
    // On `connection`, which outlives the log (PrinterView's).
    DatabaseCallLog(std::string path, MemoryConnection& connection);
    ~DatabaseCallLog() override;
    std::vector<CallRecord> after(int64_t id) const override;
    int64_t epoch() const override;
    int64_t version() const override;
    // The newest record's id; 0 while there is none.
    int64_t lastId() const;
    // Another memory file to follow (Ondrixal.ini changed its folder).
    void setPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
    std::unique_ptr<MemoryConnection> own_;
    MemoryConnection& connection_;
};

} // namespace ondrixal::view
