// Time, the manual clock and our zoneinfo reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "CoreTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/TimeZone.h"

using namespace engine;

namespace {

// Leaves out the weekday and the UTC offset, so tests that care about those compare the fields
// themselves.
std::string Format(const LocalDateTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d%s", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.isDst ? " DST" : "");
    return text;
}

TEST(ManualClockTest, CrossesALocalMidnightInItsZone) {
    ManualClock clock(1.0, 0, *TimeZone::Load("Asia/Shanghai"));
    clock.SetLocalDateTime(2020, 8, 14, 23, 59, 59);
    EXPECT_EQ(Format(clock.LocalNow()), "2020-08-14 23:59:59");
    EXPECT_EQ(clock.UnixSeconds(), 1597420799);  // 15:59:59 UTC
    const int weekdayBefore = clock.LocalNow().dayOfWeek;
    clock.OnFrameStart();  // one step of a second
    const LocalDateTime after = clock.LocalNow();
    EXPECT_EQ(Format(after), "2020-08-15 00:00:00");
    // The modulo covers a week's wrap from Saturday, 6, to Sunday, 0; here it is Friday, 5, to 6.
    EXPECT_EQ(after.dayOfWeek, (weekdayBefore + 1) % 7);
    EXPECT_EQ(after.dayOfWeek, 6);  // a Saturday
    EXPECT_EQ(after.utcOffsetSeconds, 8 * 3600);

    // Moving the zone moves the local reading, not the moment.
    ASSERT_TRUE(clock.SetTimeZone("UTC"));
    EXPECT_EQ(Format(clock.LocalNow()), "2020-08-14 16:00:00");
    EXPECT_FALSE(clock.SetTimeZone("Not/AZone"));
    EXPECT_FALSE(clock.SetTimeZone("../../etc/passwd"));
    EXPECT_EQ(clock.Zone().Name(), "UTC");
}

// Two readings are kept apart: the frame step of 0.5 s and Advance(2.0) bring the monotonic one to
// 2.5 s, and setting the wall clock leaves it there.
TEST(ManualClockTest, WallClockSettersNeverMoveTheMonotonicReading) {
    ManualClock clock(0.5);
    clock.OnFrameStart();
    clock.Advance(2.0);
    EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 2.5);
    clock.SetUnixMillis(1000);
    EXPECT_DOUBLE_EQ(clock.MonotonicSeconds(), 2.5);
    EXPECT_EQ(clock.UnixMillis(), 1000);
    clock.OnFrameStart();
    // A frame still moves the wall clock on from the value just set: 1000 ms plus a step of 500
    // ms.
    EXPECT_EQ(clock.UnixMillis(), 1500);
    clock.SetStepping(false);
    clock.OnFrameStart();
    EXPECT_EQ(clock.UnixMillis(), 1500);
}

// In spring the local hour from 02:00 to 03:00 is skipped, and in autumn the one from 01:00 to
// 02:00 is repeated, so a local reading can match no moment or two.
TEST(TimeZoneTest, DaylightSavingGapAndOverlap) {
    TimeZone ny = *TimeZone::Load("America/New_York");
    LocalDateTime local;
    local.year = 2021;
    local.month = 3;
    local.day = 14;
    local.hour = 1;
    local.minute = 59;
    local.second = 59;
    const int64_t beforeJump = ny.ToUnixMillis(local);
    EXPECT_EQ(Format(ny.ToLocal(beforeJump + 1000)), "2021-03-14 03:00:00 DST");
    local.hour = 2;
    local.minute = 30;
    local.second = 0;  // does not exist: read with the offset before the jump
    // Read at UTC-5, 02:30 is 07:30 UTC, which daylight time at UTC-4 shows as 03:30.
    EXPECT_EQ(Format(ny.ToLocal(ny.ToUnixMillis(local))), "2021-03-14 03:30:00 DST");
    local = {};
    local.year = 2021;
    local.month = 11;
    local.day = 7;
    local.hour = 1;
    local.minute = 30;  // happens twice: the earlier one
    EXPECT_EQ(ny.ToUnixMillis(local) / 1000, 1636263000);  // 05:30 UTC, still daylight time
}

