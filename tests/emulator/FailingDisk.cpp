#include "FailingDisk.h"

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace ondrixal::test {
namespace {

sqlite3_vfs* underlying = nullptr;
int plantedError = SQLITE_OK;
bool flushFailed = false;

// A file of the layer: the real file's object follows it in memory.
struct LayerFile {
    sqlite3_file base;
    bool journal;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

LayerFile* layer(sqlite3_file* f)
{
    return reinterpret_cast<LayerFile*>(f);
}
const sqlite3_io_methods& realMethods(sqlite3_file* f)
{
    return *layer(f)->real()->pMethods;
}

int xClose(sqlite3_file* f)
{
    return realMethods(f).xClose(layer(f)->real());
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
{
    return realMethods(f).xRead(layer(f)->real(), b, n, o);
}
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    return realMethods(f).xWrite(layer(f)->real(), b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return realMethods(f).xTruncate(layer(f)->real(), size);
}
int xSync(sqlite3_file* f, int flags)
{
    if (layer(f)->journal && plantedError != SQLITE_OK) {
        flushFailed = true;
        return plantedError;
    }
    return realMethods(f).xSync(layer(f)->real(), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return realMethods(f).xFileSize(layer(f)->real(), size);
}
int xLock(sqlite3_file* f, int level)
{
    return realMethods(f).xLock(layer(f)->real(), level);
}
int xUnlock(sqlite3_file* f, int level)
{
    return realMethods(f).xUnlock(layer(f)->real(), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out)
{
    return realMethods(f).xCheckReservedLock(layer(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg)
{
    return realMethods(f).xFileControl(layer(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f)
{
    return realMethods(f).xSectorSize(layer(f)->real());
}
int xDeviceCharacteristics(sqlite3_file* f)
{
    return realMethods(f).xDeviceCharacteristics(layer(f)->real());
}
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** at)
{
    return realMethods(f).xShmMap(layer(f)->real(), region, size, extend, at);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return realMethods(f).xShmLock(layer(f)->real(), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f)
{
    realMethods(f).xShmBarrier(layer(f)->real());
}
int xShmUnmap(sqlite3_file* f, int deleting)
{
    return realMethods(f).xShmUnmap(layer(f)->real(), deleting);
}
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p)
{
    return realMethods(f).xFetch(layer(f)->real(), o, n, p);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p)
{
    return realMethods(f).xUnfetch(layer(f)->real(), o, p);
}

const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    LayerFile* file = layer(f);
    file->base.pMethods = nullptr;
    const int opened = underlying->xOpen(underlying, name, file->real(), flags, outFlags);
    if (file->real()->pMethods == nullptr)
        return opened;
    const std::string path = name ? name : "";
    file->journal = path.size() > 4 && path.compare(path.size() - 4, 4, "-wal") == 0;
    file->base.pMethods = &kMethods;
    return opened;
}

sqlite3_vfs layerVfs;

} // namespace

FailingJournalFlush::FailingJournalFlush()
{
    if (!underlying) {
        underlying = sqlite3_vfs_find(nullptr);
        layerVfs = *underlying;
        layerVfs.zName = "ondrixal-test-failing";
        layerVfs.szOsFile = static_cast<int>(sizeof(LayerFile)) + underlying->szOsFile;
        layerVfs.xOpen = xOpen;
    }
    plantedError = SQLITE_OK;
    flushFailed = false;
    sqlite3_vfs_register(&layerVfs, 1);
}

void FailingJournalFlush::fail(int sqliteError)
{
    plantedError = sqliteError;
    flushFailed = false;
}

void FailingJournalFlush::heal()
{
    plantedError = SQLITE_OK;
}

FailingJournalFlush::~FailingJournalFlush()
{
    plantedError = SQLITE_OK;
    sqlite3_vfs_register(underlying, 1);
}

bool FailingJournalFlush::failed() const
{
    return flushFailed;
}

} // namespace ondrixal::test
