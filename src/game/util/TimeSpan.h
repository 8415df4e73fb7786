/*
 * Holds a signed count of ticks and converts it to and from larger units. The From functions
 * multiply into ticks, the component getters divide and keep the remainder within the next larger
 * unit, and the Total getters divide as doubles. Arithmetic and comparison work on the tick count
 * alone, so spans built from different units compare directly.
 */
#pragma once
// A length of time in ticks of 100 ns, as the game's stored dates count it. The difference of two
// DateTime values.
#include <cstdint>

class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    // The products are 64-bit because TICKS_PER_SECOND is; a day, 864,000,000,000 ticks, would not
    // fit in 32 bits.
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    // The product must fit in 64 bits, which allows roughly 29,000 years either way.
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) {
        return TimeSpan(ms * TICKS_PER_MILLISECOND);
    }
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan(s * TICKS_PER_SECOND); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Whole components, truncated toward zero (negative spans give negative parts).
    constexpr std::int32_t Days() const { return static_cast<std::int32_t>(_ticks / TICKS_PER_DAY); }
    // The remainder by 24 drops the full days: 93,784 seconds read as 1 day, 2 hours, 3 minutes
    // and 4 seconds, while TotalHours gives about 26.05.
    constexpr std::int32_t Hours() const { return static_cast<std::int32_t>(_ticks / TICKS_PER_HOUR % 24); }
    constexpr std::int32_t Minutes() const {
        return static_cast<std::int32_t>(_ticks / TICKS_PER_MINUTE % 60);
    }
    constexpr std::int32_t Seconds() const {
        return static_cast<std::int32_t>(_ticks / TICKS_PER_SECOND % 60);
    }
    constexpr std::int32_t Milliseconds() const {
        return static_cast<std::int32_t>(_ticks / TICKS_PER_MILLISECOND % 1000);
    }
    // The whole span in one unit, with its fraction.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TICKS_PER_MILLISECOND; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks + b._ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t _ticks = 0;
};
