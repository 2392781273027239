#include "CallRecord.h"

#include "emulator/model/Text.h"
#include "emulator/platform/System.h"

#include <chrono>

namespace ondrixal {

std::string loggedArgument(const char* text) { return text ? "\"" + utf8FromCp1252(text) + "\"" : "NULL"; }

std::string loggedArgument(int64_t number) { return std::to_string(number); }

CallRecord recordOfCall(const std::string& function, std::vector<std::string> arguments, const Result& result,
                        const std::string& answer)
{
    CallRecord record;
    record.timeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    record.processId = processId();
    record.function = function;
    record.arguments = std::move(arguments);
    record.returnCode = result.code;
    if (result.code == code::kExecuted) {
        record.ack = result.ack;
        record.st1 = result.st1;
        record.st2 = result.st2;
    }
    record.reason = result.reason;
    record.answer = answer;
    return record;
}

} // namespace ondrixal
