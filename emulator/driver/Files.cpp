#include "Files.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ondrixal {

namespace {

// Reads errno, so it must be called before anything else can change it after the failing call.
std::string failure(const char* what, const std::string& path)
{
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Owns a file descriptor.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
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
            throw FileError(failure("cannot write", path));
        done += static_cast<size_t>(n);
    }
}

std::string parentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool isDirectory(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path)
{
    struct stat info {};
    // lstat looks at the name itself, so a link counts as existing even when its target is gone.
    return lstat(path.c_str(), &info) == 0;
}

bool holds(const std::string& path, const std::string& text)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != static_cast<off_t>(text.size()))
        return false;
    try {
        // A file that vanished since the lstat reads as nullopt, which equals no text, not even an
        // empty one.
        return readWhole(path) == text;
    } catch (const FileError&) {
        return false;
    }
}

bool makeDirectories(const std::string& path)
{
    if (path.empty() || isDirectory(path))
        return true;
    // Climbs to the nearest existing folder and creates downwards: "a/b" leads to "a" and then
    // ".", which exists, so "a" and then "a/b" are made. The parent != path test ends the climb at
    // "/", which is its own parent, and EEXIST allows for another process making the folder
    // meanwhile.
    const std::string parent = parentOf(path);
    if (parent != path && !makeDirectories(parent))
        return false;
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

std::optional<std::string> readWhole(const std::string& path)
{
    Fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT)
            return std::nullopt;
        throw FileError(failure("cannot read", path));
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileError(failure("cannot read", path));
        if (n == 0)
            return text;
        text.append(buffer, static_cast<size_t>(n));
    }
}

void commitFile(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".tmp";
    {
        Fd fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!fd.valid())
            throw FileError(failure("cannot create", temporary));
        writeAll(fd.get(), text, temporary);
        if (fsync(fd.get()) != 0)
            throw FileError(failure("cannot flush", temporary));
    }
    if (rename(temporary.c_str(), path.c_str()) != 0)
        throw FileError(failure("cannot rename over", path));
    Fd dir(open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid() || fsync(dir.get()) != 0)
        throw FileError(failure("cannot flush the directory of", path));
}

int64_t sizeOf(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : 0;
}


void appendDurably(const std::string& path, const std::string& text)
{
    Fd fd(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.valid())
        throw FileError(failure("cannot open", path));
    struct stat before {};
    if (fstat(fd.get(), &before) != 0)
        throw FileError(failure("cannot read the size of", path));
    try {
        writeAll(fd.get(), text, path);
        if (fdatasync(fd.get()) != 0)
            throw FileError(failure("cannot flush", path));
    } catch (const FileError&) {
        const int cause = errno;
        if (ftruncate(fd.get(), before.st_size) == 0)
            fdatasync(fd.get());
        errno = cause;
        throw;
    }
}

void truncateTo(const std::string& path, int64_t length)
{
    Fd fd(open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.valid() || ftruncate(fd.get(), length) != 0 || fdatasync(fd.get()) != 0)
        throw FileError(failure("cannot cut back", path));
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
    static std::atomic<unsigned> serial{0};
    const std::string name = parentOf(path) + "/" + temporaryPrefix(path) + std::to_string(getpid()) + "-" + std::to_string(++serial);
    Fd fd(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.valid())
        throw FileError(failure("cannot create", name));
    try {
        writeAll(fd.get(), text, name);
    } catch (const FileError&) {
        unlink(name.c_str());
        throw;
    }
    return name;
}

void removeTemporariesBeside(const std::string& path)
{
    const std::string dir = parentOf(path);
    // The prefix stops before the process number, so temporaries of other processes match too;
    // none of them may be between writing and renaming when this runs.
    const std::string prefix = temporaryPrefix(path);
    DIR* listing = opendir(dir.c_str());
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing))
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0)
            unlink((dir + "/" + entry->d_name).c_str());
    closedir(listing);
}

void renameOver(const std::string& from, const std::string& to)
{
    if (rename(from.c_str(), to.c_str()) != 0)
        throw FileError(failure("cannot rename over", to));
}

bool writable(const std::string& path)
{
    Fd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    return fd.valid();
}

FileLock::FileLock(const std::string& path, int64_t timeoutMs)
{
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            close(fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    fd_ = fd;
}

FileLock::~FileLock()
{
    // Closing the descriptor gives up the lock. The lock file itself stays: were it removed, one
    // process could hold the old file while another locked a new one of the same name.
    if (fd_ >= 0)
        close(fd_);
}

} // namespace ondrixal