// Our reader against the C library's, which reads the same files, over a spread of moments
// (including past the last stored transition, where the footer rule takes over).
TEST(TimeZoneTest, AgreesWithTheCLibrary) {
    const char* zones[] = {"Asia/Shanghai", "America/New_York", "Europe/London", "Australia/Sydney",
                           "America/Sao_Paulo", "Asia/Kolkata"};
    const char* savedTz = std::getenv("TZ");
    // Copied before the first setenv, which may overwrite or free the text that getenv pointed to.
    const std::string saved = savedTz ? savedTz : "";
    // A fixed seed gives the same moments on every run, so a mismatch can be reproduced.
    Random::InitState(20200814);
    for (const char* name : zones) {
        std::optional<TimeZone> zone = TimeZone::Load(name);
        ASSERT_TRUE(zone) << name;
        setenv("TZ", name, 1);
        // localtime_r need not look at TZ by itself, so the C library is told of the new zone
        // before the comparisons.
        tzset();
        for (int i = 0; i < 400; ++i) {
            const int64_t t = static_cast<int64_t>(Random::Below(4102444800ULL));  // 1970..2100
            const time_t tt = static_cast<time_t>(t);
            std::tm expected{};
            localtime_r(&tt, &expected);
            const LocalDateTime ours = zone->ToLocal(t * 1000);
            // The C struct counts years from 1900 and months and days of the year from 0, hence
            // the additions here and below.
            ASSERT_EQ(ours.year, expected.tm_year + 1900) << name << " at " << t;
            ASSERT_EQ(ours.month, expected.tm_mon + 1) << name << " at " << t;
            ASSERT_EQ(ours.day, expected.tm_mday) << name << " at " << t;
            ASSERT_EQ(ours.hour, expected.tm_hour) << name << " at " << t;
            ASSERT_EQ(ours.minute, expected.tm_min) << name << " at " << t;
            ASSERT_EQ(ours.dayOfWeek, expected.tm_wday) << name << " at " << t;
            ASSERT_EQ(ours.dayOfYear, expected.tm_yday + 1) << name << " at " << t;
            ASSERT_EQ(ours.isDst, expected.tm_isdst > 0) << name << " at " << t;
            ASSERT_EQ(ours.utcOffsetSeconds, expected.tm_gmtoff) << name << " at " << t;
            // And back, wherever the reading is unambiguous.
            if (zone->OffsetAt(t - 86400) == zone->OffsetAt(t + 86400)) {
                // An equal offset a day before and a day after keeps this check away from changes
                // of the clocks, where one local reading can stand for two moments.
                ASSERT_EQ(zone->ToUnixMillis(ours) / 1000, t) << name;
            }
        }
    }
    // After the setenv calls the old pointer serves only to tell a variable that was set, perhaps
    // to an empty string, from one that was not.
    if (savedTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// The same Load call also takes a rule in place of a zone name. POSIX offsets count westward, so
// CST-8 lies eight hours ahead of UTC and EST5 five hours behind.
TEST(TimeZoneTest, PosixRulesWithoutZoneFiles) {
    struct Case {
        const char* rule;
        int64_t unixSeconds;
        const char* expected;
    };
    const Case cases[] = {
        {"CST-8", 0, "1970-01-01 08:00:00"},
        {"<+0330>-3:30", 0, "1970-01-01 03:30:00"},
        {"EST5EDT,M3.2.0,M11.1.0", 1625140800, "2021-07-01 08:00:00 DST"},  // 12:00 UTC
        {"EST5EDT,M3.2.0,M11.1.0", 1609502400, "2021-01-01 07:00:00"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", 1609459200, "2021-01-01 11:00:00 DST"},  // southern summer
    };
    // In the last case daylight time begins in October and ends in April, so the period spans New
    // Year: midnight UTC plus 11 hours reads 11:00 DST.
    for (const Case& c : cases) {
        std::optional<TimeZone> zone = TimeZone::Load(c.rule);
        ASSERT_TRUE(zone) << c.rule;
        EXPECT_EQ(Format(zone->ToLocal(c.unixSeconds * 1000)), c.expected) << c.rule;
    }
    EXPECT_FALSE(TimeZone::Load("X"));
    // A month of 13 makes the whole rule fail instead of being clamped.
    EXPECT_FALSE(TimeZone::Load("EST5EDT,M13.1.0,M11.1.0"));
}

// Follows one clock through the scaled and unscaled times. With a step of 0.25 s and a scale of 0
// in the second frame, scaled time stays at 0.25 s while unscaled time reaches 0.5 s.
TEST(TimeTest, FramesMoveScaledAndRealTime) {
    auto engine = coretest::MakeEngine(0.25);
    Time& time = engine->GetTime();
    engine->RunFrame();
    EXPECT_EQ(time.FrameCount(), 1);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.25f);
    time.SetTimeScale(0.0f);
    engine->RunFrame();
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(time.TimeSeconds(), 0.25f);
    EXPECT_FLOAT_EQ(time.UnscaledTime(), 0.5f);
    EXPECT_FLOAT_EQ(time.RealtimeSinceStartup(), 0.5f);
    engine->GetManualClock()->Advance(10.0);  // between frames: the stopwatch moves at once
    EXPECT_FLOAT_EQ(time.RealtimeSinceStartup(), 10.5f);
    time.SetTimeScale(1.0f);
    time.SetMaximumDeltaTime(1.0f);
    engine->RunFrame();
    EXPECT_FLOAT_EQ(time.DeltaTime(), 1.0f);  // capped
    // The 10 s advance and the frame's own 0.25 s step. The maximum limits only the scaled delta.
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 10.25f);
}

TEST(CalendarTest, CivilConversionsRoundTrip) {
    // Day numbers on both sides of 1970 and far from it; 59 is 1 March 1970 and 11016 is the leap
    // day of 2000.
    for (int64_t days : {-719468LL, -1LL, 0LL, 59LL, 11016LL, 2932896LL}) {
        const LocalDateTime t = CivilFromUnixMillis(days * 86400000, 0);
        EXPECT_EQ(DaysFromCivil(t.year, t.month, t.day), days);
    }
    EXPECT_EQ(Format(CivilFromUnixMillis(951782400000, 0)), "2000-02-29 00:00:00");
    // One second before the epoch belongs to day -1. Division that rounds toward zero would give
    // day 0 and a negative time of day.
    EXPECT_EQ(Format(CivilFromUnixMillis(-1000, 0)), "1969-12-31 23:59:59");
}

}  // namespace
