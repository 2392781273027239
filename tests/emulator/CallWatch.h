// Watches, in front of the C library, the calls that make a commit durable
// (fsync and rename) as libOndrixal.so makes them in this test program, so a
// test can check their order.
#pragma once

#include <string>
#include <vector>

namespace ondrixal::test {

// Records "fsync <path>" and "rename <from> <to>" while it lives.
class CallWatch {
public:
    CallWatch();
    ~CallWatch();
    CallWatch(const CallWatch&) = delete;
    CallWatch& operator=(const CallWatch&) = delete;
    std::vector<std::string> calls() const;
};

} // namespace ondrixal::test
