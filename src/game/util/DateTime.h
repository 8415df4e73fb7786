#pragma once
// A calendar date and time of day counted in ticks of 100 ns since 0001-01-01 00:00:00, with a
// note of whether it is UTC, local or unspecified. The game stores and compares dates in this form
// ("08/14/2020 00:00:00" is the text of ToString()) and takes "now" from the engine clock
// (UtcNow, Now), never from the C library.
//
// Arithmetic and comparison look at the ticks only; the kind travels along.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/util/TimeSpan.h"

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;       // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside 0 ... MAX_TICKS throw std::out_of_range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date; an impossible date or time (February 30, hour 24) throws std::out_of_range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // "Now" from the engine clock (Engine::Current(); throws std::logic_error without an engine):
    // UTC, and local in the clock's time zone. Millisecond resolution.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    // Between UTC and the engine clock's zone. A local time converts back to UTC; an unspecified
    // one is taken as UTC by ToLocalTime and as local by ToUniversalTime, as stored dates expect.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;  // 1 ... 366
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    DateTime Add(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _kind); }
    DateTime AddTicks(std::int64_t ticks) const { return DateTime(_ticks + ticks, _kind); }
    // Fractions are kept to the millisecond, rounded half away from zero.
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }
    DateTime AddMinutes(double minutes) const { return AddMilliseconds(minutes * 60'000.0); }
    DateTime AddHours(double hours) const { return AddMilliseconds(hours * 3'600'000.0); }
    DateTime AddDays(double days) const { return AddMilliseconds(days * 86'400'000.0); }
    DateTime AddMonths(int months) const;  // the day is clamped to the new month's length
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a._ticks - b._ticks); }
    friend DateTime operator+(const DateTime& a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(const DateTime& a, TimeSpan b) { return a.Add(-b); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

    // "MM/dd/yyyy HH:mm:ss", the form in which the game stores dates.
    std::string ToString() const;
    // Custom patterns (yyyy yy MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s f...fffffff F...
    // tt t K zzz, quoted literals, \c) or one of the standard letters d D f F g G M o r s t T u Y.
    // English month and day names; ':' and '/' print as themselves.
    std::string ToString(std::string_view format) const;

    // Reads text written with exactly this custom pattern (numeric fields, literals and quoted
    // text only). Nothing on a mismatch or an impossible date.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              DateTimeKind kind = DateTimeKind::Unspecified);
    // Reads the forms the game writes: "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy", "yyyy-MM-dd HH:mm:ss",
    // "yyyy-MM-dd", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss" (with or without fraction).
    static std::optional<DateTime> Parse(std::string_view text);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
