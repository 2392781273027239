#include "IniConditions.h"

#include "emulator/driver/Settings.h"

namespace ondrixal::view {

void writeIniValue(const std::string& path, const std::string& section, const std::string& key, const std::string& value)
{
    // The driver's own writer, under its lock, waiting for another writer
    // as long as a driver call would by default.
    updateIni(path, {{section, key, value}}, Settings{}.lockTimeoutMs);
}

} // namespace ondrixal::view
