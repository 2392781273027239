#include "FiscalMemory.h"

#include <algorithm>
#include <iterator>

namespace ondrixal {

namespace {

template <class Keep>
std::vector<ZRecord> recordsWhere(const std::vector<ZRecord>& records, Keep keep)
{
    std::vector<ZRecord> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found), keep);
    return found;
}

} // namespace

std::optional<ZRecord> FiscalMemoryInMemory::last() const
{
    // back() on an empty vector is undefined, so emptiness is tested first.
    return records.empty() ? std::nullopt : std::optional<ZRecord>(records.back());
}

std::vector<ZRecord> FiscalMemoryInMemory::byReduction(int64_t from, int64_t to) const
{
    return recordsWhere(records, [=](const ZRecord& z) { return z.crz >= from && z.crz <= to; });
}

std::vector<ZRecord> FiscalMemoryInMemory::byMovementDate(int32_t from, int32_t to) const
{
    return recordsWhere(records, [=](const ZRecord& z) { return z.movementDate >= from && z.movementDate <= to; });
}

} // namespace ondrixal
