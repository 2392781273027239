#include "CallRecord.h"

#include "emulator/model/Text.h"
#include "emulator/platform/System.h"

#include <chrono>

namespace ondrixal {

std::string loggedArgument(const char* text)
{
    if (!text)
        return "NULL";
    const std::string utf8 = utf8FromCp1252(text);
    std::string logged;
    logged.reserve(utf8.size() + 2);
    logged.append(1, '"').append(utf8) += '"';
    return logged;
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

// Appended in place: every call writes its reply.
std::string replyText(const std::string& function, const Result& result, const std::string& answer)
{
    std::string reply;
    reply.reserve(64 + function.size() + result.reason.size() + answer.size());
    reply.append("Funcao: ").append(function).append("\nRetorno: ").append(std::to_string(result.code)) += '\n';
    if (result.code == code::kExecuted) {
        reply.append("Status: ").append(std::to_string(result.ack)) += ',';
        reply.append(std::to_string(result.st1)) += ',';
        reply.append(std::to_string(result.st2)) += '\n';
    }
    if (!result.reason.empty())
        reply.append("Motivo: ").append(result.reason) += '\n';
    if (!answer.empty()) {
        reply.append("Resposta:\n").append(answer);
        if (answer.back() != '\n')
            reply += '\n';
    }
    return reply;
}

std::string replyText(const CallRecord& record)
{
    const Result result{record.returnCode, record.ack, static_cast<uint8_t>(record.st1),
                        static_cast<uint8_t>(record.st2), record.reason};
    return replyText(record.function, result, record.answer);
}

} // namespace ondrixal
