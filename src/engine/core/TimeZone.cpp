/*
 * Converts between UTC moments and local calendar time, with zone rules taken from TZif files or
 * POSIX TZ text. Load and System parse their source into one constant Rules object, and a zone
 * without Rules counts as UTC. Lookups go through Rules::At, which answers from the table of past
 * transitions first and from the yearly POSIX rule after it. ToLocal adds the offset found there
 * to the calendar arithmetic, and ToUnixMillis goes the other way by trying the offsets around a
 * reading.
 */
#include "engine/core/TimeZone.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

// ---- calendar -----------------------------------------------------------------------------------

namespace {
// Rounds down where plain division rounds toward zero, so moments before 1970 land on the right
// day: -1 ms divided by 86400000 gives day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Month must be 1..12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

// The remainder lies in -6..6, so adding 11 makes it positive and also shifts day 0 to 4. Day -1
// gives 10 % 7 = 3, a Wednesday.
int WeekdayOfDays(int64_t days) { return static_cast<int>(((days % 7) + 11) % 7); }  // 1970-01-01: Thursday
}  // namespace

// Counts days from 1970-01-01, negative before it. Years are taken to begin in March, so a leap
// day falls at the end and shifts no later month. For 1970-01-01 the year becomes 1969, with era
// 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int year, int month, int day) {
    // Howard Hinnant's days_from_civil.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = (month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The offset is added first and the rest is plain UTC arithmetic. isDst keeps its default here,
// because an offset alone does not tell it; ToLocal fills it in.
LocalDateTime CivilFromUnixMillis(int64_t unixMillis, int offsetSeconds) {
    const int64_t localMillis = unixMillis + static_cast<int64_t>(offsetSeconds) * 1000;
    // Flooring keeps msOfDay within 0..86399999. For -1 ms at offset 0 the day is -1 and msOfDay
    // is 86399999, which reads as 23:59:59.999 on 1969-12-31.
    const int64_t days = FloorDiv(localMillis, 86400000);
    int64_t msOfDay = localMillis - days * 86400000;

    // Howard Hinnant's civil_from_days.
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365, so the last day of a leap
    // year does not spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Turns the March-based month back: 0..9 become March to December, 10 and 11 become January
    // and February, which then need one added to the year.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));

    LocalDateTime out;
    out.year = y;
    out.month = m;
    out.day = d;
    out.hour = static_cast<int>(msOfDay / 3600000);
    msOfDay %= 3600000;
    out.minute = static_cast<int>(msOfDay / 60000);
    msOfDay %= 60000;
    out.second = static_cast<int>(msOfDay / 1000);
    out.millisecond = static_cast<int>(msOfDay % 1000);
    out.dayOfWeek = WeekdayOfDays(days);
    out.dayOfYear = static_cast<int>(days - DaysFromCivil(y, 1, 1) + 1);
    out.utcOffsetSeconds = offsetSeconds;
    return out;
}

// ---- zone rules -----------------------------------------------------------------------------------

namespace {

// A POSIX TZ rule date: Jn (1..365, no Feb 29), n (0..365), or Mm.w.d.
struct RuleDate {
    enum class Kind { JulianNoLeap, JulianZero, MonthWeekDay } kind = Kind::MonthWeekDay;
    // Used by the two day-number kinds only; month, week and weekday belong to MonthWeekDay.
    int number = 0;
    int month = 0;
    // 1..5, where 5 means the last such weekday even in a month that has only four.
    int week = 0;
    int weekday = 0;
    // May be negative or longer than a day, as it is read by Offset.
    int timeSeconds = 7200;  // local time of the change, default 02:00
};

// When hasDst is false, dstOffset, start and end carry no meaning and PosixAt does not read them.
struct PosixRule {
    int stdOffset = 0;  // local minus UTC, seconds
    int dstOffset = 0;
    bool hasDst = false;
    RuleDate start;
    RuleDate end;
};

// Gives the day of the change as days since 1970, without time of day or offset; PosixAt adds
// those.
int64_t RuleDayStart(const RuleDate& rule, int year) {
    const int64_t jan1 = DaysFromCivil(year, 1, 1);
    switch (rule.kind) {
        case RuleDate::Kind::JulianNoLeap: {
            int n = rule.number - 1;  // 0-based, Feb 29 never counted
            // Index 59 is March 1 in a common year. J60 must stay March 1 in a leap year too, so
            // it moves on to index 60.
            if (IsLeap(year) && n >= 59) ++n;
            return jan1 + n;
        }
        case RuleDate::Kind::JulianZero:
            // Here February 29 does count: 59 is February 29 in a leap year and March 1 otherwise.
            return jan1 + rule.number;
        case RuleDate::Kind::MonthWeekDay: {
            const int64_t first = DaysFromCivil(year, rule.month, 1);
            const int firstWeekday = WeekdayOfDays(first);
            // Finds the first matching weekday, then adds whole weeks. M3.2.0 in 2024: March 1 is
            // a Friday (5), so day = 1 + 2 + 7 = 10. M10.5.0 in 2024 gives 1 + 5 + 28 = 34, which
            // the loop brings back to 27.
            int day = 1 + (rule.weekday - firstWeekday + 7) % 7 + 7 * (rule.week - 1);
            while (day > DaysInMonth(year, rule.month)) day -= 7;  // week 5 = the last one
            return first + day - 1;
        }
    }
    return jan1;
}

// A one-pass parser with a cursor. A failed step may leave the cursor partway through the text, so
// failure at a required piece ends the whole parse instead of trying another reading.
class PosixParser {
public:
    explicit PosixParser(std::string_view text) : _text(text) {}

