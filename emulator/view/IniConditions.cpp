#include "IniConditions.h"

#include "Files.h"
#include "Settings.h"

namespace ondrixal::view {

void writeIniValue(const std::string& path, const std::string& section, const std::string& key, const std::string& value)
{
    const std::optional<std::string> text = readWhole(path);
    if (!text)
        throw FileError("O arquivo " + path + " não existe mais");
    commitFile(path, withIniValue(*text, section, key, value));
}

} // namespace ondrixal::view
