#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/config/HPrefs.h"
#include "game/quiz/DealPowerManager.h"
#include "game/support/EngineFixture.h"
#include "platform/Services.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

// At 5 minutes a point, going from empty to 10 takes 50 minutes; a stored moment further ahead
// than that cannot be a real one.
constexpr int MAX_POWER = 10;
constexpr int MINUTES_PER_POINT = 5;

// An energy manager with Max体力 10 and 5 minutes a point, two labels of each kind, on a manual
// clock stepping one second a frame so each frame is one tick. "Restarting" replaces the scene,
// which is all a restart means to the manager: its state is rebuilt from the stored full-moment.
class DealPowerManagerTest : public EngineFixture {
protected:
    DealPowerManagerTest() {
        services_.preferences = &store_;
        scope_ = std::make_unique<platform::ScopedServices>(services_);
        Clock().SetStep(1.0);
        RegisterScene("Quiz", [](engine::Scene&) {
            auto* root = engine::GameObject::Create("Power");
            auto* power = root->AddComponent<DealPowerManager>();
            power->Max体力 = MAX_POWER;
            power->恢复一点体力时间 = MINUTES_PER_POINT;
            for (const char* name : {"Value1", "Value2"})
                power->powerValue.emplace_back(
                    engine::GameObject::Create(name, root)->AddComponent<engine::Text>());
            for (const char* name : {"Time1", "Time2"})
                power->powerTime.emplace_back(
                    engine::GameObject::Create(name, root)->AddComponent<engine::Text>());
        });
        // Holds no manager, so loading it ends the one of the quiz scene.
        RegisterScene("Elsewhere", [](engine::Scene&) {});
    }

    // The manager's Start runs in the frame after the load.
    void Launch() {
        Engine().Scenes().LoadScene("Quiz");
        // With stepping left on, Start would read a time one second later than the test set.
        // SetNow therefore has to come before Launch, and the first counted second belongs to the
        // first Ticks call.
        Clock().SetStepping(false);  // the start frame moves no time
        Engine().RunFrame();
        Clock().SetStepping(true);
    }
    void Quit() { LoadScene("Elsewhere"); }
    void SetNow(int year, int month, int day, int hour, int minute, int second) {
        Clock().SetLocalDateTime(year, month, day, hour, minute, second);
    }
    void StoreFullMoment(int month, int day, int hour, int minute) {
        // The four keys carry no year, and nothing here checks their range, so a test can also
        // store a date that does not exist.
        HPrefs::SetValue<std::int32_t>("powerMonth", month);
        HPrefs::SetValue<std::int32_t>("powerDay", day);
        HPrefs::SetValue<std::int32_t>("powerHour", hour);
        HPrefs::SetValue<std::int32_t>("powerMinute", minute);
    }
    std::string StoredFullMoment() const {
        // The numbers are not padded: ten o'clock reads "10:0".
        return std::to_string(HPrefs::GetValue<std::int32_t>("powerMonth")) + "/" +
               std::to_string(HPrefs::GetValue<std::int32_t>("powerDay")) + " " +
               std::to_string(HPrefs::GetValue<std::int32_t>("powerHour")) + ":" +
               std::to_string(HPrefs::GetValue<std::int32_t>("powerMinute"));
    }
    // Ticks: frames of one second each.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i)
            Engine().RunFrame();
    }

    // Valid only while the quiz scene is loaded, that is between Launch and Quit.
    DealPowerManager& Power() { return *DealPowerManager::INSTANCE(); }
    // Both labels of a kind always agree; the test reads them as one text.
    std::string Shown(const std::vector<engine::Ref<engine::Text>>& labels) {
        const std::string first = labels.at(0)->GetText();
        EXPECT_EQ(labels.at(1)->GetText(), first);
        return first;
    }
    std::string ValueLabel() { return Shown(Power().powerValue); }
    std::string TimeLabel() { return Shown(Power().powerTime); }

    // Belongs to the fixture, so the full moment survives Quit within a test while the next test
    // starts with nothing stored.
    platform::MemoryPreferenceStore store_;
    platform::Services services_;
    std::unique_ptr<platform::ScopedServices> scope_;
};

TEST_F(DealPowerManagerTest, AFirstStartIsFullAndStoresNowAsTheFullMoment) {
    SetNow(2020, 8, 14, 10, 20, 42);
    Launch();
    EXPECT_EQ(Power().体力, MAX_POWER);
    EXPECT_EQ(ValueLabel(), "10");
    EXPECT_EQ(TimeLabel(), "已满");
    EXPECT_FALSE(Power().isTimeByTime);
    // The 42 seconds are dropped from the stored moment.
    EXPECT_EQ(StoredFullMoment(), "8/14 10:20");
}

