/*
 * These tests run GameData against the preferences of a ConfigWorld with its clock set to 14:30 on
 * 20 May 2021. A test calls Start, writes the stored values it needs through HPrefs, then acts on
 * GameData::Instance() and compares the getters, the stored keys and the events caught by
 * HubRecorder. World and hub are replaced together when a test needs a second run, the hub being
 * released first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/TempAssets.h"
#include "game/config/GameData.h"
#include "game/tasks/MusicTask.h"
#include "game/config/HPrefs.h"
#include "game/config/My.h"
#include "game/config/support/ConfigWorld.h"
#include "game/launch/EventManger.h"
#include "game/support/LogCapture.h"

namespace {

// The home scene's string-event hub, recording what was announced.
class HubRecorder {
public:
    // The component must exist before EventManger::Instance() is used, so it is created first. The
    // callbacks keep this object's address, which is why the fixture holds the recorder behind a
    // pointer and never moves it.
    HubRecorder() {
        engine::GameObject::Create("EventManger")->AddComponent<EventManger>();
        for (const char* name : {"DayChange", "GoldChange", "MoneyChange", "PlayVideo"}) {
            EventManger::Instance().AddEvent(name, Action<>([this, name] { announced.emplace_back(name); }));
        }
    }
    // Names in the order they were announced, repeats included, so tests can check both order and
    // count.
    std::vector<std::string> announced;
};

class GameDataTest : public ::testing::Test {
protected:
    // The world comes first because the hub creates its game object in it. A test that calls this
    // twice resets both pointers beforehand; otherwise the new world would be built while the old
    // one still exists.
    void Start(ConfigWorld::Options options = {}) {
        world = std::make_unique<ConfigWorld>(options);
        world->Clock().SetLocalDateTime(2021, 5, 20, 14, 30, 0);
        hub = std::make_unique<HubRecorder>();
    }

    // Members are destroyed in reverse order, so the hub goes before the world it was created in.
    std::unique_ptr<ConfigWorld> world;
    std::unique_ptr<HubRecorder> hub;
};

TEST_F(GameDataTest, AFirstLaunchStartsFromTheDefaultsAndStoresToday) {
    Start();
    GameData& data = GameData::Instance();
    EXPECT_EQ(data.MusicNumber(), 1);
    EXPECT_EQ(data.RightMusicNumber(), 0);
    EXPECT_EQ(data.GoldNumber(), 0);
    EXPECT_EQ(data.Money(), 0.0f);
    EXPECT_EQ(data.ThisDayRightMusic(), 0);
    EXPECT_EQ(data.PlayVideo(), 0);
    EXPECT_EQ(data.OldDate(), "08/14/2020 00:00:00");
    EXPECT_EQ(data.InLastSignDay(), 1);
    // Reading the getters above has stored nothing; the day key appears with ApplyNewDay.
    EXPECT_FALSE(HPrefs::HasKey("day"));

    // With no stored day there is nothing to count from: today is stored at midnight, the result
    // is false and no event goes out.
    EXPECT_FALSE(data.ApplyNewDay());
    EXPECT_EQ(HPrefs::GetValue<std::string>("day"), "05/20/2021 00:00:00");
    EXPECT_TRUE(hub->announced.empty());
}

TEST_F(GameDataTest, TheNewDayRuleCountsTheDaysSinceTheStoredDay) {
    Start();
    // Written ahead of the test's first GameData::Instance() call, like values left behind by an
    // earlier run.
    HPrefs::SetValue("day", std::string("05/18/2021 00:00:00"));
    HPrefs::SetValue("thisDayRightMusic", std::int32_t{12});
    HPrefs::SetValue("toDayPlayGame", std::int32_t{1});
    GameData& data = GameData::Instance();
    EXPECT_EQ(data.ThisDayRightMusic(), 12);

    EXPECT_TRUE(data.ApplyNewDay());
    // From the 18th to the 20th makes 2; the time of day, 14:30, plays no part.
    EXPECT_EQ(data.InLastSignDay(), 2);
    EXPECT_EQ(HPrefs::GetValue<std::int32_t>("inLastSignDay"), 2);
    EXPECT_EQ(hub->announced, std::vector<std::string>{"DayChange"});
    EXPECT_FALSE(HPrefs::HasKey("toDayPlayGame"));
    EXPECT_EQ(data.Day(), "05/20/2021 00:00:00");
    EXPECT_EQ(data.ThisDayRightMusic(), 0);
    EXPECT_EQ(HPrefs::GetValue<std::int32_t>("thisDayRightMusic"), 0);

    // The first call moved the stored day to today, so a second one finds no difference and
    // announces nothing more.
    EXPECT_FALSE(data.ApplyNewDay()) << "once per day";
    EXPECT_EQ(hub->announced.size(), 1u);
}

TEST_F(GameDataTest, AStoredDayAheadOfTheClockStaysUntilTheClockPassesIt) {
    Start();
    HPrefs::SetValue("day", std::string("05/25/2021 00:00:00"));
    GameData& data = GameData::Instance();
    EXPECT_FALSE(data.ApplyNewDay());
    EXPECT_EQ(data.Day(), "05/25/2021 00:00:00");
    // One second into the 26th counts as a full day after the stored 25th. The result is 1, not
    // the 6 days the clock has moved since the start.
    world->Clock().SetLocalDateTime(2021, 5, 26, 0, 0, 1);
    EXPECT_TRUE(data.ApplyNewDay());
    EXPECT_EQ(data.InLastSignDay(), 1);
}

TEST_F(GameDataTest, AnUnreadableStoredDayIsResetToToday) {
    Start();
    LogCapture log;
    // Stored days are written month/day/year with a time, so this year-first text cannot be read.
    // It costs one logged error and counts as no day change.
    HPrefs::SetValue("day", std::string("2021-05-18"));
    GameData& data = GameData::Instance();
    EXPECT_FALSE(data.ApplyNewDay());
    EXPECT_EQ(data.Day(), "05/20/2021 00:00:00");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_TRUE(hub->announced.empty());
}

TEST_F(GameDataTest, EverySetterWritesItsKeyAtOnceWithItsType) {
    Start();
    GameData& data = GameData::Instance();
    data.SetGoldNumber(2500);
    data.SetMoney(0.52f);
    data.SetRightMusicNumber(33);
    data.SetMoneyMusicNumberIndex(3);
    data.SetOldDate("05/19/2021 00:00:00");
    data.SetPlayVideo(-1);
    EXPECT_EQ(world->Preferences().GetInt("goldNumber"), 2500);
    EXPECT_EQ(world->Preferences().GetFloat("money"), 0.52f);
    // Reading a float key as an integer yields the caller's fallback, here -1, so a key has to be
    // read with the type it was written with.
    EXPECT_EQ(world->Preferences().GetInt("money", -1), -1) << "money is a float";
    EXPECT_EQ(world->Preferences().GetInt("rightMusicNumber"), 33);
    EXPECT_EQ(world->Preferences().GetInt("moneyMusicNumberIndex"), 3);
    EXPECT_EQ(world->Preferences().GetString("oldDate"), "05/19/2021 00:00:00");
    EXPECT_EQ(world->Preferences().GetInt("playVideo"), -1);
    // Of the six setters called above, SetPlayVideo alone announces its change; gold and money are
    // set silently.
    EXPECT_EQ(hub->announced, std::vector<std::string>{"PlayVideo"});
    EXPECT_EQ(data.moneyMusicNumber[data.MoneyMusicNumberIndex()], 77);
}

// Each full 1000 gold becomes 0.01 and the remainder stays. For 123456 gold that is 123 thousands,
// so 1.25 + 1.23 = 2.48 with 456 gold left.
TEST_F(GameDataTest, TheExchangeTurnsWholeThousandsOfGoldIntoHundredthsOfAYuan) {
    const struct {
        std::int32_t gold;
        float money;
        std::int32_t goldAfter;
        float moneyAfter;
    } cases[] = {
        {2500, 0.5f, 500, 0.52f},
        {999, 0.5f, 999, 0.5f},
        {1000, 0.0f, 0, 0.01f},
        {123456, 1.25f, 456, 2.48f},
    };
    for (const auto& c : cases) {
        Start();
        GameData::Instance().SetGoldNumber(c.gold);
        GameData::Instance().SetMoney(c.money);
        engine::GameObject::Create("Exchange")->AddComponent<My>()->AddMoneyOnClick();
        EXPECT_EQ(GameData::Instance().GoldNumber(), c.goldAfter) << c.gold;
        EXPECT_FLOAT_EQ(GameData::Instance().Money(), c.moneyAfter) << c.gold;
        // Both events are expected in every case, even for 999 gold, where neither amount changes.
        EXPECT_EQ(hub->announced, (std::vector<std::string>{"GoldChange", "MoneyChange"}));
        hub.reset();
        world.reset();
    }
}

TEST_F(GameDataTest, TheSongTaskTableComesFromTheShippedFileAndEveryLineIsATask) {
    Start();
    const auto& tasks = GameData::Instance().MusicTaskData();
    ASSERT_GE(tasks.size(), 12u) << "more rows than the task tab shows at once";
    EXPECT_EQ(tasks.front(), (std::vector<std::string>{"10", "0.3"}));
    EXPECT_EQ(tasks.back(), std::vector<std::string>{""}) << "the final line break leaves an empty entry";
    std::int32_t previousCount = 0;
    float previousMoney = 0.0f;
    // Writing i + 1 < size() leaves out the empty last entry and, unlike size() - 1, cannot wrap
    // around when the table is empty.
    for (size_t i = 0; i + 1 < tasks.size(); ++i) {
        std::int32_t count = 0;
        float money = 0.0f;
        ASSERT_TRUE(MusicTask::ReadRow(tasks[i], count, money)) << "line " << i + 1;
        // Counts must rise strictly from line to line, while the money may repeat but not fall.
        EXPECT_GT(count, previousCount) << "line " << i + 1;
        EXPECT_GE(money, previousMoney) << "line " << i + 1;
        previousCount = count;
        previousMoney = money;
    }
    EXPECT_GE(previousCount, 10000) << "months of play";
    std::int32_t count = 0;
    float money = 0.0f;
    EXPECT_FALSE(MusicTask::ReadRow(tasks.back(), count, money));
}

TEST_F(GameDataTest, ASongTaskTableWithCarriageReturnsOrNoFile) {
    testing_media::TempAssets assets;
    ConfigWorld::Options options;
    options.assetsRoot = assets.Root();
    options.withBuiltResources = false;
    Start(options);
    // A missing file gives the same result as an empty text: one row holding one empty string,
    // never an empty table. Code that walks the rows must cope with that row.
    EXPECT_EQ(GameData::Instance().MusicTaskData(), std::vector<std::vector<std::string>>{{""}});
    hub.reset();
    world.reset();

    // Carriage returns are dropped and the blank line in the middle stays as a row of its own.
    // This text has no final line break, so no empty row follows the last one.
    assets.Streaming("MusicTaskData.csv", "10,1\r\n\r\n50,2");
    Start(options);
    EXPECT_EQ(GameData::Instance().MusicTaskData(),
              (std::vector<std::vector<std::string>>{{"10", "1"}, {""}, {"50", "2"}}));
}

}  // namespace
