#pragma once
// Time zones without the C library's process-wide TZ state: zone rules are read from the system
// zoneinfo files (TZif, as in /usr/share/zoneinfo; TZDIR overrides the folder) or given as a POSIX
// TZ rule text ("CST-8", "EST5EDT,M3.2.0,M11.1.0"). So a clock can hold its own zone and tests can
// move it, and nothing depends on the environment of the process (g++ 12's library has no
// std::chrono zone database).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;         // 0 = Sunday
    int dayOfYear = 1;         // 1..366
    int utcOffsetSeconds = 0;  // local minus UTC
    bool isDst = false;

    // Same wall-clock reading (offset and derived fields ignored).
    bool SameWallTime(const LocalDateTime& o) const {
        return year == o.year && month == o.month && day == o.day && hour == o.hour &&
               minute == o.minute && second == o.second && millisecond == o.millisecond;
    }
};

class TimeZone {
public:
    TimeZone();  // UTC
    ~TimeZone();
    TimeZone(const TimeZone&);
    TimeZone& operator=(const TimeZone&);

    static TimeZone Utc();
    // A zone name ("Asia/Shanghai", "UTC") or a POSIX TZ rule; nullopt when unknown or malformed.
    // Names with ".." or a leading "/" are refused (they would leave the zoneinfo folder).
    static std::optional<TimeZone> Load(std::string_view nameOrRule);
    // The zone of this machine: the TZ environment variable if set and valid, else /etc/localtime,
    // else UTC.
    static TimeZone System();

    const std::string& Name() const { return _name; }
    // UTC offset in seconds at a moment.
    int OffsetAt(int64_t unixSeconds) const;
    LocalDateTime ToLocal(int64_t unixMillis) const;
    // The moment of a local wall-clock reading (derived fields of local are ignored). In a gap
    // (clocks jumped forward) the time is read with the offset before the gap; in an overlap the
    // earlier moment is chosen.
    int64_t ToUnixMillis(const LocalDateTime& local) const;

    struct Rules;  // parsed zone data (TimeZone.cpp)

private:
    std::string _name = "UTC";
    std::shared_ptr<const Rules> _rules;  // null = UTC
};

// Calendar helpers on UTC (proleptic Gregorian), exposed for tests and formatting.
int64_t DaysFromCivil(int year, int month, int day);
LocalDateTime CivilFromUnixMillis(int64_t unixMillis, int offsetSeconds);

}  // namespace engine
