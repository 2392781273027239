// The way every connection to the printer's memory reaches its files:
// SQLite's default VFS, with two guards in front of it and one change.
//  - A file SQLite opens (the database, its -wal and -journal) or maps (its
//    -shm) that is there but is not a regular file (a FIFO, socket, device,
//    directory or link) is refused before SQLite opens it, so that no call
//    waits forever on a FIFO while it holds the printer.
//  - Each region of the -shm that SQLite maps is made writable at once: a
//    disk that cannot give the region's blocks answers SQLITE_FULL there,
//    where a write to the unbacked page later would kill the calling
//    program with SIGBUS.
//  - The -wal grows by a step of zeros at a time, not by each commit's
//    frames, so that a commit's flush seldom has the file's length to write.
#pragma once

#include <optional>
#include <string>

namespace ondrixal {

// The VFS's name, for sqlite3_open_v2; registered on first use over the
// system's VFS of the moment (sqliteVfs(): SQLite's default on POSIX, its
// long-path one on Windows).
const char* memoryVfs();

// Why a guard refused a file on this thread since the last clearing, which
// each call into SQLite begins with: the reason the error it answers is
// told with (none is left from a refusal SQLite passed over).
std::optional<std::string> takeMemoryVfsRefusal();
void clearMemoryVfsRefusal();

} // namespace ondrixal
