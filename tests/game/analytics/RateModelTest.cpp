/*
 * Runs the rating invitation through the rules that hold it back: the week since the last one, the
 * lock, the remote switch and the rated flag. The tests set the clock and the stored time, then
 * send the home message and ask the model, in the order the home screen does. State lives in one
 * shared model that also writes to preferences, so a test can destroy it and check what the next
 * instance reads. The last test swaps in its own store page to catch the address that gets opened.
 */
#include "game/analytics/RateModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/config/FilePrefs.h"
#include "game/config/remote/NumberConfig.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/launch/support/LaunchWorld.h"
#include "platform/device/DesktopStorePage.h"

namespace {

class RateModelTest : public LaunchWorld {
protected:
    // A local noon of December 2026: the 20th is a Sunday, the 23rd a Wednesday.
    void SetDay(int day) { Clock().SetLocalDateTime(2026, 12, day, 12, 0, 0); }
    std::uint32_t NowSeconds() { return static_cast<std::uint32_t>(Clock().UnixMillis() / 1000); }
    // Takes fractions and negative numbers: 3.5 days is 302400 seconds before now, and -2.0 gives
    // a time two days ahead.
    std::uint32_t DaysBack(double days) { return static_cast<std::uint32_t>(NowSeconds() - days * 86400.0); }
    static void SwitchOff() {
        NumberConfig config;
        config.rateConfig = std::make_shared<RateConfig>();
        config.rateConfig->isEnable = false;
        NumberConfig::SetInstance(config);
    }
    // What the home screen does on a start after the first two launches.
    static bool HomeStart() {
        // The message must go first: the model listens for it and lifts the lock in a new week,
        // and ShowRate then finds the lock open. The lock is set again only after an invitation
        // was granted.
        Message::Send(MsgType::BACK_HOME, std::any(std::string("LaunchHome")));
        if (!RateModel::inst().ShowRate()) return false;
        RateModel::inst().SetIsUnlockRate(false);
        return true;
    }
};

TEST_F(RateModelTest, TheWeekRuleCountsDaysBackAgainstTheWeekday) {
    struct Case {
        const char* what;
        int day;
        double daysBack;
        bool different;
    };
    // The cases fit a limit of as many days as the weekday's number, Monday 1 to Sunday 7. On
    // Wednesday 2.9 days back is under 3 and still the same week, although that moment fell on
    // Sunday afternoon.
    const Case cases[] = {
        {"Wednesday, 3.5 days back", 23, 3.5, true}, {"Wednesday, 2.9 days back", 23, 2.9, false},
        {"Monday, a day back", 21, 1.0, true},       {"Monday, half a day back", 21, 0.5, false},
        {"Sunday, 6.9 days back", 20, 6.9, false},   {"Sunday, a week back", 20, 7.0, true},
        {"Saturday, 8 days back", 26, 8.0, true},    {"a time ahead of the clock", 23, -2.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDay(c.day);
        RateModel::inst().SetLastRateTime(DaysBack(c.daysBack));
        EXPECT_EQ(RateModel::inst().IsDifferentWeek(), c.different);
    }
    // Zero means that nothing is stored. Read as a real time it would lie in 1970 and count as
    // another week.
    RateModel::inst().SetLastRateTime(0);
    EXPECT_FALSE(RateModel::inst().IsDifferentWeek()) << "no invitation yet";
}

TEST_F(RateModelTest, TheSwitchesRefuseWithoutStoringAnything) {
    SetDay(23);
    SwitchOff();
    EXPECT_FALSE(RateModel::inst().ShowRate());
    // A granted invitation stores its time, so a missing key shows that the refusal came before
    // the write.
    EXPECT_FALSE(FilePrefs::HasKey(RateModel::KEY_LAST_RATE_TIME));

    NumberConfig::SetInstance(NumberConfig());
    RateModel::inst().SetIsRated(true);
    EXPECT_FALSE(RateModel::inst().ShowRate());
    EXPECT_EQ(RateModel::inst().LastRateTime(), 0u);
}

TEST_F(RateModelTest, AnInstallIsInvitedOnceAndThenOnceAWeek) {
    SetDay(23);  // Wednesday
    EXPECT_TRUE(HomeStart()) << "the first start invites";
    EXPECT_EQ(RateModel::inst().LastRateTime(), NowSeconds());
    EXPECT_FALSE(HomeStart()) << "the home screen locked it";

    Clock().SetUnixMillis(Clock().UnixMillis() + 3 * 86400 * 1000LL);  // Saturday: same week
    EXPECT_FALSE(HomeStart());
    EXPECT_FALSE(RateModel::inst().IsUnlockRate());

    // Five days after the Wednesday invitation, and Monday's limit is one day, so the home message
    // unlocks the model again.
    Clock().SetUnixMillis(Clock().UnixMillis() + 2 * 86400 * 1000LL);  // Monday: a new week
    EXPECT_TRUE(HomeStart());
    EXPECT_EQ(RateModel::inst().LastRateTime(), NowSeconds()) << "the week counts from this invitation";
    EXPECT_FALSE(HomeStart());

    // Unlocked by hand within the same week: the stored time still holds the invitation back.
    RateModel::inst().SetIsUnlockRate(true);
    EXPECT_FALSE(RateModel::inst().ShowRate());

    // What was stored is what a new run reads.
    const std::uint32_t stored = RateModel::inst().LastRateTime();
    // The next inst() builds a new model from preferences. Destroy has to remove the old listener,
    // or the count below would be 2.
    RateModel::Destroy();
    EXPECT_EQ(RateModel::inst().LastRateTime(), stored);
    EXPECT_TRUE(RateModel::inst().IsUnlockRate());
    EXPECT_EQ(Message::ListenerCount(MsgType::BACK_HOME), 1) << "the old model stopped listening";
}

TEST_F(RateModelTest, GotoRateOpensTheStorePageOfThePackageAndReportsIt) {
    std::vector<std::string> opened;
    settings_.packageId = "com.corvex.lyricanto";
    platform::DesktopStorePage page("https://store.test/details?id={0}", [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // A copy of the services with one entry replaced. The page is declared before the scope, so it
    // outlives the time in which it is installed.
    platform::Services services = services_;
    services.storePage = &page;
    platform::ScopedServices scope(services);

    RateModel::inst().GotoRate("LaunchHome");
    EXPECT_TRUE(RateModel::inst().isRating);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/details?id=com.corvex.lyricanto"});
    ASSERT_EQ(analytics_.Named("GotoRate").size(), 1u);
    EXPECT_EQ(analytics_.Named("GotoRate")[0].Param("source"), "LaunchHome");
}

}  // namespace
