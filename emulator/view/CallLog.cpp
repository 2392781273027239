#include "CallLog.h"

#include "Text.h"

#include <chrono>
#include <unistd.h>

namespace ondrixal::view {

Outcome outcomeOf(const CallRecord& record)
{
    if (record.returnCode != code::kExecuted)
        return Outcome::Failed;
    return record.ack == kNak || (record.st2 & st2::kNotExecuted) != 0 ? Outcome::Refused : Outcome::Executed;
}

std::string loggedArgument(const char* text) { return text ? "\"" + utf8FromCp1252(text) + "\"" : "NULL"; }

std::string loggedArgument(int64_t number) { return std::to_string(number); }

CallRecord recordOfCall(const std::string& function, std::vector<std::string> arguments, const Result& result,
                        const std::string& answer)
{
    CallRecord record;
    record.timeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    record.processId = getpid();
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
        reply += "Status: " + std::to_string(result.ack) + "," + std::to_string(result.st1) + "," + std::to_string(result.st2) + "\n";
    if (!result.reason.empty())
        reply += "Motivo: " + result.reason + "\n";
    if (!answer.empty())
        reply += "Resposta:\n" + answer + (answer.back() == '\n' ? "" : "\n");
    return reply;
}

std::string replyText(const CallRecord& record)
{
    const Result result{record.returnCode, record.ack, static_cast<uint8_t>(record.st1), static_cast<uint8_t>(record.st2),
                        record.reason};
    return replyText(record.function, result, record.answer);
}

void MemoryCallLog::append(CallRecord record)
{
    record.id = ++lastId_;
    records_.push_back(std::move(record));
    while (records_.size() > capacity_)
        records_.pop_front();
}

std::vector<CallRecord> MemoryCallLog::after(int64_t id) const
{
    std::vector<CallRecord> newer;
    for (const CallRecord& record : records_)
        if (record.id > id)
            newer.push_back(record);
    return newer;
}

DatabaseCallLog::DatabaseCallLog(std::string path)
    : path_(std::move(path)), own_(std::make_unique<MemoryConnection>()), connection_(*own_)
{
}

DatabaseCallLog::DatabaseCallLog(std::string path, MemoryConnection& connection) : path_(std::move(path)), connection_(connection) {}

DatabaseCallLog::~DatabaseCallLog() = default;

std::vector<CallRecord> DatabaseCallLog::after(int64_t id) const
{
    try {
        MemoryReader* reader = connection_.at(path_);
        return reader ? reader->callsAfter(id) : std::vector<CallRecord>{};
    } catch (const std::exception&) {
        connection_.reset(); // a file being replaced, or not a memory: tried again at the next look
        return {};
    }
}

int64_t DatabaseCallLog::epoch() const
{
    try {
        connection_.at(path_);
    } catch (const std::exception&) {
        connection_.reset();
    }
    return connection_.epoch();
}

int64_t DatabaseCallLog::version() const { return connection_.version(path_); }

} // namespace ondrixal::view
