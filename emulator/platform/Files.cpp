// The file primitives built alike on both systems, over each side's own.
#include "emulator/platform/Files.h"

#include "emulator/platform/System.h"

namespace ondrixal {

bool holds(const std::string& path, const std::string& text)
{
    if (regularFileSize(path) != static_cast<int64_t>(text.size()))
        return false;
    try {
        return readWhole(path) == text;
    } catch (const FileError&) {
        return false;
    }
}

void appendDurably(const std::string& path, const std::string& text)
{
    AppendedFile(path).append(text);
}

bool makeDirectories(const std::string& path)
{
    if (path.empty() || isDirectory(path))
        return true;
    const std::string parent = directoryOf(path);
    if (parent != path && !makeDirectories(parent))
        return false;
    return makeDirectory(path);
}

} // namespace ondrixal