    // Reads name and offset, then optionally a daylight name, its offset and two dates. Anything
    // malformed or left over gives nullopt, never a partial rule.
    std::optional<PosixRule> Parse() {
        PosixRule rule;
        if (!Name()) return std::nullopt;
        std::optional<int> stdOffset = Offset();
        if (!stdOffset) return std::nullopt;
        // For "CST-8" Offset returns -28800, so the stored value is 28800, eight hours ahead of
        // UTC.
        rule.stdOffset = -*stdOffset;  // POSIX counts west of Greenwich as positive
        if (AtEnd()) return rule;
        if (!Name()) return std::nullopt;
        rule.hasDst = true;
        // A daylight name without its own offset means one hour ahead of standard: "EST5EDT" gives
        // -18000 and -14400.
        rule.dstOffset = rule.stdOffset + 3600;
        if (!AtEnd() && Peek() != ',') {
            std::optional<int> dstOffset = Offset();
            if (!dstOffset) return std::nullopt;
            rule.dstOffset = -*dstOffset;
        }
        if (AtEnd()) {  // no dates given: the customary US rule
            // Second Sunday of March to first Sunday of November, both at 02:00 local time.
            rule.start = {RuleDate::Kind::MonthWeekDay, 0, 3, 2, 0, 7200};
            rule.end = {RuleDate::Kind::MonthWeekDay, 0, 11, 1, 0, 7200};
            return rule;
        }
        if (!Accept(',')) return std::nullopt;
        std::optional<RuleDate> start = Date();
        if (!start || !Accept(',')) return std::nullopt;
        std::optional<RuleDate> end = Date();
        if (!end || !AtEnd()) return std::nullopt;
        rule.start = *start;
        rule.end = *end;
        return rule;
    }

private:
    bool AtEnd() const { return _pos >= _text.size(); }
    // The '\0' at the end lets Accept fail there without a bounds check of its own.
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }
    // Skips a zone name of at least three characters without keeping it. The bracketed form allows
    // digits and signs, as in "<+08>-8", where the name ends at '>' and the offset follows.
    bool Name() {
        if (Accept('<')) {
            size_t close = _text.find('>', _pos);
            if (close == std::string_view::npos || close - _pos < 3) return false;
            _pos = close + 1;
            return true;
        }
        size_t begin = _pos;
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek()))) ++_pos;
        return _pos - begin >= 3;
    }
    // Needs at least one digit. The limit is tested after each digit, so a long run of digits is
    // refused before value can overflow.
    std::optional<int> Number(int maxValue) {
        size_t begin = _pos;
        int value = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (Peek() - '0');
            if (value > maxValue) return std::nullopt;
            ++_pos;
        }
        if (_pos == begin) return std::nullopt;
        return value;
    }
    // [+|-]hh[:mm[:ss]] in seconds; hours up to 167 (rule times may pass a day).
    std::optional<int> Offset() {
        int sign = 1;
        if (Accept('-')) {
            sign = -1;
        } else {
            Accept('+');
        }
        std::optional<int> hours = Number(167);
        if (!hours) return std::nullopt;
        int seconds = *hours * 3600;
        if (Accept(':')) {
            std::optional<int> minutes = Number(59);
            if (!minutes) return std::nullopt;
            seconds += *minutes * 60;
            if (Accept(':')) {
                std::optional<int> secs = Number(59);
                if (!secs) return std::nullopt;
                seconds += *secs;
            }
        }
        // The sign covers minutes and seconds too: "-3:30" is -(10800 + 1800) = -12600.
        return sign * seconds;
    }
    // The first character picks the form: M, J, or a bare day number. A missing "/time" leaves the
    // 02:00 default.
    std::optional<RuleDate> Date() {
        RuleDate date;
        if (Accept('M')) {
            std::optional<int> month = Number(12);
            if (!month || *month < 1 || !Accept('.')) return std::nullopt;
            std::optional<int> week = Number(5);
            if (!week || *week < 1 || !Accept('.')) return std::nullopt;
            std::optional<int> weekday = Number(6);
            if (!weekday) return std::nullopt;
            date.kind = RuleDate::Kind::MonthWeekDay;
            date.month = *month;
            date.week = *week;
            date.weekday = *weekday;
        } else if (Accept('J')) {
            std::optional<int> n = Number(365);
            if (!n || *n < 1) return std::nullopt;
            date.kind = RuleDate::Kind::JulianNoLeap;
            date.number = *n;
        } else {
            std::optional<int> n = Number(365);
            if (!n) return std::nullopt;
            date.kind = RuleDate::Kind::JulianZero;
            date.number = *n;
        }
        if (Accept('/')) {
            // Sharing Offset allows signed times: "/-1" means 23:00 on the day before.
            std::optional<int> time = Offset();
            if (!time) return std::nullopt;
            date.timeSeconds = *time;
        }
        return date;
    }

    // Only a view, so the caller's text must live until Parse returns.
    std::string_view _text;
    size_t _pos = 0;
};

