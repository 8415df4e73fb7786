/*
 * Tests the check-in calendar as a pure calculation, with no server or clock: a streak, the day
 * number of the last check-in and today's number go in, seven days come out. The first test
 * compares their states as a digit string, the second checks the kind, amount and interval of the
 * days.
 */
#include <gtest/gtest.h>

#include <string>

#include "devserver/CheckinCalendar.h"

namespace {

using devserver::CheckinCalendar;

// The calendar as one text: a digit per day (1 checked, 2 claimable, 3 later).
std::string Statuses(int32_t streak, std::optional<int64_t> lastDay, int64_t today) {
    std::string text;
    for (const auto& day : CheckinCalendar::Days(streak, lastDay, today))
        text += static_cast<char>('0' + day.checkStatus);
    return text;
}

TEST(CheckinCalendarTest, FollowsTheServerDate) {
    struct Case {
        const char* what;
        int32_t streak;
        std::optional<int64_t> lastDay;
        const char* expected;
    };
    // An arbitrary day number; the cases depend just on its distance from lastDay.
    const int64_t today = 20000;
    // A streak continues only if the last check-in was today or yesterday. Six days up to
    // yesterday give six 1s and a claimable seventh; a gap, a finished week or a date in the
    // future starts again.
    const Case cases[] = {
        {"never checked in", 0, std::nullopt, "2333333"},
        {"checked in today for the first time", 1, today, "1333333"},
        {"checked in yesterday", 1, today - 1, "1233333"},
        {"three days in a row, the third today", 3, today, "1113333"},
        {"six days up to yesterday", 6, today - 1, "1111112"},
        {"all seven done today", 7, today, "1111111"},
        {"all seven done yesterday: a new cycle", 7, today - 1, "2333333"},
        {"a day missed: a new cycle", 4, today - 2, "2333333"},
        {"the clock went back", 2, today + 3, "2333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Statuses(c.streak, c.lastDay, today), c.expected) << c.what;
}

TEST(CheckinCalendarTest, RedPacketDaysCarryAnAmountGoldDaysTheGold) {
    const auto days = CheckinCalendar::Days(0, std::nullopt, 1);
    std::string kinds;
    for (const auto& day : days) {
        kinds += day.type == devserver::CHECKIN_TYPE_RED ? 'R' : 'G';
        EXPECT_GT(day.credit, 0);
    }
    // Red packets fall on indexes 2, 4 and 6.
    EXPECT_EQ(kinds, "GGRGRGR");
    EXPECT_EQ(days[0].credit, 20000);
    EXPECT_EQ(days[5].credit, 40000);
    for (int i = 0; i < CheckinCalendar::DAYS; ++i)
        EXPECT_EQ(days[static_cast<std::size_t>(i)].interval, i);
}

}  // namespace
