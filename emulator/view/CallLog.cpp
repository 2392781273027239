#include "CallLog.h"

#include "Files.h"
#include "System.h"
#include "Text.h"

#include <chrono>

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

std::vector<CallRecord> DatabaseCallLog::after(int64_t id) const
{
    try {
        if (!reader_) {
            if (!exists(path_))
                return {};
            requireRegularOrMissing(path_);
            if (MemoryReader::stillBeingMade(path_))
                return {};
            reader_ = std::make_unique<MemoryReader>(path_);
        }
        return reader_->callsAfter(id);
    } catch (const std::exception&) {
        reader_.reset(); // a file being replaced, or not a memory: tried again at the next look
        return {};
    }
}

} // namespace ondrixal::view
