// The call log: one record of every driver call by any process on this
// printer, as the printer's window lists it. The driver builds a record when
// a call finishes (CallRecord.h); where records are kept is a CallLog of its own.
#pragma once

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
    Refused,  // 1, but ACK 21 or "Comando não executado" (ST2 bit 0)
    Failed,   // any other return code
};

Outcome outcomeOf(const CallRecord& record);

class CallLog {
public:
    virtual ~CallLog() = default;
    // The kept records with an id above `id`, oldest first.
    virtual std::vector<CallRecord> after(int64_t id) const = 0;
};

// The newest `capacity` records, in memory.
class MemoryCallLog : public CallLog {
public:
    explicit MemoryCallLog(size_t capacity = 10000) : capacity_(capacity) {}
    // Stores the record under the next id, dropping the oldest beyond capacity.
    void append(CallRecord record);
    std::vector<CallRecord> after(int64_t id) const override;

private:
    size_t capacity_;
    int64_t lastId_ = 0;
    std::deque<CallRecord> records_;
};

// The records the driver keeps in the printer's memory (memoria.db), read
// on a connection of their own that only reads, so a call never waits for
// them. While there is no memory at `path`, or it cannot be read, there are
// no records; it is opened again at the next after().
class DatabaseCallLog : public CallLog {
public:
    explicit DatabaseCallLog(std::string path) : path_(std::move(path)) {}
    std::vector<CallRecord> after(int64_t id) const override;
    // The newest record's id; 0 while there is none.
    int64_t lastId() const;

private:
    // Null while there is no memory to read, or it cannot be read now.
    MemoryReader* reader() const;

    std::string path_;
    mutable std::unique_ptr<MemoryReader> reader_;
};

} // namespace ondrixal::view
