#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/config/GameData.h"
#include "game/config/TGameData.h"
#include "game/config/support/ConfigWorld.h"
#include "game/launch/EventManger.h"

namespace {

namespace fs = std::filesystem;

// Launches of the game on one data folder with the real stores: each ConfigWorld is one run of
// the program, its end the program quitting.
class RestartTest : public ::testing::Test {
protected:
    RestartTest() {
        static int counter = 0;
        dataDir = fs::temp_directory_path() /
                  ("lyricanto-restart-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dataDir);
    }
    ~RestartTest() override { fs::remove_all(dataDir); }

    // One launch as far as the data layer goes: tables loaded, the player record read, the home
    // scene's hub in place and the new-day rule applied. Returns the days changed ("DayChange").
    std::unique_ptr<ConfigWorld> Launch(int& dayChanges, int year, int month, int day, int hour, int minute) {
        ConfigWorld::Options options;
        options.dataDir = dataDir;
        auto world = std::make_unique<ConfigWorld>(options);
        world->Clock().SetLocalDateTime(year, month, day, hour, minute, 0);
        EXPECT_TRUE(world->LoadTables());
        TGameData::Prefs();
        engine::GameObject::Create("EventManger")->AddComponent<EventManger>();
        EventManger::Instance().AddEvent("DayChange", Action<>([&dayChanges] { ++dayChanges; }));
        GameData::Instance().ApplyNewDay();
        return world;
    }

    fs::path dataDir;
};

TEST_F(RestartTest, ThePlayerRecordAndTheQuizCountersSurviveARestart) {
    int dayChanges = 0;
    {
        auto world = Launch(dayChanges, 2021, 5, 20, 10, 0);
        EXPECT_EQ(TGameData::Prefs().startAppCnt, 1);
        EXPECT_EQ(TGameData::GetItemCnt(ItemType::Coin), 100) << "the shipped table's starting gold";
        TGameData::ChangeItemCnt(ItemType::Coin, 250, false);
        TGameData::SetHasFinishTutorial(true);
        TGameData::SetNextLevel(12);
        GameData& data = GameData::Instance();
        data.SetGoldNumber(4321);
        data.SetMoney(1.37f);
        data.SetMoneyMusicNumberIndex(3);
        data.SetThisDayRightMusic(4);
        data.SetMusicNumber(18);
        world->Frames(2);
    }
    EXPECT_TRUE(fs::exists(dataDir / "prefsData.txt"));
    EXPECT_TRUE(fs::exists(dataDir / "preferences.db"));

    auto world = Launch(dayChanges, 2021, 5, 20, 18, 0);
    EXPECT_EQ(dayChanges, 0);
    EXPECT_EQ(TGameData::Prefs().startAppCnt, 2);
    EXPECT_EQ(TGameData::GetItemCnt(ItemType::Coin), 350) << "a returning player gets no new starting items";
    EXPECT_TRUE(TGameData::HasFinishTutorial());
    EXPECT_EQ(TGameData::NextLevel(), 12);
    GameData& data = GameData::Instance();
    EXPECT_EQ(data.GoldNumber(), 4321);
    EXPECT_FLOAT_EQ(data.Money(), 1.37f);
    EXPECT_EQ(data.moneyMusicNumber[data.MoneyMusicNumberIndex()], 77) << "the next milestone tested";
    EXPECT_EQ(data.ThisDayRightMusic(), 4) << "the same day goes on counting";
    EXPECT_EQ(data.MusicNumber(), 18);
}

TEST_F(RestartTest, ALaunchAfterLocalMidnightStartsANewDay) {
    int dayChanges = 0;
    {
        auto world = Launch(dayChanges, 2021, 5, 20, 23, 58);
        GameData::Instance().SetThisDayRightMusic(9);
        TGameData::SetTodayLuckyCount(TGameData::TodayLuckyCount() - 3);
        // Midnight passes while the game runs: noticed only at the next launch.
        world->Clock().SetLocalDateTime(2021, 5, 21, 0, 1, 0);
        world->Frames(3);
        EXPECT_EQ(GameData::Instance().ThisDayRightMusic(), 9);
    }
    EXPECT_EQ(dayChanges, 0);
    {
        // 00:01 on the 21st here is still 16:01 on the 20th in UTC: days follow the local date.
        auto world = Launch(dayChanges, 2021, 5, 21, 0, 1);
        EXPECT_EQ(dayChanges, 1);
        EXPECT_EQ(GameData::Instance().InLastSignDay(), 1);
        EXPECT_EQ(GameData::Instance().ThisDayRightMusic(), 0);
        EXPECT_EQ(GameData::Instance().Day(), "05/21/2021 00:00:00");
        EXPECT_EQ(TGameData::TodayLuckyCount(), 10) << "a new local date refills the lucky draws";
    }
    auto world = Launch(dayChanges, 2021, 5, 24, 9, 0);
    EXPECT_EQ(dayChanges, 2);
    EXPECT_EQ(GameData::Instance().InLastSignDay(), 3);
}

}  // namespace