TEST_F(DealPowerManagerTest, ASpendFromFullCountsDownAndRefillsAfterFiveMinutes) {
    SetNow(2020, 8, 14, 10, 0, 0);
    Launch();
    ASSERT_TRUE(Power().CostPower());
    EXPECT_EQ(ValueLabel(), "9");
    // One point takes 300 seconds. The first tick leaves 299, shown as 4:59; after 298 more one
    // second is left, and the next tick brings the point.
    Ticks(1);
    EXPECT_EQ(TimeLabel(), "还需：4:59");
    Ticks(298);
    EXPECT_EQ(TimeLabel(), "还需：0:01");
    EXPECT_EQ(Power().体力, 9);
    Ticks(1);  // the 300th tick refills the point
    EXPECT_EQ(Power().体力, MAX_POWER);
    EXPECT_EQ(ValueLabel(), "10");
    Ticks(1);
    EXPECT_EQ(TimeLabel(), "已满");
    EXPECT_FALSE(Power().isTimeByTime);
}

TEST_F(DealPowerManagerTest, ThreeSpendsThenSevenMinutesAwayGiveEightAndThreeMinutesToGo) {
    SetNow(2020, 8, 14, 10, 0, 30);
    Launch();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Power().CostPower());
    // 15 minutes ahead less the second already counted: 10:15:29, kept to the minute.
    EXPECT_EQ(StoredFullMoment(), "8/14 10:15");
    Quit();
    SetNow(2020, 8, 14, 10, 7, 30);
    // The expected values count whole minutes and ignore the 30 seconds of the clock. From 10:07
    // to 10:15 are 8 minutes, which is one full point of 5 and 3 minutes of another, so two points
    // are missing from 10 and the countdown starts at 3:00.
    Launch();
    EXPECT_EQ(Power().体力, 8);
    EXPECT_EQ(ValueLabel(), "8");
    // The start ticks once at once.
    EXPECT_EQ(TimeLabel(), "还需：2:59");
    Ticks(1);
    EXPECT_EQ(TimeLabel(), "还需：2:58");
}

TEST_F(DealPowerManagerTest, TheStartRebuildsTheEnergyFromTheStoredFullMoment) {
    struct Case {
        const char* what;
        int storedMonth, storedDay, storedHour, storedMinute;
        int year, month, day, hour, minute, second;
        int energy;
        const char* label;  // after the start's own tick
    };
    // The pending rows again count whole minutes. 10:50 seen from 10:00 is 50 minutes, so ten
    // points are missing and a full 5:00 lies ahead, 4:59 after the first tick. 10:01 is one
    // minute, so one point is missing and 0:59 shows. The last three rows hold moments that cannot
    // be placed within the next 50 minutes: with no year stored, 31 December read in January does
    // not look like yesterday, and the other two are no dates in that year. All of them have to
    // end as full.
    const Case cases[] = {
        {"already passed", 8, 14, 9, 0, 2020, 8, 14, 10, 0, 0, MAX_POWER, "已满"},
        {"empty, stored a moment ago", 8, 14, 10, 50, 2020, 8, 14, 10, 0, 5, 0, "还需：4:59"},
        {"one minute to go", 8, 14, 10, 1, 2020, 8, 14, 10, 0, 10, 9, "还需：0:59"},
        {"stored last December, read in January", 12, 31, 23, 55, 2021, 1, 1, 0, 10, 0, MAX_POWER, "已满"},
        {"29 February read in a year without it", 2, 29, 12, 0, 2021, 2, 28, 11, 0, 0, MAX_POWER, "已满"},
        {"values no run writes", 13, 40, 25, 61, 2020, 8, 14, 10, 0, 0, MAX_POWER, "已满"},
    };
    // The cases share one store, and each overwrites all four keys before its launch, so nothing
    // written by the previous start carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFullMoment(c.storedMonth, c.storedDay, c.storedHour, c.storedMinute);
        SetNow(c.year, c.month, c.day, c.hour, c.minute, c.second);
        Launch();
        EXPECT_EQ(Power().体力, c.energy);
        EXPECT_EQ(ValueLabel(), std::to_string(c.energy));
        EXPECT_EQ(TimeLabel(), c.label);
        EXPECT_EQ(Power().isTimeByTime, c.energy < MAX_POWER);
        if (c.energy == MAX_POWER) {
            // A moment that could not count is replaced by now.
            EXPECT_EQ(HPrefs::GetValue<std::int32_t>("powerMonth"), c.month);
            EXPECT_EQ(HPrefs::GetValue<std::int32_t>("powerDay"), c.day);
        }
        Quit();
    }
}