// The default value is plain UTC, which At falls back on when there are no types.
struct ZoneType {
    int offset = 0;
    bool isDst = false;
};

}  // namespace

// transitions and transitionTypes run in parallel: from transitions[i] on,
// types[transitionTypes[i]] is in force until the next entry. At relies on equal lengths, valid
// indexes and ascending times, which ParseTzif establishes.
struct TimeZone::Rules {
    std::vector<int64_t> transitions;  // UTC seconds, ascending
    std::vector<uint8_t> transitionTypes;
    std::vector<ZoneType> types;
    std::optional<PosixRule> posix;  // after the last transition (or alone)

    // Before the first transition the first type applies. From the last one on the POSIX rule
    // takes over if there is one, else the last transition's type stays in force.
    ZoneType At(int64_t t) const {
        if (!transitions.empty() && t >= transitions.front() && (t < transitions.back() || !posix)) {
            // upper_bound finds the first transition after t, so the entry before it is in force.
            // A t equal to a transition already gets the new type, and t >= front keeps the index
            // from going below zero.
            auto it = std::upper_bound(transitions.begin(), transitions.end(), t);
            return types[transitionTypes[static_cast<size_t>(it - transitions.begin()) - 1]];
        }
        if (!transitions.empty() && t < transitions.front()) return types.empty() ? ZoneType{} : types.front();
        if (posix) return PosixAt(*posix, t);
        return types.empty() ? ZoneType{} : types.front();
    }

    static ZoneType PosixAt(const PosixRule& rule, int64_t t) {
        if (!rule.hasDst) return {rule.stdOffset, false};
        // Rule dates belong to a local year, so the year is taken in standard time rather than
        // UTC.
        const int year = CivilFromUnixMillis(t * 1000, rule.stdOffset).year;
        // Rule times are local: the start in standard time, the end in daylight time.
        const int64_t start = RuleDayStart(rule.start, year) * 86400 + rule.start.timeSeconds - rule.stdOffset;
        // For "EST5EDT" in 2024 daylight time starts March 10 at 07:00 UTC (02:00 plus 5 h) and
        // ends November 3 at 06:00 UTC (02:00 plus 4 h).
        const int64_t end = RuleDayStart(rule.end, year) * 86400 + rule.end.timeSeconds - rule.dstOffset;
        // South of the equator the start falls later in the year than the end, so daylight time is
        // everything outside the span from end to start.
        const bool dst = start < end ? (t >= start && t < end) : !(t >= end && t < start);
        return dst ? ZoneType{rule.dstOffset, true} : ZoneType{rule.stdOffset, false};
    }
};

