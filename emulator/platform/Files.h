// The files of the emulated printer: a file committed crash-safe, the lock
// that serialises processes, the paper roll's durable appends and cuts, the
// answer files' temporaries, and the stamp that tells a file was changed.
#pragma once

#include <cstddef>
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

// What each system's side gives the two above (Files.cpp): the size of the
// regular file at `path` itself, none for anything else; and one directory
// made, true when it is there.
std::optional<int64_t> regularFileSize(const std::string& path);
bool makeDirectory(const std::string& path);

// Whether a symbolic link at a file's place is followed (the user's own
// Ondrixal.ini may be one) or refused (every file of the printer).
enum class Links { Refuse, Follow };

// Nothing when the file does not exist; throws FileError when it exists but
// cannot be read or is not a regular file.
std::optional<std::string> readWhole(const std::string& path, Links links = Links::Refuse);

// Which file is at `path` itself, a link not followed: the same text for the
// same file, another once a file was renamed over it; empty when none.
std::string identityOf(const std::string& path);
// The regular file's bytes from `offset` to its end (FileError when it
// cannot be read).
std::string readFrom(const std::string& path, int64_t offset);

// Replaces `path` as one step: a temporary file beside it, of a unique name,
// is written and flushed to disk, renamed over it, and the directory is
// flushed, so a crash at any instant leaves either the old or the new text,
// never a mix. The new file keeps the old one's mode and owner; a `path`
// that is a link or anything but a regular file is refused (FileError).
void commitFile(const std::string& path, const std::string& text);

// The file's size in bytes, 0 when it does not exist.
int64_t sizeOf(const std::string& path);

// A file's identity as far as a change to it goes: a file renamed over it is
// another inode, and a change in place moves its size or its modification
// time, kept to the nanosecond.
struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedNs = 0;
    bool operator==(const FileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
    }
};
// Nothing when there is no file at `path` (a link is followed).
std::optional<FileStamp> stampOf(const std::string& path);

// Appends to a regular file, created when missing, and flushes it to disk
// (a link, FIFO or device at its place is refused with FileError, never
// followed or waited on); when that fails the file is cut back to its
// length before, and FileError thrown.
void appendDurably(const std::string& path, const std::string& text);
// Cuts the regular file to `length` bytes and flushes it.
void truncateTo(const std::string& path, int64_t length);
// Writes `text` to a new file beside `path`, named for this call alone
// (`.<name>.tmp-<pid>-<n>`, on Windows `.wtmp-`, created only where no file
// or link had that name), and answers its name; FileError when it cannot.
std::string writeTemporaryBeside(const std::string& path, const std::string& text);
// Creates `path` holding `text` when nothing is at it, as one step: a
// temporary beside it is written and then linked to the name, so a reader
// never sees a part of it and of two creators one wins. False when something
// already was at `path`; FileError when it cannot be created.
bool createOnce(const std::string& path, const std::string& text);
// The same with a temporary written already (writeTemporaryBeside), which
// is removed: false when something already was at `path`.
bool placeOnce(const std::string& temporary, const std::string& path);
// Removes a temporary that writeTemporaryBeside answered this process (none
// when `temporary` is empty).
void removeTemporary(const std::string& temporary);
// Removes the temporaries beside `path` that a process killed before it
// renamed them left behind: those of a process that no longer runs. Another
// program's call writing its own at the same moment keeps them.
void removeLeftoverTemporariesBeside(const std::string& path);
// Renames `from` over `to`, refused when something other than a regular
// file is at `to`.
void renameOver(const std::string& from, const std::string& to);
// The same for an answer file's temporary, which puts it in place without
// the flush of its data that ext4 makes for a file renamed over another:
// the two are exchanged and the one that was there removed. A reader of
// `to` still finds the old text or the new, never neither.
void placeAnswer(const std::string& temporary, const std::string& to);

// An answer file as a call holds it from before the printer's lock to its
// answer: found writable (created when missing) at once, and later asked
// whether it already holds the call's answer, with no second open. Throws
// FileError when it cannot be written or is not a regular file.
class AnswerFile {
public:
    explicit AnswerFile(const std::string& path);
    ~AnswerFile();
    AnswerFile(const AnswerFile&) = delete;
    AnswerFile& operator=(const AnswerFile&) = delete;
    // True when the file at its path is still the one opened (no other
    // call renamed its answer over it since) and holds exactly `text`.
    bool holds(const std::string& text) const;

private:
    std::string path_;
    intptr_t handle_; // a file descriptor; none on Windows, where a file held open could not be renamed over
    bool readable_ = false;
    uint64_t device_ = 0, inode_ = 0;
};

// A file a call appends to (the paper roll), opened once: a regular file
// opened for writing, created when missing (FileError when it cannot be, or
// is not a regular file).
class AppendedFile {
public:
    explicit AppendedFile(const std::string& path);
    ~AppendedFile();
    AppendedFile(const AppendedFile&) = delete;
    AppendedFile& operator=(const AppendedFile&) = delete;
    // Its length when it was opened.
    int64_t size() const { return size_; }
    // As appendDurably().
    void append(const std::string& text);

private:
    std::string path_;
    intptr_t handle_; // a file descriptor, or a Windows handle
    int64_t size_ = 0;
};

// Throws FileError when something other than a regular file is at `path`.
void requireRegularOrMissing(const std::string& path);

// Makes the pages of a shared mapping of a file writable at once, their
// blocks taken from the file system, so that no later write to them can
// fault (SIGBUS) for a full disk: false when the disk cannot give them. A
// read-only mapping, or a system that cannot do it, is left as it is (true).
bool reserveMappedPages(void* start, size_t length);

// An exclusive lock, held for the object's life, on a lock file (created
// when missing) or on a folder itself, so that writers of one file in it take
// turns without a lock file of their own. A lock file's lock is one that
// both systems see: a Windows program under Wine and a Linux one take turns
// on the same printer.
class FileLock {
public:
    enum class On { LockFile, Folder };
    // Waits up to `timeoutMs`; locked() tells whether it got the lock.
    // Something other than a regular file at a lock file's place is refused
    // at once (FileError, naming what it is), never opened or waited on.
    FileLock(const std::string& path, int64_t timeoutMs, On on = On::LockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return handle_ != kNone; }

private:
    static constexpr intptr_t kNone = -1;
    intptr_t handle_ = kNone; // a file descriptor, or a Windows handle
    [[maybe_unused]] On on_; // a Windows folder lock is a named mutex, not a file
};

} // namespace ondrixal
