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
