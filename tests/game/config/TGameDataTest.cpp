/*
 * These tests drive the static functions of TGameData and watch three places: the record in
 * memory, the JSON in the save file and the messages posted to listeners. The fixture writes a
 * small table of starting items, builds a ConfigWorld on it, waits for CorvexConfig to load and
 * then records each ITEM_CHANGE post. The record itself is loaded later, by the first TGameData
 * call that needs it, so a test can still place a saved record after Start. Listeners and hooks
 * set by a test are removed again at its end, because they refer to its local variables.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/TempAssets.h"
#include "game/config/CorvexConfig.h"
#include "game/config/HPrefs.h"
#include "game/config/TGameData.h"
#include "game/config/support/ConfigWorld.h"
#include "game/config/support/WireBytes.h"
#include "game/launch/Message.h"
#include "game/launch/MsgItemUpdate.h"
#include "game/launch/MsgType.h"
#include "platform/storage/SaveFileStore.h"

namespace {

using testing_media::TempAssets;

// A copy of the fields of MsgItemUpdate. Listeners receive just a pointer to the message, so the
// values are taken out while the post is being delivered.
struct ItemPost {
    std::int32_t oldValue, addValue;
    ItemType itemType;
    bool isPopup;
    std::vector<ItemChange> items;
};

class TGameDataTest : public ::testing::Test {
protected:
    // A world whose table gives these starting items (none: a table without inits).
    void Start(std::vector<std::pair<int, int>> inits) {
        // The table has to be in the assets folder before the world is built and the configuration
        // initialised, hence the order of the steps below.
        WireBytes file;
        for (const auto& [type, value] : inits)
            file.Message(6, WireBytes().Int32(1, 1).Int32(2, type).Int32(3, value));
        // One entry in field 5 gives a table that has content but no field 6, so the player starts
        // without items.
        if (inits.empty()) file.Message(5, WireBytes().Int32(1, 1).Int32(2, 0).Float(3, 1.0f).Int32(4, 1));
        const auto bytes = file.Zlib();
        assets.Resource("Data/GameConfig.bytes", std::string(bytes.begin(), bytes.end()));
        ConfigWorld::Options options;
        options.assetsRoot = assets.Root();
        options.withBuiltResources = false;
        world = std::make_unique<ConfigWorld>(options);
        bool loaded = false;
        CorvexConfig::Instance()->Init([&loaded] { loaded = true; });
        // Init reports back through its callback, so the world is run until the flag is set. A
        // failed ASSERT leaves this helper only; the calling test goes on after it.
        ASSERT_TRUE(world->RunUntil([&] { return loaded; }));
        Message::AddListener(MsgType::ITEM_CHANGE, onItemUpdate);
    }

    // The record as the save file holds it.
    nlohmann::json Saved() const {
        // Gives a JSON null when the record was never written, which tests use to prove that
        // nothing has been saved. The result is a copy and does not follow later saves.
        const nlohmann::json* saved = world->SaveFile().FindJson(TGameData::RecordKey());
        return saved ? *saved : nlohmann::json();
    }

    // Declared first and so destroyed last: the folder outlives the world that reads from it.
    TempAssets assets;
    std::unique_ptr<ConfigWorld> world;
    std::vector<ItemPost> posts;
    MessageListener onItemUpdate{[this](const std::any& param) {
        // The cast has to name exactly the type that was posted, a non-const MsgItemUpdate
        // pointer; std::any throws on any other.
        const auto* msg = std::any_cast<MsgItemUpdate*>(param);
        posts.push_back({msg->oldValue, msg->addValue, msg->itemType, msg->isPopup, msg->items});
    }};
};

TEST_F(TGameDataTest, ANewPlayerGetsTheTablesStartingItems) {
    Start({{0, 100}, {1, 5}});
    const PrefsInfo& info = TGameData::Prefs();
    EXPECT_EQ(info.itemLists, (std::map<std::int32_t, std::int32_t>{{0, 100}, {1, 5}}));
    EXPECT_EQ(info.startAppCnt, 1);
    // The record counts in seconds and the clock in milliseconds.
    EXPECT_EQ(info.lastLoginTime, engine::ManualClock::DEFAULT_START_UNIX_MILLIS / 1000);
    EXPECT_TRUE(info.hasFreeRedPack);
    EXPECT_FALSE(info.hasFinishTutorial);
    EXPECT_TRUE(Saved().is_null()) << "loading alone writes nothing";

    // One setter writes the whole record, so the starting items and the launch count reach the
    // file along with the flag.
    TGameData::SetHasFreeRedPack(false);
    const nlohmann::json saved = Saved();
    // JSON object keys are strings, so item type 0 is stored under "0".
    EXPECT_EQ(saved["itemLists"], (nlohmann::json{{"0", 100}, {"1", 5}}));
    EXPECT_EQ(saved["hasFreeRedPack"], false);
    EXPECT_EQ(saved["startAppCnt"], 1);
}

TEST_F(TGameDataTest, ANewPlayerWithoutStartingItemsGetsTheEmptyDefaultMap) {
    Start({});
    EXPECT_TRUE(TGameData::Prefs().itemLists.empty());
    EXPECT_FALSE(TGameData::HasItem(ItemType::Coin));
}

TEST_F(TGameDataTest, ChangesClampAtZeroAndPostTheOldCount) {
    Start({{0, 30}});
    // 30 - 50 would be -20 and is held at 0. The post still carries the requested -50, not the 30
    // that were really taken, so listeners cannot get the new count by adding.
    TGameData::ChangeItemCnt(ItemType::Coin, -50, false);
    EXPECT_EQ(TGameData::GetItemCnt(ItemType::Coin), 0);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].addValue, -50);
    EXPECT_EQ(posts[0].oldValue, 30);
    EXPECT_EQ(posts[0].itemType, ItemType::Coin);
    EXPECT_FALSE(posts[0].isPopup);
    // An item used up keeps its entry with the value 0 and does not vanish from the record.
    EXPECT_EQ(Saved()["itemLists"]["0"], 0);

    // Adding to a type without an entry creates it; taking from one does not.
    TGameData::ChangeItemCnt(ItemType::BG, -1, false);
    EXPECT_FALSE(TGameData::HasItem(ItemType::BG));
    TGameData::ChangeItemCnt(ItemType::BG, 2, true);
    EXPECT_EQ(TGameData::GetItemCnt(ItemType::BG), 2);
    // Counts saturate instead of wrapping around.
    TGameData::ChangeItemCnt(ItemType::BG, 2147483647, false);
    // 2 + 2147483647 does not fit into 32 bits and stops at the largest value.
    EXPECT_EQ(TGameData::GetItemCnt(ItemType::BG), 2147483647);
}

TEST_F(TGameDataTest, RedPacketsChangeNoCountButStillPost) {
    Start({{0, 10}});
    int plainPosts = 0;
    std::any plainPayload;
    MessageListener onRedPack([&](const std::any& p) {
        ++plainPosts;
        plainPayload = p;
    });
    // A change is posted twice: under ITEM_CHANGE with the full message, and under the item type
    // itself with the bare amount.
    Message::AddListener(ItemType::RedPack, onRedPack);
    TGameData::ChangeItemCnt(ItemType::RedPack, 3, true);
    EXPECT_FALSE(TGameData::HasItem(ItemType::RedPack));
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].addValue, 3);
    EXPECT_EQ(posts[0].oldValue, 0);
    EXPECT_TRUE(posts[0].isPopup);
    EXPECT_EQ(plainPosts, 1);
    // The single-item call posts its amount as an int32; the call with a list posts a float. A
    // listener on an item type has to expect the form its sender uses.
    EXPECT_EQ(std::any_cast<std::int32_t>(plainPayload), 3);
    // The listener captures local variables by reference, so it must be gone before they are.
    Message::RemoveListener(ItemType::RedPack, onRedPack);
}

TEST_F(TGameDataTest, SeveralItemsAtOncePostEachThenOneUpdateWithEveryChange) {
    Start({{0, 100}});
    std::vector<float> vitPayloads;
    MessageListener onVit([&](const std::any& p) { vitPayloads.push_back(std::any_cast<float>(p)); });
    Message::AddListener(ItemType::VIT, onVit);
    TGameData::ChangeItemCnt(
        ItemAmounts{{ItemType::VIT, 2.9f}, {ItemType::Coin, -150.0f}, {ItemType::RedPack, 0.5f}}, true);
    // The stored count drops the fraction, 2.9 to 2, while the messages below still carry the full
    // 2.9.
    EXPECT_EQ(TGameData::GetItemCnt(ItemType::VIT), 2) << "the amount is truncated";
    EXPECT_EQ(TGameData::GetItemCnt(ItemType::Coin), 0);
    EXPECT_EQ(vitPayloads, std::vector<float>{2.9f});
    ASSERT_EQ(posts.size(), 1u);
    // NONE marks an update for several items; the details are then in the items list, in the order
    // they were given.
    EXPECT_EQ(posts[0].itemType, ItemType::NONE);
    ASSERT_EQ(posts[0].items.size(), 3u);
    EXPECT_EQ(posts[0].items[0].itemType, ItemType::VIT);
    EXPECT_FLOAT_EQ(posts[0].items[0].addValue, 2.9f);
    // The old value is the count before the change, 100, although taking 150 left the player with
    // 0.
    EXPECT_FLOAT_EQ(posts[0].items[1].oldValue, 100.0f);
    EXPECT_FLOAT_EQ(posts[0].items[2].oldValue, 0.0f);
    Message::RemoveListener(ItemType::VIT, onVit);
}

TEST_F(TGameDataTest, SetItemCntAddsOnlyPositiveNewEntries) {
    Start({{0, 10}});
    // Setting 0 for a type without an entry creates none, but a negative count for an existing one
    // stores 0 and keeps the entry.
    TGameData::SetItemCnt(ItemType::VIT, 0);
    EXPECT_FALSE(TGameData::HasItem(ItemType::VIT));
    TGameData::SetItemCnt(ItemType::Coin, -4);
    EXPECT_EQ(TGameData::GetItemCnt(ItemType::Coin), 0);
    EXPECT_TRUE(TGameData::HasItem(ItemType::Coin));
}

TEST_F(TGameDataTest, UseItemAndHasEnoughItem) {
    Start({{0, 10}});
    std::vector<std::pair<std::string, float>> tips;
    // The hook is static and captures the local list, so it is cleared at the end of the test.
    TGameData::PushTip = [&](const std::string& content, float seconds) {
        tips.emplace_back(content, seconds);
    };

    // A refused use changes no count and posts nothing, so callers need to undo nothing.
    EXPECT_FALSE(TGameData::UseItem(ItemType::Coin, 11));
    EXPECT_EQ(TGameData::GetItemCnt(ItemType::Coin), 10);
    EXPECT_TRUE(posts.empty());
    EXPECT_TRUE(TGameData::UseItem(ItemType::Coin, 4));
    EXPECT_EQ(TGameData::GetItemCnt(ItemType::Coin), 6);

    // Holding exactly the amount asked for is enough: 6 of 6 passes and 7 of 6 does not.
    EXPECT_TRUE(TGameData::HasEnoughItem(ItemType::Coin, 6, true));
    EXPECT_FALSE(TGameData::HasEnoughItem(ItemType::VIT, 1, true));  // no tip for energy
    EXPECT_FALSE(TGameData::HasEnoughItem(ItemType::Coin, 7, false));
    EXPECT_TRUE(tips.empty());
    // A tip needs three things together: too few items, the last argument true and a type other
    // than VIT. The checks before this one each lack one of them.
    EXPECT_FALSE(TGameData::HasEnoughItem(ItemType::Coin, 7, true));
    EXPECT_EQ(tips, (std::vector<std::pair<std::string, float>>{{"LB_COIN_NOT_ENOUGH", 2.0f}}));
    TGameData::PushTip = nullptr;
}

TEST_F(TGameDataTest, FinishingTheTutorialPostsStoresAndUnlocksAds) {
    Start({{0, 10}});
    int finished = 0, unlocked = 0;
    MessageListener onFinish([&](const std::any&) { ++finished; });
    Message::AddListener(MsgType::TUTORIAL_FINISH, onFinish);
    TGameData::UnlockAd = [&] { ++unlocked; };

    // Passing false announces nothing and leaves the IsTutorial key unwritten, yet still saves the
    // record.
    TGameData::SetHasFinishTutorial(false);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(HPrefs::HasKey("IsTutorial"));
    EXPECT_EQ(Saved()["hasFinishTutorial"], false) << "false saves too";

    TGameData::SetHasFinishTutorial(true);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(HPrefs::GetValue<std::int32_t>("IsTutorial"), 100);
    EXPECT_EQ(Saved()["hasFinishTutorial"], true);

    TGameData::SetDoneGuide(4);
    EXPECT_TRUE(TGameData::GetHasGuide(4));
    EXPECT_FALSE(TGameData::GetHasGuide(5));
    // SetDoneGuide posts TUTORIAL_FINISH as well, so listeners must tolerate the message arriving
    // more than once.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Saved()["levelGuides"]["4"], true);
    Message::RemoveListener(MsgType::TUTORIAL_FINISH, onFinish);
    TGameData::UnlockAd = nullptr;
}

TEST_F(TGameDataTest, TodaysLuckyCountRefillsOnANewLocalDate) {
    Start({});
    world->Clock().SetLocalDateTime(2021, 3, 1, 23, 59, 0);
    EXPECT_EQ(TGameData::TodayLuckyCount(), 10);
    // Saves the count together with today's date, which later reads compare with the clock.
    TGameData::SetTodayLuckyCount(0);
    EXPECT_EQ(TGameData::TodayLuckyCount(), 0);
    EXPECT_EQ(Saved()["luckyTime"], "2021-03-01");

    // Ninety seconds later, but on another local date; the date decides, not the time passed.
    world->Clock().SetLocalDateTime(2021, 3, 2, 0, 0, 30);
    EXPECT_EQ(TGameData::TodayLuckyCount(), 10);
    EXPECT_EQ(TGameData::Prefs().luckyTime, "2021-03-02");
    // The getter refills the count in memory only. The file keeps 0 until something else saves the
    // record.
    EXPECT_EQ(Saved()["luckyCount"], 0) << "the refill alone is not saved";
}

TEST_F(TGameDataTest, StarsBoxesAndTheirCounts) {
    Start({});
    int starPosts = 0;
    MessageListener onStar([&](const std::any&) { ++starPosts; });
    Message::AddListener(MsgType::ON_STAR_CHANGE, onStar);
    // Levels 1 to 4 get 3, 3, 2 and 3 stars. With the 3 of level 451 the sum is 14, while three
    // levels count as complete, because 451 lies beyond MAX_LEVEL.
    for (int level = 1; level <= 4; ++level)
        TGameData::SetStarCount(level, level == 3 ? 2 : 3);
    TGameData::SetStarCount(451, 3);  // beyond the highest level: counted in the sum only
    EXPECT_EQ(starPosts, 5);
    EXPECT_EQ(TGameData::GetStarCount(3), 2);
    EXPECT_EQ(TGameData::GetStarCount(9), 0);
    EXPECT_EQ(TGameData::GetAllStarCount(), 14);
    EXPECT_EQ(TGameData::Get3StartLevelCnt(), 3);
    // Level 5 and those after it have no stars yet, and the answer is still level 3.
    EXPECT_EQ(TGameData::FindLastNo3StarLevel(), 3);
    for (int level = 1; level <= TGameData::MAX_LEVEL; ++level)
        TGameData::SetStarCount(level, 3);
    // Minus one means that no level is left to improve, so the result must be checked before it is
    // used as a level number.
    EXPECT_EQ(TGameData::FindLastNo3StarLevel(), -1);

    TGameData::SetRewardBox(5);
    TGameData::SetRewardBox(15);
    EXPECT_TRUE(TGameData::IsRewardBox(15));
    EXPECT_FALSE(TGameData::IsRewardBox(10));
    // This is the sum of the box numbers, 5 + 15, not the two boxes that were taken.
    EXPECT_EQ(TGameData::GetRewardBoxCount(), 20);
    EXPECT_EQ(Saved()["starRewardBoxs"], (nlohmann::json{5, 15}));
    Message::RemoveListener(MsgType::ON_STAR_CHANGE, onStar);
}

TEST_F(TGameDataTest, LotteryCharactersAndLevelKeys) {
    Start({});
    EXPECT_EQ(TGameData::getUnlockedMan(), std::vector<std::string>{"0"});
    TGameData::unlockMan("3");
    // Unlocking the same character again adds no second entry. The list is stored as one text
    // joined by dots, "0.3".
    TGameData::unlockMan("3");
    EXPECT_EQ(HPrefs::GetValue<std::string>("unlockedMans"), "0.3");
    EXPECT_EQ(TGameData::getUnlockedMan(), (std::vector<std::string>{"0", "3"}));

    EXPECT_FALSE(TGameData::isLotteryUsed());
    TGameData::setLotteryUsed();
    TGameData::setLotteryCount(4);
    EXPECT_TRUE(TGameData::isLotteryUsed());
    EXPECT_EQ(TGameData::getLotteryCount(), 4);

    TGameData::SetNextLevel(7);
    EXPECT_EQ(TGameData::NextLevel(), 7);
    EXPECT_EQ(HPrefs::GetValue<std::int32_t>("LevelId"), 7);
    // The level set above does not matter here: the answer turns true once the next_level
    // preference is 2, a different key from the LevelId that SetNextLevel writes.
    EXPECT_FALSE(TGameData::HasPassFirstLevel());
    HPrefs::SetValue("next_level", std::int32_t{2});
    EXPECT_TRUE(TGameData::HasPassFirstLevel());
}

TEST_F(TGameDataTest, ADamagedMemberOfTheSavedRecordKeepsTheRest) {
    Start({{0, 100}});
    // Start has loaded the table but not the record, so this text is what the first Prefs() call
    // reads.
    world->SaveFile().SetJson(TGameData::RecordKey(),
                              nlohmann::json{{"startAppCnt", 4},
                                             {"itemLists", {{"0", 55}, {"x", 1}, {"1", "many"}}},
                                             {"hasFinishTutorial", "yes"},
                                             {"bestScore", 12.5},
                                             {"luckyTime", "2020-08-14"}});
    const PrefsInfo& info = TGameData::Prefs();
    // The saved 4 was readable and this launch adds one.
    EXPECT_EQ(info.startAppCnt, 5);
    // Entries are judged one at a time: the key "x" and the value "many" are dropped and 55 stays.
    // The table's 100 is not handed out again.
    EXPECT_EQ(info.itemLists, (std::map<std::int32_t, std::int32_t>{{0, 55}}))
        << "a returning player gets no new items";
    EXPECT_FALSE(info.hasFinishTutorial);
    // A fractional number is not accepted for a whole-number member, which falls back to its
    // default instead of being rounded to 12.
    EXPECT_EQ(info.bestScore, 0);
    EXPECT_EQ(info.luckyTime, "2020-08-14");
}

// A record that does not decode at all starts a new player, but its old text is kept in a file
// of its own before the next save replaces it.
TEST_F(TGameDataTest, ARecordThatDoesNotDecodeIsKeptAsideBeforeANewOneIsSaved) {
    // The world is built by hand because Start takes no data folder, and the damaged record must
    // already lie there when the world opens it.
    const std::filesystem::path folder = assets.Root() / "data";
    std::filesystem::create_directories(folder);
    {
        // The inner block ends this store before the world opens the same folder.
        auto before = platform::SaveFileStore::Open(folder / platform::SaveFileStore::FILE_NAME);
        before->SetJson(TGameData::RecordKey(), nlohmann::json::array({"not", "a", "record", 7}));
        // A healthy neighbour of the damaged record; the file set aside at the end holds the
        // record alone.
        before->SetString("lang", "zh");
    }
    WireBytes file;
    file.Message(6, WireBytes().Int32(1, 1).Int32(2, 0).Int32(3, 100));
    const auto bytes = file.Zlib();
    assets.Resource("Data/GameConfig.bytes", std::string(bytes.begin(), bytes.end()));
    ConfigWorld::Options options;
    options.assetsRoot = assets.Root();
    options.withBuiltResources = false;
    options.dataDir = folder;
    world = std::make_unique<ConfigWorld>(options);

    EXPECT_EQ(TGameData::Prefs().startAppCnt, 1) << "a new player";
    // The first save of the new record, and so the moment at which the old text would be lost.
    TGameData::SetHasFreeRedPack(true);
    EXPECT_EQ(Saved()["hasFreeRedPack"], true);

    const std::filesystem::path aside = world->SaveFile().SetAsideValuePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), folder);
    // Comparing rfind with position 0 tests for a prefix; what follows the last hyphen is left
    // open.
    EXPECT_EQ(aside.filename().string().rfind("prefsData.txt.user_GamePrefs.unreadable-", 0), 0u) << aside;
    std::ifstream in(aside);
    // Parsing without exceptions turns bad text into a discarded value, so a broken file fails the
    // comparison and does not throw.
    EXPECT_EQ(nlohmann::json::parse(in, nullptr, false),
              (nlohmann::json{{"user_GamePrefs", nlohmann::json::array({"not", "a", "record", 7})}}));
}

TEST_F(TGameDataTest, NothingIsSavedBeforeTheRecordHasLoaded) {
    Start({{0, 100}});
    // The record has not been read yet, and writing at this point would replace a returning
    // player's data with defaults.
    TGameData::Instance().SaveData(true);
    EXPECT_TRUE(Saved().is_null());
    TGameData::SetBestScore(9);  // loads, but the best score alone does not save
    EXPECT_TRUE(Saved().is_null());
    // This setter saves the whole record and takes the best score, until now held in memory, along
    // with it.
    TGameData::SetLastLoginTime(123);
    EXPECT_EQ(Saved()["bestScore"], 9);
    EXPECT_EQ(Saved()["lastLoginTime"], 123);
}

}  // namespace
