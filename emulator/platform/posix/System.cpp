#include "emulator/platform/System.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <sstream>
#include <sys/auxv.h>
#include <unistd.h>

// The installed default Ondrixal.ini's directory relative to the installed
// library's and to the installed programs', set by the build from the
// install layout.
#if !defined(ONDRIXAL_INI_FROM_LIBDIR) || !defined(ONDRIXAL_INI_FROM_BINDIR)
#error                                                                                                                 \
    "ONDRIXAL_INI_FROM_LIBDIR and ONDRIXAL_INI_FROM_BINDIR must name the installed ini's directory relative to the library's and the programs'"
#endif

namespace ondrixal {

namespace {

std::string home()
{
    return environment("HOME");
}

std::string xdgDataHome()
{
    const std::string value = environment("XDG_DATA_HOME");
    return value.empty() ? home() + "/.local/share" : value;
}

std::string xdgConfigHome()
{
    const std::string value = environment("XDG_CONFIG_HOME");
    return value.empty() ? home() + "/.config" : value;
}

std::vector<std::string> xdgConfigDirs()
{
    std::string value = environment("XDG_CONFIG_DIRS");
    if (value.empty())
        value = "/etc/xdg";
    std::vector<std::string> dirs;
    std::istringstream parts(value);
    for (std::string dir; std::getline(parts, dir, ':');)
        if (!dir.empty())
            dirs.push_back(dir);
    return dirs;
}

std::string programDirFromProc()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string exe(path, static_cast<size_t>(length));
    return exe.substr(0, exe.rfind('/'));
}

// The installed default's directory, taken from where the code reading it
// was installed: this library's folder, or the program's when a program
// carries this code itself (the printer's window), so that an install to any
// prefix finds its own default.
std::string installedIniDirOfThisCode()
{
    static const char anchor = 0;
    Dl_info code{};
    if (dladdr(&anchor, &code) == 0 || !code.dli_fname)
        return {};
    // The program's entry point lies in the program's own file.
    Dl_info program{};
    const bool inProgram =
        dladdr(reinterpret_cast<void*>(getauxval(AT_ENTRY)), &program) != 0 && program.dli_fbase == code.dli_fbase;
    const std::string dir = inProgram ? programDirectory() + "/" + ONDRIXAL_INI_FROM_BINDIR
                                      : directoryOf(code.dli_fname) + "/" + ONDRIXAL_INI_FROM_LIBDIR;
    return canonicalPath(dir).value_or(dir);
}

} // namespace

int64_t processId()
{
    return getpid();
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string workingDirectory()
{
    char dir[4096];
    return getcwd(dir, sizeof dir) ? std::string(dir) : std::string(".");
}

const std::string& programDirectory()
{
    static const std::string dir = programDirFromProc();
    return dir;
}

std::string userSettingsDirectory()
{
    return xdgConfigHome() + "/ondrixal";
}

bool userHasSettingsDirectory()
{
    return !home().empty() || !environment("XDG_CONFIG_HOME").empty();
}

std::vector<std::string> sharedSettingsDirectories()
{
    static const std::string installed = installedIniDirOfThisCode();
    std::vector<std::string> dirs;
    for (const std::string& dir : xdgConfigDirs())
        dirs.push_back(dir + "/ondrixal");
    if (!installed.empty())
        dirs.push_back(installed);
    return dirs;
}

std::string defaultStateDirectory()
{
    return xdgDataHome() + "/ondrixal";
}

bool isAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

std::string joinPath(const std::string& directory, const std::string& name)
{
    std::string path;
    path.reserve(directory.size() + 1 + name.size()); // one allocation: a call joins about ten
    return path.append(directory).append(1, '/').append(name);
}

std::string directoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> canonicalPath(const std::string& path)
{
    char target[PATH_MAX];
    if (!realpath(path.c_str(), target))
        return std::nullopt;
    return std::string(target);
}

bool readable(const std::string& path)
{
    return access(path.c_str(), R_OK) == 0;
}

std::tm localTimeParts(std::time_t seconds)
{
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

const TextFileHabit kSystemTextFiles{false, false};

bool meansDiskFull(int systemError)
{
    return systemError == ENOSPC || systemError == EDQUOT;
}

const char* sqliteVfs()
{
    return nullptr;
}

std::string sqliteFileName(const std::string& path)
{
    return path;
}

} // namespace ondrixal
