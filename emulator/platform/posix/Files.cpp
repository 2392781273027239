#include "emulator/platform/Files.h"

#include "emulator/platform/System.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace ondrixal {

namespace {

// A system error's reason in Portuguese, whatever the process's locale,
// for the failures a user can mend; the C library's text for the others.
std::string reasonOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "permissão negada";
    case ENOENT:
        return "arquivo ou pasta inexistente";
    case ENOSPC:
    case EDQUOT:
        return "o disco está cheio";
    case EROFS:
        return "sistema de arquivos somente para leitura";
    case EISDIR:
        return "é uma pasta";
    case ENOTDIR:
        return "um dos nomes do caminho não é uma pasta";
    case EIO:
        return "erro de entrada e saída";
    case EFBIG:
        return "o arquivo passaria do tamanho permitido";
    default:
        return std::strerror(error);
    }
}

std::string failure(const char* what, const std::string& path)
{
    return std::string(what) + " " + path + ": " + reasonOf(errno);
}

// Owns a file descriptor.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) { }
    ~Fd()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

void writeAll(int fd, const std::string& text, const std::string& path)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw FileError(failure("não foi possível escrever em", path));
        done += static_cast<size_t>(n);
    }
}

// Every file the driver opens is opened this way: a symbolic link at its
// place is refused, never followed (another local user may plant one in a
// shared folder), and a FIFO or device never blocks the call, because the
// file is opened without waiting and refused unless it is a regular file.
// A terminal there never becomes the calling program's own (O_NOCTTY).
constexpr int kSafeOpen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

constexpr intptr_t kNoFile = -1;

// What is at a place where a regular file should be, as a reason names it.
const char* kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "um FIFO";
    if (S_ISSOCK(mode))
        return "um socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "um dispositivo";
    if (S_ISDIR(mode))
        return "uma pasta";
    if (S_ISLNK(mode))
        return "um link simbólico";
    return "um arquivo especial";
}

FileError notRegular(const std::string& path, mode_t mode)
{
    return FileError(path + " não é um arquivo comum (é " + kindOf(mode) + "): recusado");
}

FileError openFailure(const std::string& path, const char* what)
{
    return FileError(failure(errno == ELOOP ? "é um link simbólico, recusado:" : what, path));
}

// What the printer asks of a file: its type, identity and size, never its
// times. A file whose times were read gets a new, finer time at its next
// write (Linux's fine-grained timestamps), and its inode then goes to the
// disk with the data at every flush: a stat of the memory's -wal at each
// call made each commit write twice.
struct Examined {
    mode_t mode = 0;
    uint64_t device = 0, inode = 0;
    int64_t size = 0;
};

std::optional<Examined> examine(int dirFd, const char* path, int flags)
{
    struct statx info { };
    if (statx(dirFd, path, flags, STATX_TYPE | STATX_INO | STATX_SIZE, &info) == 0)
        return Examined{info.stx_mode, makedev(info.stx_dev_major, info.stx_dev_minor), info.stx_ino,
                        static_cast<int64_t>(info.stx_size)};
    if (errno != ENOSYS)
        return std::nullopt;
    struct stat old { }; // a kernel before statx
    const int done = flags & AT_EMPTY_PATH ? fstat(dirFd, &old) : fstatat(dirFd, path, &old, flags);
    if (done != 0)
        return std::nullopt;
    return Examined{old.st_mode, static_cast<uint64_t>(old.st_dev), static_cast<uint64_t>(old.st_ino),
                    static_cast<int64_t>(old.st_size)};
}

// The file at `path` itself (`Links::Refuse`) or where its link leads.
std::optional<Examined> examine(const std::string& path, Links links)
{
    return examine(AT_FDCWD, path.c_str(), links == Links::Refuse ? AT_SYMLINK_NOFOLLOW : 0);
}

Examined requireRegular(int fd, const std::string& path)
{
    const std::optional<Examined> file = examine(fd, "", AT_EMPTY_PATH);
    if (!file)
        throw FileError(failure("não foi possível examinar", path));
    if (!S_ISREG(file->mode))
        throw notRegular(path, file->mode);
    return *file;
}

int openForWriting(const std::string& path, int flags)
{
    return open(path.c_str(), O_CREAT | kSafeOpen | flags, 0644);
}

