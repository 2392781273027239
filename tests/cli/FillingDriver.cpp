// A stand-in libOndrixal.so for the command line's tests, found through
// LD_LIBRARY_PATH as another driver would be: every function notes its name
// in the file $ONDRIXAL_FILLING_CALLS and fills each text answer to the last
// byte of its place, with no terminator, so a reader that looks for one reads
// past the place.
#include "driver/Ondrixal.h"
#include "driver/OndrixalAnswers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct AnswerSize {
    const char* function;
    size_t size;
};

#define FILLING_SIZE(function, parameter, size) AnswerSize{#function, size},
const AnswerSize kSizes[] = {ONDRIXAL_TEXT_ANSWERS(FILLING_SIZE)};
#undef FILLING_SIZE

class Filler {
public:
    explicit Filler(const char* function) : function_(function)
    {
        if (const char* path = std::getenv("ONDRIXAL_FILLING_CALLS"))
            if (FILE* calls = std::fopen(path, "a")) {
                std::fprintf(calls, "%s\n", function);
                std::fclose(calls);
            }
    }

    template <typename... Arguments>
    void operator()(Arguments... arguments)
    {
        (fill(arguments), ...);
    }

private:
    template <typename Input>
    void fill(Input)
    {
    }
    void fill(int32_t* answer) { *answer = 0; }
    void fill(int16_t* answer) { *answer = 0; }
    // The n-th text answer of the function takes the n-th size the table gives it.
    void fill(char* place)
    {
        size_t seen = 0;
        for (const AnswerSize& row : kSizes)
            if (std::strcmp(row.function, function_) == 0 && seen++ == textAnswers_) {
                std::memset(place, 'A' + static_cast<int>(textAnswers_), row.size);
                break;
            }
        ++textAnswers_;
    }

    const char* function_;
    size_t textAnswers_ = 0;
};

} // namespace

#define FILLING_FUNCTION(name, params, args)                                                                           \
    extern "C" int32_t name params                                                                                     \
    {                                                                                                                  \
        Filler fill(#name);                                                                                            \
        fill args;                                                                                                     \
        return 1;                                                                                                      \
    }
ONDRIXAL_FUNCTIONS(FILLING_FUNCTION)
#undef FILLING_FUNCTION
