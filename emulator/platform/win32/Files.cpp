// The printer's files on Windows. Every file is opened sharing reading,
// writing and deleting, so that the answer files and the ini can be renamed
// over while another program reads them, as the POSIX side allows. A
// reparse point (a symbolic link or junction) at a file's place is refused
// unless the caller follows links, as a link is on POSIX.
#include "emulator/platform/Files.h"

#include "emulator/platform/System.h"
#include "Wide.h"

#include <atomic>
#include <winternl.h>

#include <chrono>
#include <cwchar>
#include <functional>
#include <thread>

namespace ondrixal {

using namespace win32;

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string failure(const char* what, const std::string& path, DWORD error = GetLastError())
{
    return std::string(what) + " " + path + ": " + messageOf(error);
}

FileError notRegular(const std::string& path)
{
    return FileError(path + " não é um arquivo comum: recusado");
}

bool missing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The attributes of what is at `path` itself; none when nothing is.
std::optional<DWORD> attributesOf(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(longPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    return attributes;
}

bool isRegular(DWORD attributes)
{
    return !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE));
}

HANDLE openFile(const std::string& path, DWORD access, DWORD disposition, Links links = Links::Refuse)
{
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (links == Links::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    return CreateFileW(longPath(path).c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
}

// The handle's file is a plain disk file, and not a link when links are refused.
void requireRegular(HANDLE file, const std::string& path, Links links = Links::Refuse)
{
    FILE_BASIC_INFO info{}; // not GetFileInformationByHandle: see stampAt()
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info))
        throw notRegular(path);
    if (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        throw notRegular(path);
    if (links == Links::Refuse && (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        throw FileError("é um link simbólico, recusado: " + path);
}

// A regular file opened for writing, created when missing.
HANDLE openRegularForWriting(const std::string& path)
{
    Handle file(openFile(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS));
    if (!file.valid())
        throw FileError(failure("não foi possível abrir", path));
    requireRegular(file.get(), path);
    return file.release();
}

void writeAll(HANDLE file, const std::string& text, const std::string& path)
{
    size_t done = 0;
    while (done < text.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, text.data() + done, chunk, &written, nullptr) || written == 0)
            throw FileError(failure("não foi possível escrever em", path));
        done += written;
    }
}

int64_t lengthOf(HANDLE file)
{
    LARGE_INTEGER size{};
    return GetFileSizeEx(file, &size) ? static_cast<int64_t>(size.QuadPart) : 0;
}

bool cutTo(HANDLE file, int64_t length)
{
    LARGE_INTEGER position{};
    position.QuadPart = length;
    return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

// Another program may have the file open without sharing its deletion (an
// editor, an antivirus): the renaming is tried again for a moment.
bool moveOver(const std::wstring& from, const std::wstring& to)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::string nameOf(const std::string& path)
{
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Not the Linux side's `.tmp-`: a folder shared with Linux programs (Wine)
// holds temporaries of processes this side cannot see, and each side judges
// only its own as left behind.
std::string temporaryPrefix(const std::string& path)
{
    return "." + nameOf(path) + ".wtmp-";
}

// A new file of a name no one else uses: the process and a serial of its own.
std::string createdTemporary(const std::string& path, const std::string& prefix, Handle& file)
{
    static std::atomic<unsigned> serial{0};
    const std::string name =
        joinPath(directoryOf(path), prefix + std::to_string(processId()) + "-" + std::to_string(++serial));
    HANDLE created = openFile(name, GENERIC_WRITE, CREATE_NEW);
    if (created == INVALID_HANDLE_VALUE)
        throw FileError(failure("não foi possível criar", name));
    file.reset(created);
    return name;
}

// The file's id on its volume, size and write time. The volume itself is
// left out (device 0): asking for its serial number, as
// GetFileInformationByHandle and FILE_ID_INFO do, is under Wine a round trip
// to another process, several a call, and a file replaced keeps its path's
// volume anyway.
std::optional<FileStamp> stampAt(const std::string& path, Links links)
{
    const Handle file(
        CreateFileW(longPath(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | (links == Links::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr));
    FILE_INTERNAL_INFORMATION id{};
    IO_STATUS_BLOCK io{};
    FILE_BASIC_INFO basic{};
    FILE_STANDARD_INFO standard{};
    if (!file.valid() || NtQueryInformationFile(file.get(), &io, &id, sizeof id, FileInternalInformation) != 0 ||
        !GetFileInformationByHandleEx(file.get(), FileBasicInfo, &basic, sizeof basic) ||
        !GetFileInformationByHandleEx(file.get(), FileStandardInfo, &standard, sizeof standard))
        return std::nullopt;
    return FileStamp{0, static_cast<uint64_t>(id.IndexNumber.QuadPart),
                     static_cast<int64_t>(standard.EndOfFile.QuadPart),
                     static_cast<int64_t>(basic.LastWriteTime.QuadPart) * 100};
}

} // namespace

bool isDirectory(const std::string& path)
{
    const std::optional<DWORD> attributes = attributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool exists(const std::string& path)
{
    return attributesOf(path).has_value();
}

std::optional<int64_t> regularFileSize(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(longPath(path).c_str(), GetFileExInfoStandard, &info) ||
        !isRegular(info.dwFileAttributes))
        return std::nullopt;
    return static_cast<int64_t>((static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
}

bool makeDirectory(const std::string& path)
{
    return CreateDirectoryW(longPath(path).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

namespace {

// What is left to read of the regular file open as `file` from `offset`.
std::string readRest(HANDLE file, const std::string& path, Links links, int64_t offset)
{
    requireRegular(file, path, links);
    LARGE_INTEGER start{};
    start.QuadPart = offset;
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        throw FileError(failure("não foi possível ler", path));
    std::string text;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr))
            throw FileError(failure("não foi possível ler", path));
        if (got == 0)
            return text;
        text.append(buffer, got);
    }
}

} // namespace

std::optional<std::string> readWhole(const std::string& path, Links links)
{
    Handle file(openFile(path, GENERIC_READ, OPEN_EXISTING, links));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        if (missing(error))
            return std::nullopt;
        throw FileError(failure("não foi possível ler", path, error));
    }
    return readRest(file.get(), path, links, 0);
}

std::string readFrom(const std::string& path, int64_t offset)
{
    Handle file(openFile(path, GENERIC_READ, OPEN_EXISTING));
    if (!file.valid())
        throw FileError(failure("não foi possível ler", path));
    return readRest(file.get(), path, Links::Refuse, offset);
}

std::string identityOf(const std::string& path)
{
    const std::optional<FileStamp> stamp = stampAt(path, Links::Refuse);
    return stamp ? std::to_string(stamp->device) + ":" + std::to_string(stamp->inode) : std::string();
}

void commitFile(const std::string& path, const std::string& text)
{
    requireRegularOrMissing(path);
    Handle file;
    const std::string temporary = createdTemporary(path, temporaryPrefix(path) + "commit-", file);
    try {
        writeAll(file.get(), text, temporary);
        if (!FlushFileBuffers(file.get()))
            throw FileError(failure("não foi possível gravar no disco", temporary));
        CloseHandle(file.release());
        if (!moveOver(longPath(temporary), longPath(path)))
            throw FileError(failure("não foi possível substituir", path));
    } catch (...) {
        if (file.valid())
            CloseHandle(file.release());
        DeleteFileW(longPath(temporary).c_str());
        throw;
    }
}

int64_t sizeOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(longPath(path).c_str(), GetFileExInfoStandard, &info))
        return 0;
    return static_cast<int64_t>((static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
}

std::optional<FileStamp> stampOf(const std::string& path)
{
    return stampAt(path, Links::Follow);
}

AppendedFile::AppendedFile(const std::string& path)
    : path_(path), handle_(reinterpret_cast<intptr_t>(openRegularForWriting(path)))
{
    size_ = lengthOf(reinterpret_cast<HANDLE>(handle_));
}

AppendedFile::~AppendedFile()
{
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

void AppendedFile::append(const std::string& text)
{
    const HANDLE file = reinterpret_cast<HANDLE>(handle_);
    const int64_t before = lengthOf(file); // the file may have been cut since it was opened
    try {
        LARGE_INTEGER end{};
        end.QuadPart = before;
        if (!SetFilePointerEx(file, end, nullptr, FILE_BEGIN))
            throw FileError(failure("não foi possível escrever em", path_));
        writeAll(file, text, path_);
        if (!FlushFileBuffers(file))
            throw FileError(failure("não foi possível gravar no disco", path_));
    } catch (const FileError&) {
        if (cutTo(file, before))
            FlushFileBuffers(file);
        throw;
    }
}

void truncateTo(const std::string& path, int64_t length)
{
    const Handle file(openRegularForWriting(path));
    if (!cutTo(file.get(), length) || !FlushFileBuffers(file.get()))
        throw FileError(failure("não foi possível cortar", path));
}

std::string writeTemporaryBeside(const std::string& path, const std::string& text)
{
    Handle file;
    const std::string name = createdTemporary(path, temporaryPrefix(path), file);
    try {
        writeAll(file.get(), text, name);
    } catch (const FileError&) {
        CloseHandle(file.release());
        DeleteFileW(longPath(name).c_str());
        throw;
    }
    return name;
}

bool createOnce(const std::string& path, const std::string& text)
{
    return placeOnce(writeTemporaryBeside(path, text), path);
}

bool placeOnce(const std::string& temporary, const std::string& path)
{
    // Renamed without replacing: of two creators, the second finds the first's file.
    const bool created = MoveFileExW(longPath(temporary).c_str(), longPath(path).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    const DWORD cause = GetLastError();
    if (!created)
        DeleteFileW(longPath(temporary).c_str());
    if (!created && cause != ERROR_ALREADY_EXISTS && cause != ERROR_FILE_EXISTS)
        throw FileError(failure("não foi possível criar", path, cause));
    return created;
}

void removeTemporary(const std::string& temporary)
{
    if (!temporary.empty())
        DeleteFileW(longPath(temporary).c_str());
}

namespace {

// Whether the process of `id` has ended: one that cannot be opened for
// want of rights still runs.
bool processEnded(DWORD id)
{
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    if (!process)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// The process that wrote the temporary named `name` (after its prefix:
// `<id>-<n>`), 0 when the name is not one writeTemporaryBeside gives.
DWORD writerOf(const std::wstring& name)
{
    wchar_t* end = nullptr;
    const unsigned long id = std::wcstoul(name.c_str(), &end, 10);
    return end != name.c_str() && *end == L'-' && id > 0 && id <= UINT32_MAX ? static_cast<DWORD>(id) : 0;
}

} // namespace

void removeLeftoverTemporariesBeside(const std::string& path)
{
    const std::string dir = directoryOf(path);
    const std::wstring prefix = wide(temporaryPrefix(path));
    WIN32_FIND_DATAW found{};
    const HANDLE listing = FindFirstFileW(longPath(joinPath(dir, temporaryPrefix(path) + "*")).c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE)
        return;
    do {
        const DWORD writer = writerOf(std::wstring(found.cFileName).substr(prefix.size()));
        if (writer != 0 && writer != GetCurrentProcessId() && processEnded(writer))
            DeleteFileW(longPath(joinPath(dir, utf8(found.cFileName))).c_str());
    } while (FindNextFileW(listing, &found));
    FindClose(listing);
}

void renameOver(const std::string& from, const std::string& to)
{
    requireRegularOrMissing(to);
    if (!moveOver(longPath(from), longPath(to)))
        throw FileError(failure("não foi possível substituir", to));
}

void placeAnswer(const std::string& temporary, const std::string& to)
{
    renameOver(temporary, to);
}

// An open file cannot be renamed over on Windows (another call's answer
// would fail while this one waits for the printer): the answer file is
// opened only to know it can be written, and compared by its path.
AnswerFile::AnswerFile(const std::string& path) : path_(path), handle_(-1)
{
    const Handle file(openRegularForWriting(path));
}

AnswerFile::~AnswerFile() = default;

bool AnswerFile::holds(const std::string& text) const
{
    return ondrixal::holds(path_, text);
}

void requireRegularOrMissing(const std::string& path)
{
    const std::optional<DWORD> attributes = attributesOf(path);
    if (attributes && !isRegular(*attributes))
        throw notRegular(path);
}

// A file mapped by Windows has its blocks from the mapping's making
// (CreateFileMapping extends the file to the size mapped), so no write to
// its pages can fault for a full disk later: nothing to do.
bool reserveMappedPages(void*, size_t)
{
    return true;
}

namespace {

// Tries `attempt` until it holds or `timeoutMs` passed.
bool within(int64_t timeoutMs, const std::function<bool()>& attempt)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!attempt()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A lock file's first byte, locked with LockFileEx: Wine makes it a record
// lock that Linux programs see too.
intptr_t lockedFile(const std::string& path, int64_t timeoutMs)
{
    requireRegularOrMissing(path);
    Handle file(openFile(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS));
    if (!file.valid())
        return -1;
    const bool locked = within(timeoutMs, [&] {
        OVERLAPPED start{};
        return LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start) != 0;
    });
    return locked ? reinterpret_cast<intptr_t>(file.release()) : -1;
}

// A folder cannot be locked on Windows: its writers take turns on a mutex
// named after the folder, which every program of the session sees.
intptr_t lockedFolder(const std::string& path, int64_t timeoutMs)
{
    uint64_t hash = 14695981039346656037ull; // FNV-1a, the same for 32- and 64-bit programs
    for (const wchar_t c : longPath(path))
        hash = (hash ^ static_cast<uint16_t>(towlower(c))) * 1099511628211ull;
    const std::wstring name = L"Local\\Ondrixal-pasta-" + std::to_wstring(hash);
    Handle mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
    if (!mutex.valid())
        return -1;
    const DWORD waited = WaitForSingleObject(mutex.get(), static_cast<DWORD>(timeoutMs));
    return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED ? reinterpret_cast<intptr_t>(mutex.release()) : -1;
}

} // namespace

FileLock::FileLock(const std::string& path, int64_t timeoutMs, On on)
    : handle_(on == On::Folder ? lockedFolder(path, timeoutMs) : lockedFile(path, timeoutMs)), on_(on)
{
}

FileLock::~FileLock()
{
    if (handle_ == kNone)
        return;
    const HANDLE handle = reinterpret_cast<HANDLE>(handle_);
    if (on_ == On::Folder)
        ReleaseMutex(handle);
    CloseHandle(handle);
}

} // namespace ondrixal
