// The conditions a user sets on the printer, written to Ondrixal.ini as the
// user would edit them: one key at a time, the rest of the file (comments,
// order, other keys) kept, the file replaced whole so the driver never reads
// half of it.
#pragma once

#include <string>

namespace ondrixal::view {

// Sets `key=value` in `section` of the ini file at `path`, through the
// driver's one ini writer (updateIni). Throws FileError when it cannot.
void writeIniValue(const std::string& path, const std::string& section, const std::string& key, const std::string& value);

} // namespace ondrixal::view
