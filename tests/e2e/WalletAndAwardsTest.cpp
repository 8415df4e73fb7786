// The local money and the awards as a player meets them: the real program, headless, against the
// real dev server, on a data folder whose counters were stored beforehand through the game's own
// preference store (so a journey can start just before the moment it is about).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"
#include "e2e/support/QuizObservation.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using namespace quiz_observation;

constexpr const char* NOW = "2026-03-02T10:00:00";
constexpr const char* GOLD_LABEL = "QuizCanvas/QuizPage/TopBar/Gold/GoldText";
constexpr const char* MONEY_LABEL = "QuizCanvas/ExchangePanel/Card/Money";
constexpr const char* BACKGROUND = "QuizCanvas/Background/bg_image";
constexpr const char* PROMPT = "QuizCanvas/QuizPage/AwardSlider/Totip_text";
constexpr const char* BG_CELLS = "QuizCanvas/DressPage/Scroll/Viewport/Content/BgPlane/BgListGrid";

// Writes stored preferences into a fresh data folder, as an earlier session would have left them.
void Seed(const fs::path& dataDir, const std::function<void(platform::SqlitePreferenceStore&)>& write) {
    auto folder = platform::DataFolder::EnsurePrivate(dataDir);
    ASSERT_TRUE(folder) << folder.ErrorMessage();
    auto store = platform::SqlitePreferenceStore::Open(*folder / platform::SqlitePreferenceStore::FILE_NAME);
    ASSERT_TRUE(store) << store.ErrorMessage();
    write(*store.Value());
    ASSERT_TRUE(store.Value()->Save());
}

// A player one right answer short of the second background (at 20), past the first money
// milestone (at 9).
void NineteenRightAnswers(platform::SqlitePreferenceStore& prefs) {
    prefs.SetInt("rightMusicNumber", 19);
    prefs.SetInt("musicNumber", 20);
    prefs.SetInt("allMoneyNumber", 1);
    prefs.SetInt("moneyNumber", 1);
    prefs.SetInt("moneyMusicNumberIndex", 1);
}

class WalletAndAwardsTest : public ::testing::Test {
protected:
    WalletAndAwardsTest() : game_(server_, server_.StateDir() / "game") {}

    // The right title of the first question a seeded folder shows, as an observer learns it: the
    // last clip the song store served before the question showed. The run is repeatable (same
    // seed, same stored data), so the title holds for a fresh folder seeded the same way.
    std::string FirstRightTitle(const std::function<void(platform::SqlitePreferenceStore&)>& seed) {
        const fs::path probe = game_.Folder() / "probe";
        Seed(probe, seed);
        const size_t logStart = server_.Errors().size();
        const GameProgram::Run run = game_.RunScript("wait 12\ndump {DUMP}\n", probe, NOW);
        EXPECT_EQ(run.status, 0) << run.output;
        fs::remove_all(probe);
        return LastServedClip(server_.Errors().substr(logStart));
    }

    DevServerProcess server_;
    GameProgram game_;
};

TEST_F(WalletAndAwardsTest, ExchangingGoldForMoneyShowsAndStoresTheNewAmounts) {
    ASSERT_FALSE(server_.Origin().empty()) << server_.Errors();
    const fs::path data = game_.Folder() / "exchange";
    Seed(data, [](platform::SqlitePreferenceStore& prefs) {
        prefs.SetInt("goldNumber", 2500);
        prefs.SetFloat("money", 0.5f);
    });

    const GameProgram::Run run = game_.RunScript(
        "wait 12\n"
        "tap QuizCanvas/QuizPage/TopBar/Gold\n"
        "wait 0.6\n"
        "dump {DUMP}\n"
        "expect-text QuizCanvas/ExchangePanel/Card/Cost 消耗2000金币\n"
        "expect-text QuizCanvas/ExchangePanel/Card/Money 我的现金：0.50元\n"
        "tap-text 立即兑换\n"
        "wait 1\n"
        "expect-text QuizCanvas/ExchangePanel/Card/Money 我的现金：0.52元\n"
        "expect-text QuizCanvas/QuizPage/TopBar/Gold/GoldText 500\n"
        "expect-text QuizCanvas/ExchangePanel/Card/Cost 消耗0金币\n",
        data, NOW);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto opened = DumpedObjects(run.dump);
    EXPECT_EQ(LabelOf(opened, "QuizCanvas/ExchangePanel/Card/Cash"),
              "可兑换现金<color=red><size=50>0.02</size></color>元");
    EXPECT_EQ(LabelOf(opened, GOLD_LABEL), "2500");

    const std::string saved = game_.SavedData(data);
    EXPECT_EQ(StoredInt(saved, "goldNumber"), 500);
    EXPECT_NEAR(StoredFloat(saved, "money"), 0.52f, 1e-6f);

    // Kept across a restart.
    const GameProgram::Run again = game_.RunScript("wait 12\ndump {DUMP}\n", data, NOW);
    ASSERT_EQ(again.status, 0) << again.output;
    const auto restarted = DumpedObjects(again.dump);
    EXPECT_EQ(LabelOf(restarted, GOLD_LABEL), "500");
    EXPECT_EQ(LabelOf(restarted, MONEY_LABEL), "我的现金：0.52元");
}

