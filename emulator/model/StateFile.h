// The state file: a versioned text, one field a line in a fixed order, closed
// by a checksum line, so a damaged or cut file is recognised and never
// mistaken for a state.
#pragma once

#include "State.h"

#include <stdexcept>
#include <string>

namespace ondrixal {

// A field added later is appended to the structure's field list under
// `if (a.version >= N)`, with kStateVersion raised to N: files of older
// versions then still load, the new field keeping its default.
constexpr int kStateVersion = 3;

struct StateFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string encodeState(const PrinterState& state);
// Throws StateFileError with the reason when the text is not a whole state
// of a known version.
PrinterState decodeState(const std::string& text);

} // namespace ondrixal