// `fd`, opened as `path`, when it is a regular file (`found` is what it
// is); closed, and FileError thrown, when it was not opened or is none.
int regularOrClosed(int fd, const std::string& path, Examined& found)
{
    if (fd < 0)
        throw openFailure(path, "não foi possível abrir");
    try {
        found = requireRegular(fd, path);
    } catch (...) {
        close(fd);
        throw;
    }
    return fd;
}

// A regular file opened for writing, created when missing, never truncated
// before it is known to be one; `found` is what it is.
int openRegularForWriting(const std::string& path, int flags, Examined& found)
{
    return regularOrClosed(openForWriting(path, O_WRONLY | flags), path, found);
}

int openRegularForWriting(const std::string& path, int flags)
{
    Examined found;
    return openRegularForWriting(path, flags, found);
}

std::string parentOf(const std::string& path)
{
    return directoryOf(path);
}

} // namespace

bool isDirectory(const std::string& path)
{
    const std::optional<Examined> file = examine(path, Links::Follow);
    return file && S_ISDIR(file->mode);
}

bool exists(const std::string& path)
{
    return examine(path, Links::Refuse).has_value();
}

std::optional<int64_t> regularFileSize(const std::string& path)
{
    const std::optional<Examined> file = examine(path, Links::Refuse);
    if (!file || !S_ISREG(file->mode))
        return std::nullopt;
    return file->size;
}

bool makeDirectory(const std::string& path)
{
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

namespace {

// What is left to read of the regular file open as `fd` from `offset`.
std::string readRest(const Fd& fd, const std::string& path, int64_t offset)
{
    requireRegular(fd.get(), path);
    std::string text;
    char buffer[65536];
    for (off_t at = static_cast<off_t>(offset);;) {
        const ssize_t n = pread(fd.get(), buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileError(failure("não foi possível ler", path));
        if (n == 0)
            return text;
        text.append(buffer, static_cast<size_t>(n));
        at += n;
    }
}

} // namespace

std::optional<std::string> readWhole(const std::string& path, Links links)
{
    const int follow = links == Links::Follow ? 0 : O_NOFOLLOW;
    Fd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | follow));
    if (!fd.valid()) {
        if (errno == ENOENT)
            return std::nullopt;
        throw openFailure(path, "não foi possível ler");
    }
    return readRest(fd, path, 0);
}

std::string readFrom(const std::string& path, int64_t offset)
{
    Fd fd(open(path.c_str(), O_RDONLY | kSafeOpen));
    if (!fd.valid())
        throw openFailure(path, "não foi possível ler");
    return readRest(fd, path, offset);
}

std::string identityOf(const std::string& path)
{
    const std::optional<Examined> file = examine(path, Links::Refuse);
    return file ? std::to_string(file->device) + ":" + std::to_string(file->inode) : std::string();
}