TEST_F(WalletAndAwardsTest, TheTwentiethRightAnswerUnlocksABackgroundThatTheListCanSwitchAndARestartKeeps) {
    ASSERT_FALSE(server_.Origin().empty()) << server_.Errors();
    const std::string right = FirstRightTitle(NineteenRightAnswers);
    ASSERT_FALSE(right.empty());

    const fs::path data = game_.Folder() / "awards";
    Seed(data, NineteenRightAnswers);
    const fs::path unlocked = game_.Folder() / "unlocked.json";
    const fs::path list = game_.Folder() / "list.json";
    const GameProgram::Run run = game_.RunScript(
        "wait 12\n"
        "tap-text " + right + "\n"
        "wait 4.3\n"
        "tap-text 直接领取\n"
        // The unlock waits 1.2 s for its sound, then the new picture fills in over 0.4 s.
        "wait 1.7\n"
        "screenshot " + (game_.Folder() / "unlocked.png").string() + "\n"
        "dump " + unlocked.string() + "\n"
        "expect-text " + PROMPT + " 继续猜对<color=red><size=40>10</size></color>首歌，升级<color=red><size=40>播放器</size></color>\n"
        "tap QuizCanvas/TabBar/Tab3\n"
        "wait 2\n"
        "dump " + list.string() + "\n"
        "tap " + BG_CELLS + "1\n"
        "wait 1\n"
        "dump {DUMP}\n",
        data, NOW);
    ASSERT_EQ(run.status, 0) << run.output;

    const auto afterUnlock = DumpedObjects(unlocked);
    EXPECT_EQ(SpriteOf(afterUnlock, BACKGROUND), "bg/bga2");
    EXPECT_TRUE(fs::exists(game_.Folder() / "unlocked.png"));

    // The list: the two backgrounds had so far available, the later ones locked, the wheel ones
    // locked until won.
    const auto cells = DumpedObjects(list);
    const std::string bg = BG_CELLS;
    EXPECT_EQ(SpriteOf(cells, bg + "1/Picture"), "bg/bgd1");
    EXPECT_EQ(LabelOf(cells, bg + "1/Caption"), "初始获得");
    EXPECT_EQ(SpriteOf(cells, bg + "2/Picture"), "bg/bgd2");
    EXPECT_EQ(LabelOf(cells, bg + "2/Caption"), "猜对20首歌曲");
    EXPECT_EQ(SpriteOf(cells, bg + "3/Picture"), "bg/bgc3");
    EXPECT_EQ(LabelOf(cells, bg + "3/Caption"), "猜对60首歌曲");
    EXPECT_EQ(SpriteOf(cells, bg + "0/Picture"), "bg/bgcw0");
    EXPECT_EQ(LabelOf(cells, bg + "0/Caption"), "抽奖获得");

    // Picking the first background puts it back on and makes it the one in use, for good.
    const auto picked = DumpedObjects(run.dump);
    EXPECT_EQ(SpriteOf(picked, BACKGROUND), "bg/bga1");
    const std::string saved = game_.SavedData(data);
    EXPECT_EQ(StoredInt(saved, "背景Id"), 2);
    EXPECT_EQ(StoredInt(saved, "背景UpgradID"), 1);
    EXPECT_EQ(StoredInt(saved, "rightMusicNumber"), 20);

    const GameProgram::Run again = game_.RunScript("wait 12\ndump {DUMP}\n", data, NOW);
    ASSERT_EQ(again.status, 0) << again.output;
    const auto restarted = DumpedObjects(again.dump);
    EXPECT_EQ(SpriteOf(restarted, BACKGROUND), "bg/bga1");
    EXPECT_EQ(LabelOf(restarted, PROMPT),
              "继续猜对<color=red><size=40>10</size></color>首歌，升级<color=red><size=40>播放器</size></color>");
}

}  // namespace
