#include "CallLog.h"

#include "emulator/driver/Files.h"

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
