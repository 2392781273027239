#include "FiscalMemory.h"

namespace ondrixal {

std::optional<ZRecord> FiscalMemoryInMemory::last() const
{
    return records.empty() ? std::nullopt : std::optional<ZRecord>(records.back());
}

std::vector<ZRecord> FiscalMemoryInMemory::byReduction(int64_t from, int64_t to) const
{
    std::vector<ZRecord> found;
    for (const ZRecord& z : records)
        if (z.crz >= from && z.crz <= to)
            found.push_back(z);
    return found;
}

std::vector<ZRecord> FiscalMemoryInMemory::byMovementDate(int32_t from, int32_t to) const
{
    std::vector<ZRecord> found;
    for (const ZRecord& z : records)
        if (z.movementDate >= from && z.movementDate <= to)
            found.push_back(z);
    return found;
}

} // namespace ondrixal
