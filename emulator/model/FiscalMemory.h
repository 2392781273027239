// The fiscal memory: the printer's append-only records, one for each Z
// reduction. It outgrows everything else the printer keeps, so the model
// reaches it through this interface and reads only the records a command
// reports on: the driver keeps it in the database, the tests in memory.
#pragma once

#include "State.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ondrixal {

class FiscalMemory {
public:
    virtual ~FiscalMemory() = default;
    virtual int64_t count() const = 0;
    virtual std::optional<ZRecord> last() const = 0;
    // The records of the reductions numbered `from` to `to`, in their order.
    virtual std::vector<ZRecord> byReduction(int64_t from, int64_t to) const = 0;
    // The records whose movement date is `from` to `to` (yyyymmdd), in their order.
    virtual std::vector<ZRecord> byMovementDate(int32_t from, int32_t to) const = 0;
    virtual void append(const ZRecord& record) = 0;
};

// The fiscal memory as a list: the tests', and the empty one of the
// printer's window, which reads none of its records.
class FiscalMemoryInMemory : public FiscalMemory {
public:
    int64_t count() const override { return static_cast<int64_t>(records.size()); }
    std::optional<ZRecord> last() const override;
    std::vector<ZRecord> byReduction(int64_t from, int64_t to) const override;
    std::vector<ZRecord> byMovementDate(int32_t from, int32_t to) const override;
    void append(const ZRecord& record) override { records.push_back(record); }

    std::vector<ZRecord> records;
};

} // namespace ondrixal
