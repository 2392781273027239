// The files of the emulated printer: a file committed crash-safe, the lock
// that serialises processes, the paper roll's durable appends and cuts, and
// the answer files' temporaries.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace ondrixal {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool isDirectory(const std::string& path);
bool exists(const std::string& path);
// True when `path` is a regular file (not a link) holding exactly `text`.
bool holds(const std::string& path, const std::string& text);
// Creates the directory and its missing parents; false when it cannot.
bool makeDirectories(const std::string& path);

// Nothing when the file does not exist; throws FileError when it exists but
// cannot be read.
std::optional<std::string> readWhole(const std::string& path);

// Replaces `path` as one step: a temporary file beside it is written and
// flushed to disk, renamed over it, and the directory is flushed, so a crash
// at any instant leaves either the old or the new text, never a mix.
void commitFile(const std::string& path, const std::string& text);

// The file's size in bytes, 0 when it does not exist.
int64_t sizeOf(const std::string& path);

// Appends and flushes to disk; when that fails the file is cut back to its
// length before, and FileError thrown.
void appendDurably(const std::string& path, const std::string& text);
// Cuts the file to `length` bytes and flushes it.
void truncateTo(const std::string& path, int64_t length);
// Writes `text` to a new file beside `path`, uniquely named (never an
// existing file or link), and answers its name; FileError when it cannot.
std::string writeTemporaryBeside(const std::string& path, const std::string& text);
// Removes what writeTemporaryBeside(path, ...) left behind.
void removeTemporariesBeside(const std::string& path);
void renameOver(const std::string& from, const std::string& to);
// True when the file can be opened for writing (it is created if missing).
bool writable(const std::string& path);

// An exclusive lock on a lock file, held for the object's life.
class FileLock {
public:
    // Waits up to `timeoutMs`; locked() tells whether it got the lock.
    FileLock(const std::string& path, int64_t timeoutMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace ondrixal
