#include "emulator/platform/System.h"

#include "Wide.h"

#include <shlobj.h>

#include <cctype>
#include <vector>

namespace ondrixal {

namespace win32 {

std::wstring wide(const std::string& utf8Text)
{
    if (utf8Text.empty())
        return {};
    const int size = static_cast<int>(utf8Text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, text.data(), length);
    return text;
}

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::string utf8(const wchar_t* text)
{
    return text ? utf8(std::wstring(text)) : std::string();
}

namespace {

const wchar_t kLongPrefix[] = L"\\\\?\\";
const wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";

bool startsWith(const std::wstring& text, const wchar_t* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

} // namespace

std::wstring longPath(const std::string& utf8Path)
{
    std::wstring path = wide(utf8Path);
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    if (path.empty() || startsWith(path, kLongPrefix))
        return path;
    const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return path;
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    full.resize(written);
    if (startsWith(full, L"\\\\"))
        return kLongUncPrefix + full.substr(2);
    return kLongPrefix + full;
}

std::string shownPath(const std::wstring& path)
{
    if (startsWith(path, kLongUncPrefix))
        return "\\\\" + utf8(path.substr(8));
    if (startsWith(path, kLongPrefix))
        return utf8(path.substr(4));
    return utf8(path);
}

std::string messageOf(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length ? utf8(std::wstring(text, length)) : "erro " + std::to_string(error);
    LocalFree(text);
    while (!message.empty() &&
           (message.back() == '\n' || message.back() == '\r' || message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    return message;
}

} // namespace win32

using namespace win32;

namespace {

std::string moduleDirectory(HMODULE module)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return directoryOf(shownPath(path));
}

// A folder of the user or of the machine: the environment's, as a program
// started by the user has it (and as a test sets it), else the shell's.
std::string knownFolder(const char* variable, REFKNOWNFOLDERID id)
{
    const std::string value = environment(variable);
    if (!value.empty())
        return value;
    wchar_t* path = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK)
        folder = utf8(path);
    CoTaskMemFree(path);
    return folder;
}

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

} // namespace

int64_t processId()
{
    return static_cast<int64_t>(GetCurrentProcessId());
}

std::string environment(const char* name)
{
    const std::wstring key = wide(name);
    const DWORD length = GetEnvironmentVariableW(key.c_str(), nullptr, 0);
    if (length == 0)
        return {};
    std::wstring value(length, L'\0');
    value.resize(GetEnvironmentVariableW(key.c_str(), value.data(), length));
    return utf8(value);
}

std::string workingDirectory()
{
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    std::wstring dir(length, L'\0');
    dir.resize(GetCurrentDirectoryW(length, dir.data()));
    return dir.empty() ? std::string(".") : shownPath(dir);
}

const std::string& programDirectory()
{
    static const std::string dir = moduleDirectory(nullptr);
    return dir;
}

std::string userSettingsDirectory()
{
    return joinPath(knownFolder("APPDATA", FOLDERID_RoamingAppData), "Ondrixal");
}

bool userHasSettingsDirectory()
{
    return !knownFolder("APPDATA", FOLDERID_RoamingAppData).empty();
}

std::vector<std::string> sharedSettingsDirectories()
{
    const std::string machine = knownFolder("PROGRAMDATA", FOLDERID_ProgramData);
    return machine.empty() ? std::vector<std::string>{} : std::vector<std::string>{joinPath(machine, "Ondrixal")};
}

std::string defaultStateDirectory()
{
    const std::string base = knownFolder("LOCALAPPDATA", FOLDERID_LocalAppData);
    return joinPath(base.empty() ? workingDirectory() : base, "Ondrixal");
}

bool isAbsolutePath(const std::string& path)
{
    if (!path.empty() && isSeparator(path[0]))
        return true; // \\server\share, or the working drive's root
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        isSeparator(path[2]);
}

std::string joinPath(const std::string& directory, const std::string& name)
{
    if (directory.empty() || isSeparator(directory.back()))
        return directory + name;
    return directory + "\\" + name;
}

std::string directoryOf(const std::string& path)
{
    const size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return ".";
    if (separator == 2 && path[1] == ':')
        return path.substr(0, 3); // C:\ stays the drive's root
    return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

std::optional<std::string> canonicalPath(const std::string& path)
{
    const Handle file(CreateFileW(longPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid())
        return std::nullopt;
    std::wstring target(MAX_PATH, L'\0');
    DWORD length =
        GetFinalPathNameByHandleW(file.get(), target.data(), static_cast<DWORD>(target.size()), FILE_NAME_NORMALIZED);
    if (length >= target.size()) {
        target.resize(length + 1);
        length = GetFinalPathNameByHandleW(file.get(), target.data(), static_cast<DWORD>(target.size()),
                                           FILE_NAME_NORMALIZED);
    }
    if (length == 0)
        return std::nullopt;
    target.resize(length);
    return shownPath(target);
}

bool readable(const std::string& path)
{
    const Handle file(CreateFileW(longPath(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid();
}

std::tm localTimeParts(std::time_t seconds)
{
    std::tm parts{};
    localtime_s(&parts, &seconds);
    return parts;
}

const TextFileHabit kSystemTextFiles{true, true};

bool meansDiskFull(int systemError)
{
    return systemError == ERROR_DISK_FULL || systemError == ERROR_HANDLE_DISK_FULL;
}

const char* sqliteVfs()
{
    return "win32-longpath";
}

std::string sqliteFileName(const std::string& path)
{
    return utf8(longPath(path));
}

} // namespace ondrixal
