// The state file of the printers before the database: a versioned text, one
// field a line in a fixed order, closed by a checksum line. It is only read
// now, once, to import such a printer's memory.
#pragma once

#include "State.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ondrixal {

// The newest version of the state file. Its fields are read key-tolerant
// (Records.h), so a field added later needs no new version; a version is
// raised only for a migration of what older files meant (version 3: the
// records of the rates' programming, taken from the rates of older files).
constexpr int kStateVersion = 3;

struct StateFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Everything a state file holds.
struct StateFileContents {
    PrinterState state;
    std::vector<ZRecord> fiscalMemory;
    // The paper roll's length once the last printout was on it, and that
    // printout: a roll shorter by it was cut off by a crash.
    int64_t paperLength = 0;
    std::string lastPrintout;
};

// The last line of a state file whose text before it is `body`.
std::string checksumLine(const std::string& body);

// The state file of the newest version.
std::string encodeState(const StateFileContents& contents);
// Throws StateFileError with the reason when the text is not a whole state
// of a known version.
StateFileContents decodeState(const std::string& text);

} // namespace ondrixal