namespace {

uint32_t ReadBig32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
int64_t ReadBig64(const unsigned char* p) {
    return static_cast<int64_t>((static_cast<uint64_t>(ReadBig32(p)) << 32) | ReadBig32(p + 4));
}

// RFC 8536. Uses the 64-bit block of version 2+ files and the footer rule.
std::optional<TimeZone::Rules> ParseTzif(const std::vector<unsigned char>& data) {
    // The order matches the file header, because the fields are filled by position.
    struct Counts {
        uint32_t isut, isstd, leap, time, type, chars;
    };
    auto header = [&](size_t at) -> std::optional<Counts> {
        if (data.size() < at + 44 || data[at] != 'T' || data[at + 1] != 'Z' || data[at + 2] != 'i' ||
            data[at + 3] != 'f') {
            return std::nullopt;
        }
        const unsigned char* p = data.data() + at + 20;
        return Counts{ReadBig32(p), ReadBig32(p + 4), ReadBig32(p + 8), ReadBig32(p + 12), ReadBig32(p + 16),
                      ReadBig32(p + 20)};
    };
    auto blockSize = [](const Counts& c, size_t timeSize) {
        return c.time * timeSize + c.time + c.type * 6 + c.chars + c.leap * (timeSize + 4) + c.isstd + c.isut;
    };

    std::optional<Counts> first = header(0);
    if (!first) return std::nullopt;
    const char version = static_cast<char>(data[4]);
    size_t at = 44;
    size_t timeSize = 4;
    Counts counts = *first;
    if (version >= '2') {
        // The 32-bit block is skipped by its size. With just one type and one name byte it takes 7
        // bytes, so the second header starts at 44 + 7 = 51.
        const size_t second = 44 + blockSize(*first, 4);
        std::optional<Counts> v2 = header(second);
        if (!v2) return std::nullopt;
        counts = *v2;
        at = second + 44;
        timeSize = 8;
    }
    if (counts.type == 0 || data.size() < at + blockSize(counts, timeSize)) return std::nullopt;

    TimeZone::Rules rules;
    const unsigned char* p = data.data() + at;
    for (uint32_t i = 0; i < counts.time; ++i, p += timeSize) {
        // The signed cast keeps 32-bit times before 1970 negative: 0xFFFFFFFF becomes -1.
        rules.transitions.push_back(timeSize == 8 ? ReadBig64(p) : static_cast<int32_t>(ReadBig32(p)));
    }
    for (uint32_t i = 0; i < counts.time; ++i, ++p) {
        // At uses this value as an index into types without checking it again.
        if (*p >= counts.type) return std::nullopt;
        rules.transitionTypes.push_back(*p);
    }
    // Each record is a four-byte offset, a daylight flag and a name index; the index is not used.
    for (uint32_t i = 0; i < counts.type; ++i, p += 6) {
        rules.types.push_back(ZoneType{static_cast<int32_t>(ReadBig32(p)), p[4] != 0});
    }
    // The binary search in At needs ascending times.
    if (!std::is_sorted(rules.transitions.begin(), rules.transitions.end())) return std::nullopt;

    if (version >= '2') {
        const size_t footer = at + blockSize(counts, timeSize);
        if (footer < data.size() && data[footer] == '\n') {
            auto close = std::find(data.begin() + static_cast<long>(footer) + 1, data.end(), '\n');
            std::string text(data.begin() + static_cast<long>(footer) + 1, close);
            // A footer that does not parse leaves posix empty but keeps the file, so the last
            // transition's type then holds for all later times.
            if (!text.empty()) rules.posix = PosixParser(text).Parse();
        }
    }
    return rules;
}

// Directories such as a region folder count as not found, while symbolic links to files are
// followed. An empty file gives an empty vector, which ParseTzif refuses.
std::optional<std::vector<unsigned char>> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Decides whether the text may be looked up as a file. Rules with commas, colons or angle brackets
// fail here and go straight to the POSIX parser.
bool IsSafeZoneName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '+';
    });
}

// An empty TZDIR counts as unset.
std::filesystem::path ZoneInfoDir() {
    const char* dir = std::getenv("TZDIR");
    return dir != nullptr && *dir != '\0' ? std::filesystem::path(dir) : std::filesystem::path("/usr/share/zoneinfo");
}

}  // namespace

// ---- TimeZone -------------------------------------------------------------------------------------

