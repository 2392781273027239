#include "Clock.h"

namespace ondrixal {

LocalTime localTimeOf(int64_t secondsSinceEpoch)
{
    const auto seconds = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {(parts.tm_year + 1900) * 10000 + (parts.tm_mon + 1) * 100 + parts.tm_mday,
            parts.tm_hour * 10000 + parts.tm_min * 100 + parts.tm_sec};
}

} // namespace ondrixal
