// The reward-server client against the real dev server over real HTTPS: login, red packets and
// their payout, cash-out below and above the threshold, the cash-out history after approval,
// check-in, and the world battle with heartbeat, revenge and histories.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/support/GameClientWorld.h"
#include "game/battle/BattleDefine.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleResult.h"
#include "game/config/remote/NumberConfig.h"
#include "game/server/BaseConfig.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/BlockManager.h"
#include "game/server/CheckinInfo.h"
#include "game/server/LoginSystem.h"
#include "game/server/RedrawHistoryData.h"
#include "game/server/UserSetting.h"

namespace e2e {
namespace {

// Fixture for the reward journeys. Each test gets a fixture of its own, and with it a new server
// process and state folder, so balances and battle counts carry nothing over from another test.
class RewardJourneyTest : public GameClientWorld {
protected:
    // A small threshold keeps the number of red packets to bank short.
    RewardJourneyTest() : GameClientWorld({"--redraw-threshold", "100"}) {}

    BlockManager& Block() { return BlockManager::inst(); }
    // Queries and banks box packets until the balance reaches the cash-out threshold.
    void BankUntilThreshold() {
        // Both listeners outlive the loop and keep every earlier answer. That is harmless because
        // Await looks for a count that has grown, and LastAs reads the newest payload.
        Answers query(OPERATION::QUERY_REWARD);
        Answers perform(OPERATION::PERFORM_REWARD);
        // Each round must bank a credit of at least 1, so a threshold of 100 takes at most 100
        // rounds from an empty balance. The limit of 300 only stops a balance that never grows,
        // and a balance already at the threshold skips the loop.
        for (int i = 0; i < 300 && Block().UserData().totalCash < Block().UserData().redrawCash; ++i) {
            ASSERT_TRUE(Await(query, [this] { Block().QueryReward(BaseConfig::RED_TYPE_BOX); }));
            // The pointer looks into the payloads stored by query, so it holds only until another
            // QUERY_REWARD answer is added. It is read again after the payout below.
            const auto* offered = query.LastAs<BaseResponseInfo>();
            ASSERT_NE(offered, nullptr) << ShownTip();
            ASSERT_GT(offered->credit, 0);
            const int before = Block().UserData().totalCash;
            ASSERT_TRUE(Await(perform, [this] { Block().PerformReward(BaseConfig::RED_TYPE_BOX); }));
            ASSERT_NE(perform.LastAs<BaseResponseInfo>(), nullptr) << ShownTip();
            // The payout must be exactly the amount offered: a balance of 40 and an offer of 25
            // have to give 65.
            EXPECT_EQ(Block().UserData().totalCash, before + offered->credit);
        }
        ASSERT_GE(Block().UserData().totalCash, Block().UserData().redrawCash);
    }
};

TEST_F(RewardJourneyTest, LoginRedPacketsCashOutAndHistory) {
    ASSERT_FALSE(server_.Origin().empty()) << server_.Errors();
    StartClient();
    EXPECT_TRUE(NumberConfig::Instance().isInited);
    EXPECT_FALSE(UserSetting::Token().empty());
    // This is the value the fixture passed as --redraw-threshold, so it shows that the login
    // brought the server's threshold to the client.
    EXPECT_EQ(Block().UserData().redrawCash, 100);
    ASSERT_EQ(analytics_.Named("START_USER_ACCOUNT_SUCC").size(), 1u);
    // The login event must not carry the token. The check above that the token is not empty
    // matters here, because find locates an empty string at position 0.
    EXPECT_EQ(analytics_.Named("START_USER_ACCOUNT_SUCC")[0].Param("data").find(UserSetting::Token()),
              std::string::npos);

    Answers redraw(OPERATION::PERFORM_REDRAW);
    // Below the threshold the server refuses: the tip shows its text, no payload.
    ASSERT_TRUE(Await(redraw, [this] { Block().PerformRedraw("pay@example.test", "13800000000", "张三"); }));
    // Await is satisfied by an announcement of either outcome. A refusal is announced with an
    // empty std::any, so success has to be read from the payload.
    EXPECT_FALSE(redraw.Last().has_value());
    // With a start position of 0, rfind can match only at the beginning, which makes this a test
    // for a prefix.
    EXPECT_EQ(ShownTip().rfind("网络异常:[", 0), 0u) << ShownTip();
    ASSERT_EQ(analytics_.Named("PERFORM_REDRAW_SERVER_FAIL").size(), 1u);

    BankUntilThreshold();
    EXPECT_EQ(Block().UserData().redPkgCnt > 0, true);
    // Taken before the request, because accepting the cash-out deducts the threshold at once: 130
    // banked would leave 30, even though the payment still awaits approval.
    const int banked = Block().UserData().totalCash;

    ASSERT_TRUE(Await(redraw, [this] { Block().PerformRedraw("pay@example.test", "13800000000", "张三"); }));
    const auto* accepted = redraw.LastAs<BaseResponseInfo>();
    ASSERT_NE(accepted, nullptr) << ShownTip();
    EXPECT_EQ(accepted->status, BaseConfig::STATUS_RED_REACH_ING);
    EXPECT_EQ(Block().UserData().totalCash, banked - 100);
    EXPECT_EQ(Block().UserData().alipay, "pay@example.test");

    Answers history(OPERATION::REDRAW_HISTORY);
    ASSERT_TRUE(Await(history, [this] { Block().RedrawHistory(); }));
    // An empty history is still a payload of the list type, while a refused request would give
    // nullptr here.
    ASSERT_NE(history.LastAs<std::vector<RedrawHistoryData>>(), nullptr);
    EXPECT_TRUE(history.LastAs<std::vector<RedrawHistoryData>>()->empty());  // still under review

    // Approval runs as a separate command on the state folder of the running server. The next
    // history request must then show the payment, so the server has to pick up the change without
    // a restart.
    ASSERT_EQ(server_.ApproveAll(), 0);
    ASSERT_TRUE(Await(history, [this] { Block().RedrawHistory(); }));
    const auto* paid = history.LastAs<std::vector<RedrawHistoryData>>();
    ASSERT_NE(paid, nullptr);
    ASSERT_EQ(paid->size(), 1u);
    EXPECT_FALSE((*paid)[0].redrawM.empty());
    EXPECT_GT((*paid)[0].bonusT, 0);
}

TEST_F(RewardJourneyTest, CheckInHistoryAndCheckIn) {
    // The listener must exist before the client starts, because the login requests the calendar
    // itself and an earlier announcement would be lost.
    Answers days(OPERATION::CHECKIN_HISTORY);
    StartClient();
    // The login itself asked for the calendar.
    ASSERT_TRUE(RunUntil([&] { return days.Count() > 0; }));
    LoginSystem& login = *LoginSystem::Instance();
    ASSERT_TRUE(login.IsLoadingSuccess());
    ASSERT_EQ(login.CheckinInfos->size(), 7u);
    ASSERT_TRUE(login.GetTodoInfo().has_value());
    EXPECT_EQ(login.GetTodoInfo()->interval, 0);
    EXPECT_EQ((*login.CheckinInfos)[0].credit, 20000);  // a gold day shows the calendar's amount
    EXPECT_TRUE(login.HasCheckIn());

    Answers checkin(OPERATION::CHECKIN);
    ASSERT_TRUE(Await(checkin, [] { BlockManager::inst().CheckIn(0); }));
    EXPECT_NE(checkin.LastAs<std::string>(), nullptr) << ShownTip();
    // The calendar is fetched again so that the checks below read the server's view of day 0 after
    // the check-in.
    ASSERT_TRUE(Await(days, [&] { login.RequestData(); }));
    EXPECT_EQ((*login.CheckinInfos)[0].checkStatus, BaseConfig::CHECK_STATUS_CHECKED);
    EXPECT_FALSE(login.HasCheckIn());
    EXPECT_FALSE(login.HasCheckInComplete());

    // The same day again: refused, nothing announced.
    ASSERT_TRUE(Await(checkin, [] { BlockManager::inst().CheckIn(0); }));
    EXPECT_FALSE(checkin.Last().has_value());
}

TEST_F(RewardJourneyTest, BattleGroupAttackHeartbeatRevengeAndHistories) {
    StartClient();
    BankUntilThreshold();  // a balance a robber can take from
    BattleManager& battle = *BattleManager::GetSingleton();
    ASSERT_TRUE(battle.IsInited());

    Answers group(OPERATION::BATTLE_INFOS);
    ASSERT_TRUE(Await(group, [&] { battle.RequestBattleInfos(); }));
    ASSERT_TRUE(battle.UserData().lastNetInfo.has_value()) << ShownTip();
    EXPECT_EQ(battle.UserData().lastNetInfo->list.size(), 5u);
    EXPECT_EQ(battle.UserData().leftBattleCnt, 5);
    EXPECT_EQ(battle.UserData().leftAddCnt, 3);

    Answers start(OPERATION::BATTLE_START);
    BattleUserInfo* winner = nullptr;
    // Takes the first opponent marked with result 1, so the fight below is a won one and its
    // credit is added to the balance.
    for (auto& entry : battle.UserData().lastNetInfo->list)
        if (entry.result == 1 && !winner) winner = &entry;
    ASSERT_NE(winner, nullptr);
    // Balance, credit and name are copied first. winner points into the battle data that the
    // request works on, so the expected values must not depend on what happens to that entry.
    const int before = BlockManager::inst().UserData().totalCash;
    const int credit = winner->credit;
    const std::string name = winner->name;
    ASSERT_TRUE(Await(start, [&] { battle.RequestBattlePlayer(*winner); }));
    EXPECT_NE(start.LastAs<BattleResult>(), nullptr) << ShownTip();
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, before + credit);
    EXPECT_EQ(battle.UserData().leftBattleCnt, 4);