TimeZone::TimeZone() = default;
TimeZone::~TimeZone() = default;
// Copies share the same Rules; that works because they are const once built.
TimeZone::TimeZone(const TimeZone&) = default;
TimeZone& TimeZone::operator=(const TimeZone&) = default;

TimeZone TimeZone::Utc() { return TimeZone(); }

// Tries the fixed UTC names, then a zone file, then a POSIX rule. "EST5EDT" fits both of the last
// two, so the file wins where it exists and parses.
std::optional<TimeZone> TimeZone::Load(std::string_view nameOrRule) {
    if (nameOrRule == "UTC" || nameOrRule == "Etc/UTC" || nameOrRule == "GMT" || nameOrRule == "Z") {
        TimeZone zone;
        zone._name = std::string(nameOrRule);
        return zone;
    }
    if (IsSafeZoneName(nameOrRule)) {
        if (auto data = ReadFile(ZoneInfoDir() / std::string(nameOrRule))) {
            if (auto rules = ParseTzif(*data)) {
                TimeZone zone;
                zone._name = std::string(nameOrRule);
                zone._rules = std::make_shared<const Rules>(std::move(*rules));
                return zone;
            }
        }
    }
    if (auto posix = PosixParser(nameOrRule).Parse()) {
        Rules rules;
        // With no transitions, At answers every moment from this rule.
        rules.posix = *posix;
        TimeZone zone;
        zone._name = std::string(nameOrRule);
        zone._rules = std::make_shared<const Rules>(std::move(rules));
        return zone;
    }
    return std::nullopt;
}

TimeZone TimeZone::System() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string_view name(tz);
        // POSIX allows a leading colon before a zone name.
        if (name.front() == ':') name.remove_prefix(1);
        if (auto zone = Load(name)) return *zone;
    }
    if (auto data = ReadFile("/etc/localtime")) {
        if (auto rules = ParseTzif(*data)) {
            TimeZone zone;
            // Stays when /etc/localtime is a plain file or links outside a zoneinfo folder.
            zone._name = "localtime";
            std::error_code error;
            std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
            if (!error) {
                const std::string text = target.string();
                const size_t at = text.find("zoneinfo/");
                // Skips the nine characters of "zoneinfo/", so /usr/share/zoneinfo/Asia/Shanghai
                // gives "Asia/Shanghai".
                if (at != std::string::npos) zone._name = text.substr(at + 9);
            }
            zone._rules = std::make_shared<const Rules>(std::move(*rules));
            return zone;
        }
    }
    return Utc();
}

int TimeZone::OffsetAt(int64_t unixSeconds) const { return _rules ? _rules->At(unixSeconds).offset : 0; }

LocalDateTime TimeZone::ToLocal(int64_t unixMillis) const {
    // Floored so that -1 ms belongs to second -1 and is looked up on the right side of a
    // transition.
    const int64_t seconds = FloorDiv(unixMillis, 1000);
    const ZoneType type = _rules ? _rules->At(seconds) : ZoneType{};
    LocalDateTime local = CivilFromUnixMillis(unixMillis, type.offset);
    local.isDst = type.isDst;
    return local;
}

int64_t TimeZone::ToUnixMillis(const LocalDateTime& local) const {
    // The reading taken as if it were UTC; subtracting the right offset makes it a real moment.
    const int64_t wall = DaysFromCivil(local.year, local.month, local.day) * 86400 + local.hour * 3600 +
                         local.minute * 60 + local.second;
    const int64_t millis = local.millisecond;
    if (!_rules) return wall * 1000 + millis;
    // The offsets in force a day either side; a reading is valid when its offset gives it back.
    const int before = OffsetAt(wall - 86400);
    const int after = OffsetAt(wall + 86400);
    std::optional<int64_t> best;
    for (int offset : {before, after}) {
        // New York, 2024-11-03 01:30 happens twice: offset -14400 gives 05:30 UTC and -18000 gives
        // 06:30 UTC. Both map back, so the earlier one is kept.
        const int64_t candidate = wall - offset;
        if (OffsetAt(candidate) == offset && (!best || candidate < *best)) best = candidate;
    }
    // New York, 2024-03-10 02:30 does not exist: neither offset maps back, so -18000 gives 07:30
    // UTC, shown as 03:30.
    if (!best) best = wall - before;  // in a gap: read with the offset before it
    return *best * 1000 + millis;
}

}  // namespace engine
