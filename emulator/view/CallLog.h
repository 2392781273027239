// The call log: one record of every driver call by any process on this
// printer, as the printer's window lists it. The driver builds a record when
// a call finishes; where records are kept is a CallLog of its own.
#pragma once

#include "Result.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ondrixal::view {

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

enum class Outcome {
    Executed, // 1 and the printer did the command
    Refused,  // 1, but ACK 21 or "Comando não executado" (ST2 bit 0)
    Failed,   // any other return code
};

Outcome outcomeOf(const CallRecord& record);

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

class CallLog {
public:
    virtual ~CallLog() = default;
    // The kept records with an id above `id`, oldest first.
    virtual std::vector<CallRecord> after(int64_t id) const = 0;
};

// The newest `capacity` records, in memory.
class MemoryCallLog : public CallLog {
public:
    explicit MemoryCallLog(size_t capacity = 10000) : capacity_(capacity) {}
    // Stores the record under the next id, dropping the oldest beyond capacity.
    void append(CallRecord record);
    std::vector<CallRecord> after(int64_t id) const override;

private:
    size_t capacity_;
    int64_t lastId_ = 0;
    std::deque<CallRecord> records_;
};

} // namespace ondrixal::view
