// A libOndrixal stand-in that does nothing: every function answers 1 at
// once, the status query a clean 6, 0, 0, and answer buffers stay
// zero-filled, so that a benchmark measures the program alone.
#include "driver/Ondrixal.h"

#include <cstring>

namespace {

class Silent {
public:
    explicit Silent(const char* name) : status_(std::strcmp(name, "Tarvonix_FI_RetornoImpressora") == 0) { }

    template <typename... Args>
    int32_t operator()(Args... args)
    {
        (answer(args), ...);
        return 1;
    }

private:
    template <typename Value>
    void answer(Value)
    {
    }
    void answer(int32_t* value)
    {
        if (status_)
            *value = answered_++ == 0 ? 6 : 0; // ACK, then ST1 and ST2
    }

    bool status_;
    int answered_ = 0;
};

} // namespace

#define SILENT_DRIVER_DEFINE(name, params, args)                                                                       \
    extern "C" int32_t name params                                                                                     \
    {                                                                                                                  \
        return Silent(#name) args;                                                                                     \
    }
ONDRIXAL_FUNCTIONS(SILENT_DRIVER_DEFINE)
