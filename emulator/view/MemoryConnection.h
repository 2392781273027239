// The printer's memory (memoria.db) on a connection of this process that
// only reads (MemoryReader), opened when the file is there and anew when
// another file took its place: deleted for a new printer, replaced by a
// copy, or made again by the driver. The connection stays on the file it
// opened, so the file's identity (device and inode) cannot be reused while
// it is held.
#pragma once

#include "emulator/driver/Memory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ondrixal::view {

class MemoryConnection {
public:
    // The memory at `path`; nothing while there is none, or one the driver
    // is still making (looked at again each time). Throws for a file that
    // is no memory: the next look tries again.
    MemoryReader* at(const std::string& path);
    // One more each time the memory at hand is another file (or none).
    int64_t epoch() const { return epoch_; }
    // Changes with every commit to the memory at `path`, and with its
    // epoch; only a stat and a pragma.
    int64_t version(const std::string& path);
    // Drops the connection after an error: the next look opens it anew.
    void reset();

private:
    std::string path_, identity_;
    std::unique_ptr<MemoryReader> reader_;
    int64_t epoch_ = 0;
};

} // namespace ondrixal::view
