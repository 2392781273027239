// One driver call as the printer's memory keeps it in its call log, and its
// making: the driver builds a call's record when the call finishes.
#pragma once

#include "emulator/model/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ondrixal {

struct CallRecord {
    int64_t id = 0; // increasing: a reader asks for the records after the last it has
    int64_t timeMs = 0; // when the call finished, milliseconds since the epoch
    int64_t processId = 0;
    std::string function; // "Tarvonix_FI_VendeItem"
    std::vector<std::string> arguments; // as passed, texts decoded from Windows-1252
    int32_t returnCode = 0;
    int32_t ack = 0; // the status triple, when the call returned 1
    int32_t st1 = 0;
    int32_t st2 = 0;
    std::string reason; // why it was refused or failed, in Portuguese
    std::string answer; // what went to the serial answer (Retorno.txt)
};

// An argument as the log shows it: a text quoted and decoded from
// Windows-1252 (a null address is "NULL"), a number as it is, and a place
// the driver fills as "(resposta)".
std::string loggedArgument(const char* text);
std::string loggedArgument(int64_t number);
template <typename Answer>
std::string loggedArgument(Answer*)
{
    return "(resposta)";
}

// A driver function's arguments, in order: loggedArguments(codigo, casasDecimais, ...).
template <typename... Arguments>
std::vector<std::string> loggedArguments(const Arguments&... arguments)
{
    return {loggedArgument(arguments)...};
}

// The record of a call that just finished in this process.
CallRecord recordOfCall(const std::string& function, std::vector<std::string> arguments, const Result& result,
                        const std::string& answer);

// Retorno.txt as the driver writes it for a call: its function, return
// code, status (when it returned 1), reason and serial answer.
std::string replyText(const std::string& function, const Result& result, const std::string& answer);
// The same for a call of the log.
std::string replyText(const CallRecord& record);

} // namespace ondrixal
