#include "CallLog.h"

#include "Files.h"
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

MemoryReader* DatabaseCallLog::reader() const
{
    if (!reader_) {
        if (!exists(path_))
            return nullptr;
        requireRegularOrMissing(path_);
        if (MemoryReader::stillBeingMade(path_))
            return nullptr;
        reader_ = std::make_unique<MemoryReader>(path_);
    }
    return reader_.get();
}

std::vector<CallRecord> DatabaseCallLog::after(int64_t id) const
{
    try {
        MemoryReader* memory = reader();
        return memory ? memory->callsAfter(id) : std::vector<CallRecord>{};
    } catch (const std::exception&) {
        reader_.reset(); // a file being replaced, or not a memory: tried again at the next look
        return {};
    }
}

int64_t DatabaseCallLog::lastId() const
{
    try {
        MemoryReader* memory = reader();
        const std::optional<CallRecord> last = memory ? memory->lastCall() : std::nullopt;
        return last ? last->id : 0;
    } catch (const std::exception&) {
        reader_.reset();
        return 0;
    }
}

} // namespace ondrixal::view
