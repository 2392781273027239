// The printer's memory in its SQLite database (memoria.db): the state's
// sections and rows, the fiscal memory, and the paper roll's length at the
// last commit. One call is one transaction: begin(), load(), the command,
// save(), commit(); anything else rolls back.
#pragma once

#include "Database.h"
#include "FiscalMemory.h"
#include "Records.h"
#include "StateFile.h"

#include <memory>
#include <string>

namespace ondrixal {

class PrinterMemory {
public:
    PrinterMemory(const std::string& path, int64_t busyTimeoutMs);
    ~PrinterMemory();

    // BEGIN IMMEDIATE: the call has the memory to itself until commit().
    // True when the memory is new: its tables were created just now.
    bool begin();
    void commit();

    // A state file's whole contents, into a new memory.
    void importState(const StateFileContents& contents);
    // Whether a state file was imported into this memory.
    bool imported();

    PrinterState load();
    // Writes the sections and rows of `state` that differ from what load() read.
    void save(const PrinterState& state);
    FiscalMemory& fiscalMemory() { return *fiscalMemory_; }

    // The paper roll's length at the last commit, when it was at `path`.
    std::optional<int64_t> rollLength(const std::string& path);
    void setRollLength(const std::string& path, int64_t length);

private:
    void createTables();
    std::optional<std::string> meta(const char* key);
    void setMeta(const char* key, const std::string& value);

    Database db_;
    StateImage loaded_;
    std::unique_ptr<FiscalMemory> fiscalMemory_;
    bool inTransaction_ = false;
};

} // namespace ondrixal
