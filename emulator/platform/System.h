// What the emulator asks of the operating system beyond its files
// (Files.h): the process, the folders a driver looks in, the shape of paths,
// the local time, and how the system's programs expect a text file. One
// header, a POSIX side (posix/) and a Win32 side (win32/); paths are UTF-8
// on both.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace ondrixal {

int64_t processId();
// The environment variable's value, empty when unset.
std::string environment(const char* name);

// Named in full, so a list of places searched says which folder it was.
std::string workingDirectory();
// The folder of the running program; looked up once, it stays where it is
// for the process's life. Empty when unknown.
const std::string& programDirectory();

// The folders Ondrixal.ini is looked for in after the working folder and the
// program's: a user's own, then the machine's shared defaults, in order.
//   POSIX:  $XDG_CONFIG_HOME/ondrixal (~/.config/ondrixal); then each of
//           $XDG_CONFIG_DIRS (/etc/xdg) plus /ondrixal, and the default
//           installed with this code (<sysconfdir>/xdg/ondrixal, found from
//           the library's folder, or the program's when a program carries
//           this code, for any prefix)
//   Win32:  %APPDATA%\Ondrixal; then %PROGRAMDATA%\Ondrixal
std::string userSettingsDirectory();
// False when the user has no folder of their own (no home, no APPDATA).
bool userHasSettingsDirectory();
std::vector<std::string> sharedSettingsDirectories();
// The printer's state folder when the ini names none: $XDG_DATA_HOME/ondrixal
// (~/.local/share/ondrixal), or %LOCALAPPDATA%\Ondrixal.
std::string defaultStateDirectory();

// A path that does not depend on the working folder: /... ; C:\..., C:/...,
// \\server\share\... or \... on Windows.
bool isAbsolutePath(const std::string& path);
// `name` inside `directory`, with the system's separator.
std::string joinPath(const std::string& directory, const std::string& name);
// Everything before the last separator; "." when there is none.
std::string directoryOf(const std::string& path);
// The file's own path with every link resolved; none when it is missing.
std::optional<std::string> canonicalPath(const std::string& path);
bool readable(const std::string& path);

// The broken-down local time of a moment, in the system's time zone.
std::tm localTimeParts(std::time_t seconds);

// How the system's own programs read a text file such as Retorno.txt:
// UTF-8 with LF on POSIX, Windows-1252 with CRLF on Windows.
struct TextFileHabit {
    bool windows1252;
    bool crlf;
};
extern const TextFileHabit kSystemTextFiles;

// Whether a system error number (errno; on Windows GetLastError()'s, as
// sqlite3_system_errno answers it) says the disk, or the user's quota, is full.
bool meansDiskFull(int systemError);

// The SQLite VFS to open the memory with (null: SQLite's default) and the
// file name to give it, which on Windows is the long-path form.
const char* sqliteVfs();
std::string sqliteFileName(const std::string& path);

} // namespace ondrixal