    Answers history(OPERATION::BATTLE_HISTORY);
    ASSERT_TRUE(Await(history, [&] { battle.RequestHistory(false); }));
    ASSERT_TRUE(battle.battleHistorys.has_value()) << ShownTip();
    ASSERT_FALSE(battle.battleHistorys->list.empty());
    EXPECT_EQ(battle.battleHistorys->list.back().name, name);

    // Heartbeats until a robber strikes (the server robs on about one in three).
    Answers heart(OPERATION::BATTLE_HEART);
    bool robbed = false;
    // At about one robbery in three heartbeats, 40 misses in a row have a chance of roughly one in
    // ten million. The loop ends at the first robbery, which is why exactly one notification is
    // expected.
    for (int i = 0; i < 40 && !robbed; ++i) {
        // Read anew in each round, so the loss is measured against the balance just before this
        // heartbeat.
        const int cash = BlockManager::inst().UserData().totalCash;
        ASSERT_TRUE(Await(heart, [&] { battle.SendHeartMsg(); }));
        const auto* beat = heart.LastAs<BattleHeart>();
        ASSERT_NE(beat, nullptr) << ShownTip();
        if (beat->status == BattleDefine::STATUS_DELETED) {
            robbed = true;
            EXPECT_EQ(BlockManager::inst().UserData().totalCash, cash - beat->credit);
            EXPECT_EQ(analytics_.Named("OPEN_BATTLE_NOTIFY").size(), 1u);
        } else {
            EXPECT_EQ(beat->status, BattleDefine::STATUS_SAFE);
        }
    }
    ASSERT_TRUE(robbed);

    Answers revenge(OPERATION::REVENGE_INFOS);
    ASSERT_TRUE(Await(revenge, [&] { battle.RequestHistory(true); }));
    ASSERT_TRUE(battle.revengeHistorys.has_value()) << ShownTip();
    ASSERT_FALSE(battle.revengeHistorys->list.empty());
    // A reference, not a copy: the request changes the type of this very entry, and the check
    // below reads it back.
    HistoryUserInfo& robber = battle.revengeHistorys->list.front();
    // The revenge is answered under BATTLE_START like a normal fight, so the same listener serves,
    // and it also uses up one battle, from 4 to 3.
    ASSERT_TRUE(Await(start, [&] { battle.RequestRevengePlayer(robber); }));
    EXPECT_NE(start.LastAs<BattleResult>(), nullptr) << ShownTip();
    EXPECT_EQ(robber.type, BattleDefine::TYPE_FIGHT_BACK);
    EXPECT_EQ(battle.UserData().leftBattleCnt, 3);
}

}  // namespace
}  // namespace e2e