void commitFile(const std::string& path, const std::string& text)
{
    struct stat target { };
    const bool exists = lstat(path.c_str(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode))
        throw notRegular(path, target.st_mode);
    // A name of its own for each writer, created only if it did not exist,
    // so two writers never share a temporary and nothing planted is reused.
    std::string temporary = path + ".XXXXXX";
    Fd fd(mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid())
        throw FileError(failure("não foi possível criar um temporário para", path));
    try {
        // The new file keeps the old one's mode and owner (the owner only
        // where this process may give it).
        if (fchmod(fd.get(), exists ? target.st_mode & 07777 : 0644) != 0)
            throw FileError(failure("não foi possível ajustar as permissões de", temporary));
        if (exists && (target.st_uid != geteuid() || target.st_gid != getegid()))
            (void)!fchown(fd.get(), target.st_uid, target.st_gid);
        writeAll(fd.get(), text, temporary);
        if (fsync(fd.get()) != 0)
            throw FileError(failure("não foi possível gravar no disco", temporary));
        if (rename(temporary.c_str(), path.c_str()) != 0)
            throw FileError(failure("não foi possível substituir", path));
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    Fd dir(open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid() || fsync(dir.get()) != 0)
        throw FileError(failure("não foi possível gravar no disco a pasta de", path));
}

int64_t sizeOf(const std::string& path)
{
    const std::optional<Examined> file = examine(path, Links::Follow);
    return file ? file->size : 0;
}

std::optional<FileStamp> stampOf(const std::string& path)
{
    struct stat info { };
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                     static_cast<int64_t>(info.st_size),
                     static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

AppendedFile::AppendedFile(const std::string& path) : path_(path), handle_(kNoFile)
{
    Examined found;
    handle_ = openRegularForWriting(path, O_APPEND, found);
    size_ = found.size;
}

AppendedFile::~AppendedFile()
{
    close(static_cast<int>(handle_));
}

void AppendedFile::append(const std::string& text)
{
    const int fd = static_cast<int>(handle_);
    // Its length now: the file may have been cut since it was opened.
    struct stat before { };
    if (fstat(fd, &before) != 0)
        throw FileError(failure("não foi possível examinar", path_));
    try {
        writeAll(fd, text, path_);
        if (fdatasync(fd) != 0)
            throw FileError(failure("não foi possível gravar no disco", path_));
    } catch (const FileError&) {
        const int cause = errno;
        if (ftruncate(fd, before.st_size) == 0)
            fdatasync(fd);
        errno = cause;
        throw;
    }
}

void truncateTo(const std::string& path, int64_t length)
{
    Fd fd(openRegularForWriting(path, 0));
    if (ftruncate(fd.get(), length) != 0 || fdatasync(fd.get()) != 0)
        throw FileError(failure("não foi possível cortar", path));
}

namespace {

std::string temporaryPrefix(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return "." + name + ".tmp-";
}

} // namespace

std::string writeTemporaryBeside(const std::string& path, const std::string& text)
{
    // The process id keeps two processes apart, the serial two calls of one;
    // a name taken all the same (a planted file, a process of another pid
    // namespace) is passed over for the next serial.
    static std::atomic<unsigned> serial{0};
    const std::string start = parentOf(path) + "/" + temporaryPrefix(path) + std::to_string(getpid()) + "-";
    for (int attempt = 0;; ++attempt) {
        const std::string name = start + std::to_string(++serial);
        Fd fd(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | kSafeOpen, 0644));
        if (!fd.valid()) {
            if (errno == EEXIST && attempt < 100)
                continue;
            throw openFailure(name, "não foi possível criar");
        }
        try {
            writeAll(fd.get(), text, name);
        } catch (const FileError&) {
            unlink(name.c_str());
            throw;
        }
        return name;
    }
}

bool createOnce(const std::string& path, const std::string& text)
{
    return placeOnce(writeTemporaryBeside(path, text), path);
}

bool placeOnce(const std::string& temporary, const std::string& path)
{
    const bool created = link(temporary.c_str(), path.c_str()) == 0;
    const int cause = errno;
    unlink(temporary.c_str());
    errno = cause;
    if (!created && cause != EEXIST)
        throw FileError(failure("não foi possível criar", path));
    return created;
}

void removeTemporary(const std::string& temporary)
{
    if (!temporary.empty())
        unlink(temporary.c_str());
}

namespace {

// Whether the process of `pid` has ended: a process of another user still
// runs (EPERM).
bool processEnded(pid_t pid)
{
    return kill(pid, 0) != 0 && errno == ESRCH;
}

// The process that wrote the temporary named `name` (after its prefix:
// `<pid>-<n>`), 0 when the name is not one writeTemporaryBeside gives.
pid_t writerOf(const char* name)
{
    char* end = nullptr;
    const long pid = std::strtol(name, &end, 10);
    return end != name && *end == '-' && pid > 0 && pid <= INT32_MAX ? static_cast<pid_t>(pid) : 0;
}

} // namespace

void removeLeftoverTemporariesBeside(const std::string& path)
{
    const std::string dir = parentOf(path);
    const std::string prefix = temporaryPrefix(path);
    DIR* listing = opendir(dir.c_str());
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0)
            continue;
        const pid_t writer = writerOf(entry->d_name + prefix.size());
        if (writer != 0 && writer != getpid() && processEnded(writer))
            unlink((dir + "/" + entry->d_name).c_str());
    }
    closedir(listing);
}

void renameOver(const std::string& from, const std::string& to)
{
    requireRegularOrMissing(to);
    if (rename(from.c_str(), to.c_str()) != 0)
        throw FileError(failure("não foi possível substituir", to));
}

