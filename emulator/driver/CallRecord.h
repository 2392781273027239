// One driver call as the printer's memory keeps it in its call log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ondrixal {

struct CallRecord {
    int64_t id = 0;        // increasing: a reader asks for the records after the last it has
    int64_t timeMs = 0;    // when the call finished, milliseconds since the epoch
    int64_t processId = 0;
    std::string function;  // "Tarvonix_FI_VendeItem"
    std::vector<std::string> arguments; // as passed, texts decoded from Windows-1252
    int32_t returnCode = 0;
    int32_t ack = 0;       // the status triple, when the call returned 1
    int32_t st1 = 0;
    int32_t st2 = 0;
    std::string reason;    // why it was refused or failed, in Portuguese
    std::string answer;    // what went to the serial answer (Retorno.txt)
};

} // namespace ondrixal
