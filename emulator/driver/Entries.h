// The driver's functions as this library carries them out, one for each C
// function of Ondrixal.h and with its name and parameters. Each C function
// (Entries.cpp) keeps its arguments for the call log, then calls its own.
#pragma once

#include "driver/Ondrixal.h"

namespace ondrixal::entry {

#define ONDRIXAL_ENTRY_DECLARE(name, params, args) int32_t name params;
ONDRIXAL_FUNCTIONS(ONDRIXAL_ENTRY_DECLARE)
#undef ONDRIXAL_ENTRY_DECLARE

} // namespace ondrixal::entry