// ext4 writes a file's data out at once when it is renamed over another (a
// guard for programs that replace files without flushing them), and frees
// the old file's blocks, each a request to the disk: about 100 µs an answer
// file. Exchanged, neither is asked; an answer file needs no flush, the
// memory being what keeps the call. Where the file system cannot exchange
// (or nothing is at `to` yet) it is renamed.
void placeAnswer(const std::string& temporary, const std::string& to)
{
    requireRegularOrMissing(to);
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
        unlink(temporary.c_str()); // the old answer, now at the temporary's name
        return;
    }
    if (rename(temporary.c_str(), to.c_str()) != 0)
        throw FileError(failure("não foi possível substituir", to));
}

AnswerFile::AnswerFile(const std::string& path) : path_(path), handle_(kNoFile)
{
    // Opened for reading too where the file allows it, to be compared later;
    // a file this process may only write is written anew by every call.
    int fd = openForWriting(path, O_RDWR);
    readable_ = fd >= 0;
    if (!readable_ && errno == EACCES)
        fd = openForWriting(path, O_WRONLY);
    Examined found;
    handle_ = regularOrClosed(fd, path, found);
    device_ = found.device;
    inode_ = found.inode;
}

AnswerFile::~AnswerFile()
{
    close(static_cast<int>(handle_));
}

bool AnswerFile::holds(const std::string& text) const
{
    if (!readable_)
        return false;
    const std::optional<Examined> file = examine(path_, Links::Refuse);
    if (!file || !S_ISREG(file->mode) || file->device != device_ || file->inode != inode_ ||
        file->size != static_cast<int64_t>(text.size()))
        return false;
    // One byte more than the answer: a file grown since it was examined
    // reads longer.
    std::string bytes(text.size() + 1, '\0');
    ssize_t n = 0;
    do
        n = pread(static_cast<int>(handle_), bytes.data(), bytes.size(), 0);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(text.size()) && bytes.compare(0, text.size(), text) == 0;
}

void requireRegularOrMissing(const std::string& path)
{
    const std::optional<Examined> file = examine(path, Links::Refuse);
    if (file && !S_ISREG(file->mode))
        throw notRegular(path, file->mode);
}

namespace {

// A lock file is locked twice: with flock(), which other Linux programs of
// the printer take, and with an open file description's record lock, which
// is what Wine turns a Windows program's LockFileEx into (the two kinds do
// not see each other). A folder takes flock() alone.
bool tryLock(int fd, FileLock::On on)
{
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    if (on == FileLock::On::Folder)
        return true;
    struct flock whole { };
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(fd, F_OFD_SETLK, &whole) == 0)
        return true;
    flock(fd, LOCK_UN);
    return false;
}

// Takes `fd`'s lock within `timeoutMs`; closes it and answers -1 otherwise.
int lockedWithin(int fd, FileLock::On on, int64_t timeoutMs)
{
    if (fd < 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!tryLock(fd, on)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            close(fd);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return fd;
}

} // namespace

namespace {

// The lock file, created when missing; -1 when it cannot be opened, and
// FileError when something other than a regular file is at its place.
int openLockFile(const std::string& path)
{
    try {
        return openRegularForWriting(path, 0);
    } catch (const FileError&) {
        requireRegularOrMissing(path);
        return -1;
    }
}

} // namespace

FileLock::FileLock(const std::string& path, int64_t timeoutMs, On on)
    : handle_(
          lockedWithin(on == On::Folder ? open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : openLockFile(path),
                       on, timeoutMs)),
      on_(on)
{
}

FileLock::~FileLock()
{
    if (handle_ != kNone)
        close(static_cast<int>(handle_));
}

bool reserveMappedPages(void* start, size_t length)
{
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t from = reinterpret_cast<uintptr_t>(start) & ~(page - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + length + page - 1) & ~(page - 1);
    // Each page faulted in for writing now, as a write would: a page whose
    // blocks the file system cannot give fails here (EFAULT) instead of
    // raising SIGBUS at that write.
    while (madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) != 0) {
        if (errno == EFAULT)
            return false;
        if (errno != EINTR && errno != EAGAIN)
            return true; // a read-only mapping (EINVAL), or a system that cannot populate one
    }
    return true;
}

} // namespace ondrixal
