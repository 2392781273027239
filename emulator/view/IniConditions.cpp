#include "IniConditions.h"

namespace ondrixal::view {

void writeIniValues(const std::string& path, const std::vector<IniValue>& values)
{
    // The driver's own writer, under its lock, waiting for another writer
    // as long as a driver call would by default.
    updateIni(path, values, Settings{}.lockTimeoutMs);
}

void writeIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value)
{
    writeIniValues(path, {{section, key, value}});
}

} // namespace ondrixal::view
