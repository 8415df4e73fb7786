/*
 * Pins down the calendar arithmetic, text formats and limits of DateTime. The tests go from fields
 * to ticks and back, from dates to text and from text to dates, and they separate two kinds of
 * failure: building an impossible date throws, while parsing one gives an empty result.
 */
#include "game/util/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(DateTime, CalendarFieldsRoundTripThroughTicks) {
    struct Case {
        int year, month, day, hour, minute, second, ms, dayOfWeek, dayOfYear;
    };
    // The last two columns are the weekday, with Sunday as 0, and the day of the year, starting at
    // 1. 29 February 2020 is day 31 + 29 = 60, and 1 March 2100 is also day 60, because 2100 is
    // not a leap year.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1, 1},           {1970, 1, 1, 0, 0, 0, 0, 4, 1},
        {2020, 2, 29, 23, 59, 59, 999, 6, 60}, {2020, 8, 14, 0, 0, 0, 0, 5, 227},
        {2100, 3, 1, 12, 30, 0, 0, 1, 60},     {9999, 12, 31, 23, 59, 59, 999, 5, 365},
    };
    for (const Case& c : cases) {
        DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms);
        // Built from the ticks alone, so each field read below has to be worked out again from
        // that one number.
        DateTime back(t.Ticks());
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek) << c.year;
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear) << c.year;
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    // A millisecond holds 10000 ticks, so 9999 more after the last whole millisecond reach the
    // very last tick of the range.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), DateTime::MAX_TICKS);
}

TEST(DateTime, ImpossibleDatesAreRefused) {
    EXPECT_THROW(DateTime(2019, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2020, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2020, 1, 1, 24), std::out_of_range);
    // A single number is taken as ticks, which may not be negative.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddSeconds(-1), std::out_of_range);
}

TEST(DateTime, FormatsTheWaysTheGameWritesDates) {
    DateTime t(2020, 8, 4, 7, 5, 9, 30);
    EXPECT_EQ(t.ToString(), "08/04/2020 07:05:09");
    EXPECT_EQ(t.ToString("yyyy-MM-dd"), "2020-08-04");
    EXPECT_EQ(t.ToString("yyyy/MM/dd HH:mm:ss"), "2020/08/04 07:05:09");
    EXPECT_EQ(t.ToString("M/d/yy h:m tt"), "8/4/20 7:5 AM");
    EXPECT_EQ(t.ToString("ddd, dd MMM yyyy"), "Tue, 04 Aug 2020");
    EXPECT_EQ(t.ToString("HH:mm:ss.fff"), "07:05:09.030");
    // With 30 ms, fff writes "030" while FFF drops trailing zeros and writes "03". When nothing is
    // left, as in the next check, the dot goes as well.
    EXPECT_EQ(t.ToString("ss.FFF"), "09.03");
    EXPECT_EQ(DateTime(2020, 8, 4).ToString("ss.FFF"), "00");
    EXPECT_EQ(t.ToString("'day' d"), "day 4");
    // A lone letter selects a whole predefined pattern, so "s" here does not mean the seconds.
    EXPECT_EQ(t.ToString("s"), "2020-08-04T07:05:09");
    // A countdown is written as the epoch plus the time left.
    EXPECT_EQ(DateTime(1970, 1, 1).AddMilliseconds(125'000).ToString("mm:ss"), "02:05");
    EXPECT_EQ(DateTime(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ToString("o"),
              "2020-01-01T00:00:00.0000000Z");
}

TEST(DateTime, ParsesWhatItWrites) {
    auto stored = DateTime::Parse("08/14/2020 00:00:00");
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, DateTime(2020, 8, 14));
    EXPECT_EQ(DateTime::Parse("2020-08-14 13:01:02"), DateTime(2020, 8, 14, 13, 1, 2));
    EXPECT_EQ(DateTime::Parse("2020-08-14"), DateTime(2020, 8, 14));
    EXPECT_EQ(DateTime::ParseExact("2020-08-14 13:01:02.250", "yyyy-MM-dd HH:mm:ss.fff"),
              DateTime(2020, 8, 14, 13, 1, 2, 250));
    // The shape is right but February has no 30th day; this comes back empty instead of throwing
    // as the constructor does.
    EXPECT_FALSE(DateTime::Parse("02/30/2020 00:00:00"));
    EXPECT_FALSE(DateTime::Parse("2020-08-14 junk"));
    EXPECT_FALSE(DateTime::Parse(""));
    // ParseExact holds the text to the pattern: MM needs two digits, so a single 8 is refused.
    EXPECT_FALSE(DateTime::ParseExact("2020-8-14", "yyyy-MM-dd"));
}

TEST(DateTime, ArithmeticKeepsTheKindAndClampsMonths) {
    DateTime t(2020, 1, 31, 10, 0, 0, 0, DateTimeKind::Local);
    // February has no 31st day, so the result is cut back to the 29th, the last day of that month
    // in 2020.
    EXPECT_EQ(t.AddMonths(1), DateTime(2020, 2, 29, 10));
    EXPECT_EQ(t.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(t.AddYears(-1), DateTime(2019, 1, 31, 10));
    // Fractions of a day count: 36 hours after 10:00 on 31 January is 22:00 on 1 February.
    EXPECT_EQ(t.AddDays(1.5), DateTime(2020, 2, 1, 22));
    EXPECT_EQ((DateTime(2020, 3, 1) - DateTime(2020, 2, 28)).TotalDays(), 2.0);
    EXPECT_EQ(DateTime(2020, 3, 1, 5, 6, 7).Date(), DateTime(2020, 3, 1));
    // The amount is rounded to whole milliseconds, and here the half goes up to 1.
    EXPECT_EQ(t.AddMilliseconds(0.5) - t, TimeSpan::FromMilliseconds(1));
}

}  // namespace
