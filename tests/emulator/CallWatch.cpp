#include "CallWatch.h"

#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <unistd.h>

namespace ondrixal::test {
namespace {

std::mutex& guard()
{
    static std::mutex m;
    return m;
}

// Null while no watch is alive.
std::vector<std::string>*& watched()
{
    static std::vector<std::string>* calls = nullptr;
    return calls;
}

void record(const std::string& call)
{
    const std::lock_guard<std::mutex> hold(guard());
    if (watched())
        watched()->push_back(call);
}

std::string pathOf(int fd)
{
    char path[4096];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : "?";
}

template <class F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

CallWatch::CallWatch()
{
    const std::lock_guard<std::mutex> hold(guard());
    watched() = new std::vector<std::string>;
}

CallWatch::~CallWatch()
{
    const std::lock_guard<std::mutex> hold(guard());
    delete watched();
    watched() = nullptr;
}

std::vector<std::string> CallWatch::calls() const
{
    const std::lock_guard<std::mutex> hold(guard());
    return *watched();
}

} // namespace ondrixal::test

// This program's own fsync and rename come before the C library's for every
// library it loads, libOndrixal.so included; each records, then calls the real one.
extern "C" int fsync(int fd)
{
    ondrixal::test::record("fsync " + ondrixal::test::pathOf(fd));
    static const auto next = ondrixal::test::real<int (*)(int)>("fsync");
    return next(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    ondrixal::test::record(std::string("rename ") + from + " " + to);
    static const auto next = ondrixal::test::real<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}
