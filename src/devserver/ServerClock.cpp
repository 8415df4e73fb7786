/*
 * Reads the system clock with the adjustable offset added, and converts instants to local calendar
 * dates. Both date functions go through LocalTime, so a day number and its digits agree for the
 * same instant.
 */
#include "devserver/ServerClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace devserver {
namespace {

// For -1 ms the division gives (-1 - 999) / 1000 = -1, the last second before 1970, where plain
// division would give 0.
std::tm LocalTime(int64_t ms) {
    // Floor division, so instants before 1970 still land on the right second.
    const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

int64_t ServerClock::NowMs() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + _offsetMs.load();
}

int64_t ServerClock::LocalDayOf(int64_t ms) {
    const std::tm local = LocalTime(ms);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    // Counts from the calendar fields, not from elapsed milliseconds, so consecutive local dates
    // differ by exactly 1 even when a clock change makes a day 23 or 25 hours long.
    return std::chrono::sys_days(date).time_since_epoch().count();
}

std::string ServerClock::LocalDateDigits(int64_t ms) {
    const std::tm local = LocalTime(ms);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

}  // namespace devserver
