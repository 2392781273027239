// Where the printer's date and time come from; tests inject their own.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace ondrixal {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the epoch.
    virtual int64_t now() const = 0;
};

class SystemClock : public Clock {
public:
    explicit SystemClock(int64_t offsetSeconds = 0) : offset_(offsetSeconds) { }
    int64_t now() const override { return static_cast<int64_t>(std::time(nullptr)) + offset_; }

private:
    int64_t offset_;
};

// A moment of the printer's clock, in local time.
struct LocalTime {
    int32_t date = 0; // yyyymmdd
    int32_t time = 0; // hhmmss
};

// A moment as one number that orders as time does: yyyymmddhhmmss.
constexpr int64_t orderOf(int32_t date, int32_t time)
{
    return static_cast<int64_t>(date) * 1000000 + time;
}
constexpr int64_t orderOf(const LocalTime& moment)
{
    return orderOf(moment.date, moment.time);
}

LocalTime localTimeOf(int64_t secondsSinceEpoch);
// The other way: the seconds since the epoch of a local moment; none when
// the C library cannot place it.
std::optional<int64_t> secondsOf(const LocalTime& moment);

} // namespace ondrixal
