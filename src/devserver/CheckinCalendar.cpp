/*
 * Works out the calendar from three values alone: the streak, the day of the last claim and today.
 * Nothing is stored here, and a broken cycle is noticed only when the values are read against a
 * later date. Checked is the base: Claimable returns the same number as the next index unless
 * today is done, and Days marks its seven entries from both.
 */
#include "devserver/CheckinCalendar.h"

namespace devserver {
namespace {

constexpr std::array<int32_t, CheckinCalendar::DAYS> TYPES = {
    CHECKIN_TYPE_IRON, CHECKIN_TYPE_BOMB, CHECKIN_TYPE_RED, CHECKIN_TYPE_FLOW,
    CHECKIN_TYPE_RED,  CHECKIN_TYPE_IRON, CHECKIN_TYPE_RED,
};
// Gold on gold days (the amounts the game pays for them), fen on red-packet days.
constexpr std::array<int32_t, CheckinCalendar::DAYS> CREDITS = {20000, 20000, 58, 30000, 88, 40000, 188};

// The bound below DAYS makes a finished cycle restart and keeps the index Claimable returns within
// 0 to 6.
bool ContinuesCycle(int32_t streak, std::optional<int64_t> lastDay, int64_t today) {
    return lastDay && *lastDay == today - 1 && streak > 0 && streak < CheckinCalendar::DAYS;
}

}  // namespace

// With streak 3 and lastDay 100, today 100 or 101 gives 3, and today 102 gives 0. The test for
// today comes first so that a full cycle still shows all seven days on the day it is finished. A
// lastDay after today also gives 0.
int32_t CheckinCalendar::Checked(int32_t streak, std::optional<int64_t> lastDay, int64_t today) {
    if (lastDay && *lastDay == today) return streak;
    return ContinuesCycle(streak, lastDay, today) ? streak : 0;
}

std::optional<int32_t> CheckinCalendar::Claimable(int32_t streak, std::optional<int64_t> lastDay,
                                                  int64_t today) {
    if (lastDay && *lastDay == today) return std::nullopt;
    return Checked(streak, lastDay, today);
}

std::array<CheckinDay, CheckinCalendar::DAYS> CheckinCalendar::Days(int32_t streak,
                                                                    std::optional<int64_t> lastDay,
                                                                    int64_t today) {
    // With streak 3 claimed up to yesterday, days 0 to 2 become checked, day 3 is to do and days 4
    // to 6 keep the "later" that Day leaves. Once today's is claimed, no day is to do.
    const int32_t checked = Checked(streak, lastDay, today);
    const auto claimable = Claimable(streak, lastDay, today);
    std::array<CheckinDay, DAYS> days;
    for (int32_t i = 0; i < DAYS; ++i) {
        days[static_cast<std::size_t>(i)] = Day(i);
        auto& day = days[static_cast<std::size_t>(i)];
        if (i < checked)
            day.checkStatus = CHECK_STATUS_CHECKED;
        else if (claimable && i == *claimable)
            day.checkStatus = CHECK_STATUS_TODO;
    }
    return days;
}

// The index is not checked, so callers must pass 0 to 6.
CheckinDay CheckinCalendar::Day(int32_t interval) {
    CheckinDay day;
    day.interval = interval;
    day.type = TYPES[static_cast<std::size_t>(interval)];
    day.credit = CREDITS[static_cast<std::size_t>(interval)];
    return day;
}

}  // namespace devserver
