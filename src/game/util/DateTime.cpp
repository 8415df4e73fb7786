/*
 * Converts between a single tick count and calendar fields, and between dates and text. Dates go
 * through a day number counted from 0001-01-01: DaysFromCivil builds it, CivilFromDays undoes it,
 * and the time of day is the remainder within one day. Both main constructors refuse out-of-range
 * values, and the arithmetic builds its results through them, so a result outside the supported
 * years throws instead of wrapping. Writing and parsing walk a pattern by runs of equal letters,
 * where the run length selects the field's form. Zone conversions ask the engine clock and work in
 * whole milliseconds, carrying the finer ticks across separately.
 */
#include "game/util/DateTime.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace {

constexpr const char* MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DAY_NAMES[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March here, so January and February belong to the previous year and
    // the leap day falls at the very end of a year.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Rounds the division down for negative years too, which keeps yoe within 0 to 399.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (month + 9) % 12;
    // March is month 0, and (153 * mp + 2) / 5 gives the days before each month: 0 for March, 31
    // for April, 61 for May. The month lengths repeat every five months with 153 days in total.
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days. For 0001-01-01, y is 0, mp is 10 and doy is 306, so doe is 306
    // and the function returns 0.
    std::int64_t daysFrom0000_03_01 = era * 146097 + doe;
    // 0001-01-01 lies 306 days after 0000-03-01.
    return daysFrom0000_03_01 - 306;
}

// Month and day count from 1, so a lookup in MONTH_NAMES needs month - 1.
struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, with the same March-based year and 306-day shift; change the two
// together. Day 0 gives z = 306, yoe = 0, doy = 306 and mp = 10, which comes back as 1 January of
// year 1.
Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days + 306;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of a 400-year cycle: for doe = 146096 the sum is 146096 - 100 + 4 - 1 = 145999, which gives
    // year 399; without it the result would be 400.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), m, d};
}

// The width is a minimum for the digits alone: longer numbers stay whole, and a minus sign comes
// on top, so -5 at width 2 gives "-05".
void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    for (int i = static_cast<int>(digits.size()); i < width; ++i)
        out += '0';
    out += digits;
}

// The caller must pass an at inside the format. The result is then at least 1, which the pattern
// loops rely on to move forward.
int RunLength(std::string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at])
        ++end;
    return static_cast<int>(end - at);
}

