// The C functions of libOndrixal.so, made from the one table of the
// functions: each keeps its arguments as passed for the call's record in
// the call log, so no function lists its arguments twice.
#include "Call.h"
#include "CallRecord.h"
#include "Entries.h"

using namespace ondrixal;

#define ONDRIXAL_ENTRY_DEFINE(name, params, args)                                                                      \
    int32_t ONDRIXAL_CALL name params                                                                                  \
    {                                                                                                                  \
        const PassedArguments passed(loggedArguments args);                                                            \
        return entry::name args;                                                                                       \
    }

extern "C" {
ONDRIXAL_FUNCTIONS(ONDRIXAL_ENTRY_DEFINE)
}
