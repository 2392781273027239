#include "Clock.h"

#include "emulator/platform/System.h"

namespace ondrixal {

LocalTime localTimeOf(int64_t secondsSinceEpoch)
{
    const auto seconds = static_cast<std::time_t>(secondsSinceEpoch);
    const std::tm parts = localTimeParts(seconds);
    return {(parts.tm_year + 1900) * 10000 + (parts.tm_mon + 1) * 100 + parts.tm_mday,
            parts.tm_hour * 10000 + parts.tm_min * 100 + parts.tm_sec};
}

std::optional<int64_t> secondsOf(const LocalTime& moment)
{
    std::tm parts{};
    parts.tm_year = moment.date / 10000 - 1900;
    // tm counts months from 0: for 20240305, 202403 % 100 - 1 is 2.
    parts.tm_mon = moment.date / 100 % 100 - 1;
    parts.tm_mday = moment.date % 100;
    parts.tm_hour = moment.time / 10000;
    parts.tm_min = moment.time / 100 % 100;
    parts.tm_sec = moment.time % 100;
    // Lets mktime work out daylight saving; 0 would declare standard time and shift summer
    // moments.
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    return seconds == static_cast<std::time_t>(-1) ? std::nullopt : std::optional<int64_t>(seconds);
}

} // namespace ondrixal
