#include "CallLog.h"

#include "emulator/platform/Files.h"

namespace ondrixal::view {

Outcome outcomeOf(const CallRecord& record)
{
    if (record.returnCode != code::kExecuted)
        return Outcome::Failed;
    return record.ack == kNak || (record.st2 & st2::kNotExecuted) != 0 ? Outcome::Refused : Outcome::Executed;
}

void MemoryCallLog::append(CallRecord record)
{
    // Ids keep rising when old records are dropped, so a reader can pass the last id it saw and
    // get no record twice.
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

DatabaseCallLog::DatabaseCallLog(std::string path, MemoryConnection& connection)
    : path_(std::move(path)), connection_(connection)
{
}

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

int64_t DatabaseCallLog::lastId() const
{
    try {
        MemoryReader* reader = connection_.at(path_);
        const std::optional<CallRecord> last = reader ? reader->lastCall() : std::nullopt;
        return last ? last->id : 0;
    } catch (const std::exception&) {
        connection_.reset();
        return 0;
    }
}

int64_t DatabaseCallLog::version() const
{
    return connection_.version(path_);
}

} // namespace ondrixal::view