// Only a format of exactly one character is a standard letter; anything else, including an empty
// one, passes through as a custom pattern. The returned views refer to string literals or to the
// caller's own text, so nothing needs to be kept alive here.
std::string_view ExpandStandard(std::string_view format) {
    if (format.size() != 1) return format;
    switch (format[0]) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // The quotes keep GMT from being read as a pattern, since its M would otherwise print
            // the month.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            throw std::invalid_argument("unknown date format \"" + std::string(format) + "\"");
    }
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MAX_TICKS) throw std::out_of_range("DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    // The order of the tests matters: the month is checked before DaysInMonth is called, as that
    // function throws its own error for a bad month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("DateTime: impossible date or time");
    _ticks = DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
             minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND +
             millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

namespace {

// Rounds down, also before 1970, where plain division would round towards zero. One tick before
// the epoch gives 0 with remainder -1, so the result becomes -1 and ToLocalTime is left with a
// positive rest of 9999 ticks.
std::int64_t UnixMillisOf(const DateTime& utc) {
    std::int64_t ticks = utc.Ticks() - DateTime::UNIX_EPOCH_TICKS;
    std::int64_t ms = ticks / TimeSpan::TICKS_PER_MILLISECOND;
    if (ticks % TimeSpan::TICKS_PER_MILLISECOND < 0) --ms;
    return ms;
}

// The calendar constructor takes nothing finer than milliseconds, so the remaining ticks are added
// afterwards; AddTicks keeps the Local kind.
DateTime FromLocal(const engine::LocalDateTime& local, std::int64_t subMillisecondTicks) {
    return DateTime(local.year, local.month, local.day, local.hour, local.minute, local.second,
                    local.millisecond, DateTimeKind::Local)
        .AddTicks(subMillisecondTicks);
}

}  // namespace

DateTime DateTime::UtcNow() {
    const std::int64_t ms = engine::Engine::Current().GetClock().UnixMillis();
    return DateTime(UNIX_EPOCH_TICKS + ms * TimeSpan::TICKS_PER_MILLISECOND, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const std::int64_t ms = UnixMillisOf(*this);
    // The part below one millisecond, 0 to 9999 ticks, which the zone conversion cannot carry.
    // Adding it back makes the conversion lose no precision.
    const std::int64_t rest = _ticks - (UNIX_EPOCH_TICKS + ms * TimeSpan::TICKS_PER_MILLISECOND);
    return FromLocal(engine::Engine::Current().GetClock().Zone().ToLocal(ms), rest);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    engine::LocalDateTime local;
    local.year = Year();
    local.month = Month();
    local.day = Day();
    local.hour = Hour();
    local.minute = Minute();
    local.second = Second();
    local.millisecond = Millisecond();
    // Ticks are never negative, so a plain remainder is enough here, unlike in UnixMillisOf, which
    // measures from 1970.
    const std::int64_t rest = _ticks % TimeSpan::TICKS_PER_MILLISECOND;
    const std::int64_t ms = engine::Engine::Current().GetClock().Zone().ToUnixMillis(local);
    return DateTime(UNIX_EPOCH_TICKS + ms * TimeSpan::TICKS_PER_MILLISECOND + rest, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    // Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

int DateTime::Year() const {
    return CivilFromDays(_ticks / TimeSpan::TICKS_PER_DAY).year;
}
int DateTime::Month() const {
    return CivilFromDays(_ticks / TimeSpan::TICKS_PER_DAY).month;
}
int DateTime::Day() const {
    return CivilFromDays(_ticks / TimeSpan::TICKS_PER_DAY).day;
}
int DateTime::Hour() const {
    return static_cast<int>(_ticks / TimeSpan::TICKS_PER_HOUR % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(_ticks / TimeSpan::TICKS_PER_MINUTE % 60);
}
int DateTime::Second() const {
    return static_cast<int>(_ticks / TimeSpan::TICKS_PER_SECOND % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(_ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000);
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 0 gives 1, the place of Monday in DAY_NAMES.
    return static_cast<int>((_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}
int DateTime::DayOfYear() const {
    std::int64_t days = _ticks / TimeSpan::TICKS_PER_DAY;
    // Subtracts the day number of 1 January of the same year, then adds 1 so that 1 January itself
    // is day 1.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}
DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % TimeSpan::TICKS_PER_DAY, _kind);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY);
}

DateTime DateTime::AddMilliseconds(double ms) const {
    // Rounds the size and then restores the sign, so 1.5 becomes 2 and -1.5 becomes -2. Only the
    // amount added is rounded; ticks below a millisecond already in this date stay.
    double rounded = ms < 0 ? -std::floor(-ms + 0.5) : std::floor(ms + 0.5);
    return AddTicks(static_cast<std::int64_t>(rounded) * TimeSpan::TICKS_PER_MILLISECOND);
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilFromDays(_ticks / TimeSpan::TICKS_PER_DAY);
    // Counts months in one running number so that year changes need no special case. January 2020
    // plus 1 gives 24241, which splits into year 2020 and month 2.
    int index = c.year * 12 + (c.month - 1) + months;
    int year = index / 12;
    int month = index % 12 + 1;
    // Also catches sums that go below year 1: an index under 12, negative ones included, divides
    // to a year of 0 or less.
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
    // 31 January 2020 plus one month becomes 29 February. The clamped day is not remembered, so
    // going back one month gives 29 January.
    int day = c.day > DaysInMonth(year, month) ? DaysInMonth(year, month) : c.day;
    return DateTime(
        DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY + _ticks % TimeSpan::TICKS_PER_DAY, _kind);
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    format = ExpandStandard(format);
    // Split once for the whole pattern, because Year(), Month() and Day() would each repeat the
    // conversion.
    const Civil c = CivilFromDays(_ticks / TimeSpan::TICKS_PER_DAY);
    const std::int64_t fraction = _ticks % TimeSpan::TICKS_PER_SECOND;  // 7 digits
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        const int run = RunLength(format, i);
        switch (ch) {
            case 'y':
                if (run == 2) {
                    AppendPadded(out, c.year % 100, 2);
                } else {
                    // For the year 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
                    // From three letters on the full year is written, padded to the run length.
                    AppendPadded(out, run == 1 ? c.year % 100 : c.year, run);
                }
                break;
            case 'M':
                if (run >= 4) {
                    out += MONTH_NAMES[c.month - 1];
                } else if (run == 3) {
                    out.append(MONTH_NAMES[c.month - 1], 3);
                } else {
                    AppendPadded(out, c.month, run);
                }
                break;
            case 'd':
                if (run >= 4) {
                    out += DAY_NAMES[DayOfWeek()];
                } else if (run == 3) {
                    out.append(DAY_NAMES[DayOfWeek()], 3);
                } else {
                    AppendPadded(out, c.day, run);
                }
                break;
            case 'H':
                AppendPadded(out, Hour(), run > 2 ? 2 : run);
                break;
            case 'h':
                // The 12-hour clock has no hour 0: midnight and noon both print 12, and 13 prints
                // 1.
                AppendPadded(out, Hour() % 12 == 0 ? 12 : Hour() % 12, run > 2 ? 2 : run);
                break;
            case 'm':
                AppendPadded(out, Minute(), run > 2 ? 2 : run);
                break;
            case 's':
                AppendPadded(out, Second(), run > 2 ? 2 : run);
                break;
            case 't':
                if (run == 1) {
                    out += Hour() < 12 ? 'A' : 'P';
                } else {
                    out += Hour() < 12 ? "AM" : "PM";
                }
                break;
            case 'f':
            case 'F': {
                int digits = run > 7 ? 7 : run;
                std::string text;
                // Pads to all seven digits first, so that cutting the text drops the low digits
                // without rounding. 5 ms is 50000 ticks, or "0050000", and "fff" leaves "005".
                AppendPadded(text, fraction, 7);
                text.resize(static_cast<std::size_t>(digits));
                if (ch == 'F') {
                    while (!text.empty() && text.back() == '0')
                        text.pop_back();
                    // An all-zero F field also drops the point written just before it.
                    if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += text;
                break;
            }
            case 'K':
                if (_kind == DateTimeKind::Utc) out += 'Z';
                break;
            case '\'':
            case '"': {
                // The text runs to the next quote of the same kind, so the other kind can stand
                // inside it. Without a closing quote it takes the rest of the pattern, and i then
                // lies past the end and stops the loop.
                std::size_t end = format.find(ch, i + 1);
                if (end == std::string_view::npos) end = format.size();
                out.append(format.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            case '%':
                // Prints nothing itself. It makes a single-letter custom pattern possible: "%d" is
                // two characters long, so ExpandStandard leaves it alone and the day number is
                // printed instead of the standard short date.
                ++i;
                continue;
            default:
                out.append(static_cast<std::size_t>(run), ch);
                break;
        }
        i += static_cast<std::size_t>(run);
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format,
                                             DateTimeKind kind) {
    // Fields that the pattern does not name keep these values, so a date-only pattern yields
    // midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    std::size_t at = 0;
    // Reads up to maxDigits and succeeds if at least minDigits were there. It takes no sign, so
    // fields cannot become negative and the final check needs only upper limits for the time.
    auto readNumber = [&](int minDigits, int maxDigits, int& value) {
        int count = 0;
        value = 0;
        while (at < text.size() && count < maxDigits && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        return count >= minDigits;
    };
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        const int run = RunLength(format, i);
        bool ok = true;
        switch (ch) {
            case 'y':
                ok = readNumber(run == 1 ? 1 : run, run <= 2 ? 2 : (run > 4 ? run : 4), year);
                break;
            case 'M':
                // The run length is the least number of digits and 2 the most: "M" takes both "8"
                // and "08", while "MM" insists on two. A run of three or more can never succeed,
                // so month names are not read. The day and time fields below follow the same rule.
                ok = readNumber(run, 2, month);
                break;
            case 'd':
                ok = readNumber(run, 2, day);
                break;
            case 'H':
                ok = readNumber(run, 2, hour);
                break;
            case 'm':
                ok = readNumber(run, 2, minute);
                break;
            case 's':
                ok = readNumber(run, 2, second);
                break;
            case 'f': {
                int value = 0;
                int digits = run > 7 ? 7 : run;
                ok = readNumber(digits, digits, value);
                fractionTicks = value;
                // Scales to seven digits, where one unit is one tick: "123" read by "fff" becomes
                // 1230000.
                for (int k = digits; k < 7; ++k)
                    fractionTicks *= 10;
                break;
            }
            case '\'':
            case '"': {
                std::size_t end = format.find(ch, i + 1);
                if (end == std::string_view::npos) end = format.size();
                std::string_view literal = format.substr(i + 1, end - i - 1);
                // at never exceeds text.size(), because it advances only over characters already
                // matched, so substr cannot throw. Text that is too short gives a shorter piece
                // and counts as a mismatch.
                if (text.substr(at, literal.size()) != literal) return std::nullopt;
                at += literal.size();
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size() || at >= text.size() || text[at] != format[i + 1])
                    return std::nullopt;
                ++at;
                i += 2;
                continue;
            default:
                for (int k = 0; k < run; ++k) {
                    if (at >= text.size() || text[at] != ch) return std::nullopt;
                    ++at;
                }
                break;
        }
        if (!ok) return std::nullopt;
        i += static_cast<std::size_t>(run);
    }
    // Left-over text is a mismatch, which lets Parse try a short form such as "M/d/yyyy" without
    // accepting a longer text by its beginning.
    if (at != text.size()) return std::nullopt;
    // Repeats the constructor's limits so that bad input returns nothing instead of throwing. As
    // there, the month is tested before DaysInMonth is called.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // The fraction is always less than one second, so adding it cannot pass MAX_TICKS even at the
    // last second of 9999.
    return DateTime(year, month, day, hour, minute, second, 0, kind).AddTicks(fractionTicks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    static constexpr std::string_view FORMS[] = {
        "M/d/yyyy H:mm:ss",
        "M/d/yyyy",
        "yyyy-MM-dd HH:mm:ss",
        "yyyy-MM-dd",
        "yyyy/M/d H:mm:ss",
        "yyyy-MM-ddTHH:mm:ss",
        "yyyy-MM-ddTHH:mm:ss.fffffff",
        "yyyy-MM-dd HH:mm:ss.fff",
    };
    // The first form that fits the whole text wins, and the result has the kind Unspecified. A
    // date that fits a form but does not exist, such as 02/30/2020, is refused by ParseExact like
    // any other mismatch.
    for (std::string_view form : FORMS) {
        if (auto parsed = ParseExact(text, form)) return parsed;
    }
    return std::nullopt;
}