TEST_F(DealPowerManagerTest, TopUpsCapUnlessUpAndASpendFromAboveTheMaximumStaysFull) {
    SetNow(2020, 8, 14, 10, 0, 0);
    Launch();
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(Power().CostPower());
    ASSERT_EQ(Power().体力, 3);
    ASSERT_TRUE(Power().isTimeByTime);

    // 3 + 20 is cut to 10, which also ends the countdown and moves the full moment to now.
    Power().AddPower(20);
    EXPECT_EQ(Power().体力, MAX_POWER);
    EXPECT_FALSE(Power().isTimeByTime);
    EXPECT_EQ(TimeLabel(), "已满");
    EXPECT_EQ(StoredFullMoment(), "8/14 10:0") << "full now";

    // The second argument lifts the cap, so 10 + 1 stays 11, while the time label still reads
    // full.
    Power().AddPower(1, true);
    EXPECT_EQ(Power().体力, MAX_POWER + 1);
    EXPECT_EQ(ValueLabel(), "11");
    EXPECT_EQ(TimeLabel(), "已满");

    // 11 - 1 is still the maximum, so this spend must not start a countdown; the two ticks below
    // would bring a wrongly started one into the label.
    ASSERT_TRUE(Power().CostPower());
    EXPECT_EQ(Power().体力, MAX_POWER);
    EXPECT_FALSE(Power().isTimeByTime);
    Ticks(2);
    EXPECT_EQ(TimeLabel(), "已满");
    EXPECT_EQ(Power().体力, MAX_POWER);
}

TEST_F(DealPowerManagerTest, SpendingAtZeroFailsAndChangesNothing) {
    // 50 minutes ahead means ten missing points, so the start gives zero energy with the countdown
    // running.
    StoreFullMoment(8, 14, 10, 50);
    SetNow(2020, 8, 14, 10, 0, 0);
    Launch();
    ASSERT_EQ(Power().体力, 0);
    ASSERT_FALSE(Power().IsTiLi());
    // Moves the countdown away from its full 300 seconds, so a failed spend that restarted it
    // would show.
    Ticks(10);
    const int countdown = Power().powerTimeInt;
    EXPECT_FALSE(Power().CostPower());
    EXPECT_EQ(Power().体力, 0);
    EXPECT_EQ(Power().powerTimeInt, countdown);
    EXPECT_EQ(StoredFullMoment(), "8/14 10:50");
}

TEST_F(DealPowerManagerTest, TimeSpentAwayOrAMovedWallClockRefillsWhileTheGameRuns) {
    // Empty with a full minute of the first point to go; then the wall clock jumps (the frames
    // themselves move no time) and the game learns of it by a resume or by its next tick.
    struct Case {
        const char* what;
        bool byResume;
        int secondsAway;
        int energy;
        const char* label;
    };
    const Case cases[] = {
        {"150 minutes in the background", true, 150 * 60, MAX_POWER, "已满"},
        {"7 minutes in the background", true, 7 * 60, 1, "还需：2:59"},
        {"the wall clock moved 7 minutes", false, 7 * 60, 1, "还需：2:59"},
        {"the wall clock moved a day", false, 24 * 3600, MAX_POWER, "已满"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreFullMoment(8, 14, 10, 50);
        SetNow(2020, 8, 14, 10, 0, 0);
        Launch();  // the start's own tick: 4:59 to go
        ASSERT_EQ(Power().体力, 0);
        Clock().SetStepping(false);
        if (c.byResume) Engine().SetApplicationPaused(true);
        if (c.byResume) {
            Clock().SetUnixMillis(Clock().UnixMillis() + c.secondsAway * 1000LL);
            Engine().SetApplicationPaused(false);
        } else {
            // The last second passes as game time too, so the one-second timer fires.
            Clock().SetUnixMillis(Clock().UnixMillis() + (c.secondsAway - 1) * 1000LL);
            Clock().Advance(1.0);
            Ticks(1);
        }
        EXPECT_EQ(Power().体力, c.energy);
        EXPECT_EQ(ValueLabel(), std::to_string(c.energy));
        EXPECT_EQ(TimeLabel(), c.label);
        Clock().SetStepping(true);
        Quit();
    }
}

TEST(DealPowerManagerText, TheCountdownReadsMinutesAndTwoDigitSeconds) {
    // 299 is 4 × 60 + 59. Seconds get a leading zero, minutes do not, and they simply grow past
    // nine.
    EXPECT_EQ(DealPowerManager::SwitchIntToString(299), "4:59");
    EXPECT_EQ(DealPowerManager::SwitchIntToString(5), "0:05");
    EXPECT_EQ(DealPowerManager::SwitchIntToString(600), "10:00");
    EXPECT_EQ(DealPowerManager::SwitchIntToString(0), "0:00");
}

}  // namespace
