// UTF-8 paths and texts as the Win32 API takes them: UTF-16, and paths in
// their long form (\\?\C:\..., \\?\UNC\server\share\...), which knows no
// MAX_PATH limit and takes every name as it is.
#pragma once

#include <string>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace ondrixal::win32 {

std::wstring wide(const std::string& utf8);
std::string utf8(const std::wstring& text);
std::string utf8(const wchar_t* text);
// The path made absolute (from the working folder), its separators
// backslashes, in the long form.
std::wstring longPath(const std::string& utf8Path);
// The long form's prefix taken off again, for a path shown to a user.
std::string shownPath(const std::wstring& path);
// The system's message for an error code, as UTF-8.
std::string messageOf(DWORD error);

// Owns a handle.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) { }
    ~Handle()
    {
        if (valid())
            CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    void reset(HANDLE handle)
    {
        if (valid())
            CloseHandle(handle_);
        handle_ = handle;
    }
    HANDLE release()
    {
        HANDLE h = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return h;
    }

private:
    HANDLE handle_;
};

} // namespace ondrixal::win32
