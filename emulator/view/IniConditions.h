// The conditions a user sets on the printer, written to Ondrixal.ini as the
// user would edit them: the keys in one step, the rest of the file
// (comments, order, other keys) kept, the file replaced whole so the driver
// never reads half of it.
#pragma once

#include "emulator/driver/Settings.h"

#include <string>
#include <vector>

namespace ondrixal::view {

// Sets the values in the ini file at `path`, through the driver's one ini
// writer (updateIni). Throws FileError when it cannot.
void writeIniValues(const std::string& path, const std::vector<IniValue>& values);
// One `key=value` in `section`.
void writeIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value);

} // namespace ondrixal::view
