#include "CallRecord.h"

#include "emulator/model/Text.h"
#include "emulator/platform/System.h"

#include <chrono>

namespace ondrixal {

std::string loggedArgument(const char* text)
{
    return text ? "\"" + utf8FromCp1252(text) + "\"" : "NULL";
}

std::string loggedArgument(int64_t number)
{
    return std::to_string(number);
}

CallRecord recordOfCall(const std::string& function, std::vector<std::string> arguments, const Result& result,
                        const std::string& answer)
{
    CallRecord record;
    record.timeMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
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

std::string replyText(const std::string& function, const Result& result, const std::string& answer)
{
    std::string reply = "Funcao: " + function + "\nRetorno: " + std::to_string(result.code) + "\n";
    if (result.code == code::kExecuted)
        reply += "Status: " + std::to_string(result.ack) + "," + std::to_string(result.st1) + "," +
            std::to_string(result.st2) + "\n";
    if (!result.reason.empty())
        reply += "Motivo: " + result.reason + "\n";
    if (!answer.empty())
        reply += "Resposta:\n" + answer + (answer.back() == '\n' ? "" : "\n");
    return reply;
}

std::string replyText(const CallRecord& record)
{
    const Result result{record.returnCode, record.ack, static_cast<uint8_t>(record.st1),
                        static_cast<uint8_t>(record.st2), record.reason};
    return replyText(record.function, result, record.answer);
}

} // namespace ondrixal
