#include "MemoryVfs.h"

#include "emulator/platform/Files.h"
#include "emulator/platform/System.h"

#include <sqlite3.h>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ondrixal {

namespace {

// The refusal of this thread, kept in storage that needs no destruction: a
// connection closed as the program ends may still go through a guard.
struct Refusal {
    char text[4352]; // a path of PATH_MAX bytes and the words around it
    bool held;
};
thread_local Refusal refused{};

void refuse(const std::string& why)
{
    const size_t length = std::min(why.size(), sizeof refused.text - 1);
    why.copy(refused.text, length);
    refused.text[length] = '\0';
    refused.held = true;
}

// Why what is at `path` is no regular file; nothing when it is one, or
// nothing is there.
std::optional<std::string> notRegularFile(const std::string& path)
{
    try {
        requireRegularOrMissing(path);
        return std::nullopt;
    } catch (const FileError& e) {
        return std::string(e.what());
    }
}

// SQLITE_OK when nothing but a regular file is at `path` (or nothing at
// all); else `code`, the reason kept for the error that follows.
int refusedUnlessRegular(const std::string& path, int code)
{
    std::optional<std::string> why = notRegularFile(path);
    if (!why)
        return SQLITE_OK;
    refuse(*why);
    return code;
}

sqlite3_vfs* systemVfs(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// A database file or its -wal: the system VFS's file behind it, and the
// name it was opened with (SQLite keeps it valid until the file is closed).
struct DatabaseFile {
    sqlite3_file base;
    sqlite3_file* system;
    const char* name;
    sqlite3_int64 length; // the -wal's, as last seen: zeros past its last frame
};

sqlite3_file* systemFile(sqlite3_file* file)
{
    return reinterpret_cast<DatabaseFile*>(file)->system;
}
const sqlite3_io_methods& systemMethods(sqlite3_file* file)
{
    return *systemFile(file)->pMethods;
}

// The guard on the -shm: refused unless a regular file, and each region
// SQLite hands out made writable at once.
int mapShared(sqlite3_file* file, int region, int regionSize, int extend, void volatile** at)
{
    const std::string shm = std::string(reinterpret_cast<DatabaseFile*>(file)->name) + "-shm";
    if (const int refusal = refusedUnlessRegular(shm, SQLITE_IOERR_SHMOPEN))
        return refusal;
    const int result = systemMethods(file).xShmMap(systemFile(file), region, regionSize, extend, at);
    if (result != SQLITE_OK || !*at)
        return result;
    if (!reserveMappedPages(const_cast<void*>(*at), static_cast<size_t>(regionSize))) {
        *at = nullptr;
        refuse("o disco de " + shm + " está cheio");
        return SQLITE_FULL;
    }
    return SQLITE_OK;
}

// The -wal grows ahead of its frames by this many bytes of zeros at a time.
// A commit whose frames make the file longer has its flush write the
// file's new length and blocks as well, which on ext4 costs about three
// times the flush of the frames alone; a step's zeros are flushed once for
// the many commits that then write into it. SQLite reads a -wal's frames up to
// the first one that is not valid, and zeros never are one.
constexpr sqlite3_int64 kJournalStep = 1 << 20;
// SQLite's own write writes at most 128 KiB at once.
constexpr size_t kZerosAtOnce = 64 << 10;

// Grows the -wal with zeros from its end to the step past `end`. Only the
// connection that holds the -wal's write lock writes to it, so no other
// one's frames lie past the end it reads. A disk without room for the
// zeros gives back what they took: the frames may still fit.
void growJournal(sqlite3_file* f, sqlite3_int64 end)
{
    auto* file = reinterpret_cast<DatabaseFile*>(f);
    sqlite3_int64 size = 0;
    if (systemMethods(f).xFileSize(systemFile(f), &size) != SQLITE_OK)
        return;
    file->length = size;
    if (size >= end)
        return;
    const sqlite3_int64 grown = (end + kJournalStep - 1) / kJournalStep * kJournalStep;
    static const std::vector<char> zeros(kZerosAtOnce);
    for (sqlite3_int64 at = size; at < grown;) {
        const int n = static_cast<int>(std::min<sqlite3_int64>(grown - at, kZerosAtOnce));
        if (systemMethods(f).xWrite(systemFile(f), zeros.data(), n, at) != SQLITE_OK) {
            systemMethods(f).xTruncate(systemFile(f), size);
            return;
        }
        at += n;
    }
    file->length = grown;
}

int writeJournal(sqlite3_file* f, const void* from, int n, sqlite3_int64 at)
{
    if (at + n > reinterpret_cast<DatabaseFile*>(f)->length)
        growJournal(f, at + n);
    return systemMethods(f).xWrite(systemFile(f), from, n, at);
}

int truncateJournal(sqlite3_file* f, sqlite3_int64 size)
{
    reinterpret_cast<DatabaseFile*>(f)->length = std::min(reinterpret_cast<DatabaseFile*>(f)->length, size);
    return systemMethods(f).xTruncate(systemFile(f), size);
}

const sqlite3_io_methods& databaseMethods()
{
    static const sqlite3_io_methods methods = [] {
        sqlite3_io_methods m{};
        m.iVersion = 3;
        m.xClose = [](sqlite3_file* f) { return systemMethods(f).xClose(systemFile(f)); };
        m.xRead = [](sqlite3_file* f, void* to, int n, sqlite3_int64 at) {
            return systemMethods(f).xRead(systemFile(f), to, n, at);
        };
        m.xWrite = [](sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
            return systemMethods(f).xWrite(systemFile(f), from, n, at);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return systemMethods(f).xTruncate(systemFile(f), size);
        };
        m.xSync = [](sqlite3_file* f, int flags) { return systemMethods(f).xSync(systemFile(f), flags); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return systemMethods(f).xFileSize(systemFile(f), size);
        };
        m.xLock = [](sqlite3_file* f, int level) { return systemMethods(f).xLock(systemFile(f), level); };
        m.xUnlock = [](sqlite3_file* f, int level) { return systemMethods(f).xUnlock(systemFile(f), level); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return systemMethods(f).xCheckReservedLock(systemFile(f), out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return systemMethods(f).xFileControl(systemFile(f), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) { return systemMethods(f).xSectorSize(systemFile(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return systemMethods(f).xDeviceCharacteristics(systemFile(f));
        };
        m.xShmMap = mapShared;
        m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return systemMethods(f).xShmLock(systemFile(f), offset, n, flags);
        };
        m.xShmBarrier = [](sqlite3_file* f) { systemMethods(f).xShmBarrier(systemFile(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int remove) {
            const bool regular = !notRegularFile(std::string(reinterpret_cast<DatabaseFile*>(f)->name) + "-shm");
            return systemMethods(f).xShmUnmap(systemFile(f), remove && regular); // what another put there stays
        };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
            return systemMethods(f).xFetch(systemFile(f), at, n, out);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
            return systemMethods(f).xUnfetch(systemFile(f), at, p);
        };
        return m;
    }();
    return methods;
}

// The -wal's: the database's, but for its growth.
const sqlite3_io_methods& journalMethods()
{
    static const sqlite3_io_methods methods = [] {
        sqlite3_io_methods m = databaseMethods();
        m.iVersion = 1; // SQLite maps only the database and its -shm
        m.xWrite = writeJournal;
        m.xTruncate = truncateJournal;
        m.xShmMap = nullptr;
        m.xShmLock = nullptr;
        m.xShmBarrier = nullptr;
        m.xShmUnmap = nullptr;
        m.xFetch = nullptr;
        m.xUnfetch = nullptr;
        return m;
    }();
    return methods;
}

// Where the system VFS's own file object lies in one of `vfs`'s.
constexpr size_t kSystemFileAt =
    (sizeof(DatabaseFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

int openFile(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    file->pMethods = nullptr;
    if (const int refusal = name ? refusedUnlessRegular(name, SQLITE_CANTOPEN) : SQLITE_OK)
        return refusal;
    sqlite3_vfs* system = systemVfs(vfs);
    const bool journal = flags & SQLITE_OPEN_WAL;
    if (!(flags & SQLITE_OPEN_MAIN_DB || journal) || !name)
        return system->xOpen(system, name, file, flags, outFlags); // nothing of it is guarded past its opening
    auto* database = reinterpret_cast<DatabaseFile*>(file);
    database->system = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kSystemFileAt);
    database->name = name;
    database->length = 0; // read at the first write past it
    const int result = system->xOpen(system, name, database->system, flags, outFlags);
    if (result != SQLITE_OK || !database->system->pMethods)
        return result;
    if (database->system->pMethods->iVersion < 3) { // every method forwarded must be there
        database->system->pMethods->xClose(database->system);
        return SQLITE_CANTOPEN;
    }
    database->base.pMethods = journal ? &journalMethods() : &databaseMethods();
    return SQLITE_OK;
}

// A VFS of version 2 over `system`, which has every method of that version.
sqlite3_vfs makeVfs(sqlite3_vfs* system, const char* name)
{
    sqlite3_vfs vfs{};
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(kSystemFileAt) + system->szOsFile;
    vfs.mxPathname = system->mxPathname;
    vfs.zName = name;
    vfs.pAppData = system;
    vfs.xOpen = openFile;
    vfs.xDelete = [](sqlite3_vfs* v, const char* path, int syncDir) {
        if (notRegularFile(path))
            return SQLITE_IOERR_DELETE; // what another put at a side file's place stays
        return systemVfs(v)->xDelete(systemVfs(v), path, syncDir);
    };
    vfs.xAccess = [](sqlite3_vfs* v, const char* path, int flags, int* out) {
        return systemVfs(v)->xAccess(systemVfs(v), path, flags, out);
    };
    vfs.xFullPathname = [](sqlite3_vfs* v, const char* path, int size, char* out) {
        return systemVfs(v)->xFullPathname(systemVfs(v), path, size, out);
    };
    vfs.xDlOpen = [](sqlite3_vfs* v, const char* path) { return systemVfs(v)->xDlOpen(systemVfs(v), path); };
    vfs.xDlError = [](sqlite3_vfs* v, int size, char* out) { systemVfs(v)->xDlError(systemVfs(v), size, out); };
    vfs.xDlSym = [](sqlite3_vfs* v, void* library, const char* symbol) {
        return systemVfs(v)->xDlSym(systemVfs(v), library, symbol);
    };
    vfs.xDlClose = [](sqlite3_vfs* v, void* library) { systemVfs(v)->xDlClose(systemVfs(v), library); };
    vfs.xRandomness = [](sqlite3_vfs* v, int size, char* out) {
        return systemVfs(v)->xRandomness(systemVfs(v), size, out);
    };
    vfs.xSleep = [](sqlite3_vfs* v, int microseconds) { return systemVfs(v)->xSleep(systemVfs(v), microseconds); };
    vfs.xCurrentTime = [](sqlite3_vfs* v, double* now) { return systemVfs(v)->xCurrentTime(systemVfs(v), now); };
    vfs.xGetLastError = [](sqlite3_vfs* v, int size, char* out) {
        return systemVfs(v)->xGetLastError(systemVfs(v), size, out);
    };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* now) {
        return systemVfs(v)->xCurrentTimeInt64(systemVfs(v), now);
    };
    return vfs;
}

} // namespace

const char* memoryVfs()
{
    // One over each default VFS SQLite has had when a memory was opened (a
    // program or a test may put a layer of its own in front): a file is
    // then opened by the layer its object's size was taken from. Each has a
    // name of its own copy's too: a program that links the memory's code
    // twice (this library and a test beside it) has each copy's functions.
    struct Over {
        sqlite3_vfs vfs;
        char name[48];
    };
    // Never destroyed: a connection closed as the program ends, after this
    // file's statics are gone, still goes through its VFS.
    static std::mutex& guard = *new std::mutex;
    static auto& made = *new std::map<sqlite3_vfs*, std::unique_ptr<Over>>;
    const std::lock_guard<std::mutex> lock(guard);
    sqlite3_vfs* system = sqlite3_vfs_find(sqliteVfs()); // the system's own: on Windows the long-path one
    std::unique_ptr<Over>& over = made[system];
    if (!over) {
        over = std::make_unique<Over>();
        std::snprintf(over->name, sizeof over->name, "ondrixal-%p", static_cast<void*>(over.get()));
        over->vfs = makeVfs(system, over->name);
        sqlite3_vfs_register(&over->vfs, 0);
    }
    return over->name;
}

std::optional<std::string> takeMemoryVfsRefusal()
{
    if (!refused.held)
        return std::nullopt;
    refused.held = false;
    return std::string(refused.text);
}

void clearMemoryVfsRefusal()
{
    refused.held = false;
}

} // namespace ondrixal
