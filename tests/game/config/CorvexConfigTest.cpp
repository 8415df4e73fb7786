/*
 * Exercises loading the game tables into CorvexConfig and the reward look-ups. The fixture writes
 * zlib-packed wire bytes into a temporary assets folder, a ConfigWorld runs the frames, and Init
 * reports back through a callback on a later frame; getConfig stays null until a load has
 * succeeded. GetStarRewardBox reads the loaded tables and so needs that load first, while
 * GetRewardDic works on the box it is handed and needs no world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/TempAssets.h"
#include "game/config/CorvexConfig.h"
#include "game/config/support/ConfigWorld.h"
#include "game/config/support/WireBytes.h"
#include "game/support/LogCapture.h"

namespace {

using testing_media::TempAssets;

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

WireBytes InitMessage(std::int32_t type, std::int32_t value) {
    return WireBytes().Int32(1, 1).Int32(2, type).Int32(3, value);
}

class CorvexConfigTest : public ::testing::Test {
protected:
    // The build's own packed tables are left out, so a test sees just the GameConfig file it
    // wrote, or none.
    CorvexConfigTest() {
        options.assetsRoot = assets.Root();
        options.withBuiltResources = false;
    }

    // Init, then frames until it reports back; the number of completions seen.
    int InitAndWait(ConfigWorld& world) {
        int completions = 0;
        CorvexConfig::Instance()->Init([&completions] { ++completions; });
        EXPECT_EQ(completions, 0) << "the load answers on a later frame";
        world.RunUntil([&] { return completions > 0; });
        // Two more frames give a second completion the chance to show up in the count; callers
        // expect exactly 1.
        world.Frames(2);
        return completions;
    }

    TempAssets assets;
    ConfigWorld::Options options;
};

TEST_F(CorvexConfigTest, LoadsTheTableAndKeepsItWhenALaterLoadFails) {
    assets.Resource("Data/GameConfig.bytes", AsText(WireBytes().Message(6, InitMessage(0, 100)).Zlib()));
    ConfigWorld world(options);
    EXPECT_EQ(CorvexConfig::getConfig(), nullptr) << "no tables before the first load";

    ASSERT_EQ(InitAndWait(world), 1);
    ASSERT_NE(CorvexConfig::getConfig(), nullptr);
    EXPECT_EQ(CorvexConfig::getConfig()->inits.size(), 1u);
    EXPECT_EQ(CorvexConfig::Const(), nullptr) << "this table has no constants";

    // The launch loads twice; a damaged second file must not wipe the first tables.
    LogCapture log;
    // The first text opens with a valid zlib header and breaks off in the data after it; the
    // second has no such header. Either way the load must report completion and leave the entry
    // {1, 0, 100} in place.
    for (const std::string& damaged : {std::string("\x78\x9c\x01\x02", 4), std::string("not a table")}) {
        assets.Resource("Data/GameConfig.bytes", damaged);
        world.Resources().Refresh();
        ASSERT_EQ(InitAndWait(world), 1);
        ASSERT_NE(CorvexConfig::getConfig(), nullptr);
        EXPECT_EQ(CorvexConfig::getConfig()->inits, (std::vector<GameConfigInit>{{1, 0, 100}}));
    }
    EXPECT_GE(log.CountAt(engine::LogLevel::Error), 2);

    // A good later file replaces the tables.
    assets.Resource("Data/GameConfig.bytes",
                    AsText(WireBytes().Message(6, InitMessage(1, 5)).Message(6, InitMessage(0, 7)).Zlib()));
    world.Resources().Refresh();
    ASSERT_EQ(InitAndWait(world), 1);
    EXPECT_EQ(CorvexConfig::getConfig()->inits.size(), 2u);
}

// Init must call back even without a file, or a caller waiting for the completion would wait
// forever.
TEST_F(CorvexConfigTest, AMissingFileStillReportsCompletion) {
    ConfigWorld world(options);
    EXPECT_EQ(InitAndWait(world), 1);
    EXPECT_EQ(CorvexConfig::getConfig(), nullptr);
}

TEST_F(CorvexConfigTest, TheTablesOfOneRunDoNotLeakIntoTheNext) {
    assets.Resource("Data/GameConfig.bytes", AsText(WireBytes().Message(6, InitMessage(0, 100)).Zlib()));
    {
        // The inner scope ends the first world before the next begins. The second world never
        // calls Init, so tables found there could come only from the earlier run.
        ConfigWorld world(options);
        InitAndWait(world);
        ASSERT_NE(CorvexConfig::getConfig(), nullptr);
    }
    ConfigWorld next(options);
    EXPECT_EQ(CorvexConfig::getConfig(), nullptr);
}

// ---- look-ups over the star boxes ----------------------------------------------------------------

GameConfigRewardBox Box(int uId, int starCnt, int coin, REWARDTYPE type) {
    GameConfigRewardBox box;
    box.uId = uId;
    box.starCnt = starCnt;
    box.rewardCoin = coin;
    box.RewardType = type;
    return box;
}

TEST_F(CorvexConfigTest, StarRewardBoxIsTheFirstWhoseRunningSumExceedsTheStars) {
    WireBytes file;
    for (int i = 1; i <= 3; ++i)
        file.Message(4, WireBytes().Int32(1, i).Int32(2, 5 * i).Int32(3, 0).Int32(4, 0));
    assets.Resource("Data/GameConfig.bytes", AsText(file.Zlib()));
    ConfigWorld world(options);
    InitAndWait(world);

    // The boxes ask for 5, 10 and 15 stars, so the running sums are 5, 15 and 30. With 14 stars
    // the sum 15 is the first above it, giving box 2; with 15 stars it takes the sum 30, giving
    // box 3. From 30 on no sum exceeds the stars and the last box is returned.
    const std::pair<int, int> cases[] = {{0, 1},  {4, 1},  {5, 2},    {14, 2}, {15, 3},
                                         {29, 3}, {30, 3}, {1000, 3}, {-1, 1}};
    for (const auto& [stars, box] : cases) {
        const GameConfigRewardBox* found = CorvexConfig::GetStarRewardBox(stars);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->uId, box) << stars << " stars";
    }
}

TEST_F(CorvexConfigTest, StarRewardBoxWithoutBoxesIsNothing) {
    assets.Resource("Data/GameConfig.bytes", AsText(WireBytes().Message(6, InitMessage(0, 1)).Zlib()));
    ConfigWorld world(options);
    EXPECT_EQ(CorvexConfig::GetStarRewardBox(3), nullptr) << "no tables yet";
    InitAndWait(world);
    EXPECT_EQ(CorvexConfig::GetStarRewardBox(3), nullptr) << "a table without boxes";
}

TEST(CorvexConfigRewardDic, ARandomBoxPaysItsGoldAndTheItemAtTheDrawnWeight) {
    GameConfigRewardBox box = Box(1, 5, 800, REWARDTYPE::RANDOM);
    // The weights add up to 30, 60 and 100, and a roll takes the first entry whose sum it does not
    // exceed: 30 still draws entry 0, 31 draws entry 1 and 100 draws entry 2.
    box.randomRewards = {{30}, {30}, {40}};
    // The list position is the item type: 0 is gold itself, so drawing it sets the gold to 1.
    EXPECT_EQ(CorvexConfig::GetRewardDic(box, 0), (ItemAmounts{{ItemType::Coin, 1.0f}}));
    EXPECT_EQ(CorvexConfig::GetRewardDic(box, 30), (ItemAmounts{{ItemType::Coin, 1.0f}}));
    EXPECT_EQ(CorvexConfig::GetRewardDic(box, 31),
              (ItemAmounts{{ItemType::Coin, 800.0f}, {ItemType::VIT, 1.0f}}));
    EXPECT_EQ(CorvexConfig::GetRewardDic(box, 100),
              (ItemAmounts{{ItemType::Coin, 800.0f}, {ItemType::BFQ, 1.0f}}));

    box.randomRewards = {{10}, {10}};  // the roll passes every weight: the first entry
    EXPECT_EQ(CorvexConfig::GetRewardDic(box, 50), (ItemAmounts{{ItemType::Coin, 1.0f}}));
    // The roll is random here, so only the size is checked: one amount if gold itself was drawn,
    // two if the item at position 1 comes on top of the gold.
    for (int i = 0; i < 50; ++i) {
        const ItemAmounts drawn = CorvexConfig::GetRewardDic(box);  // the engine's random roll
        EXPECT_TRUE(drawn.size() == 1 || drawn.size() == 2);
    }
}

TEST(CorvexConfigRewardDic, AListBoxPaysItsGoldAndEveryRewardLaterOnesWinning) {
    GameConfigRewardBox box = Box(1, 5, 800, REWARDTYPE::LIST);
    // Type 1 occurs twice; its amounts are not added up, 7.5 replaces 5.
    box.rewards = {{1, 5.0f}, {3, 1.0f}, {1, 7.5f}};
    const ItemAmounts paid = CorvexConfig::GetRewardDic(box);
    EXPECT_EQ(paid, (ItemAmounts{{ItemType::Coin, 800.0f}, {ItemType::VIT, 7.5f}, {ItemType::BG, 1.0f}}));

    // A reward type outside the known values pays the gold alone and ignores the rewards list.
    box.RewardType = static_cast<REWARDTYPE>(7);
    EXPECT_EQ(CorvexConfig::GetRewardDic(box), (ItemAmounts{{ItemType::Coin, 800.0f}}));
}

}  // namespace
