// The battle manager: counts and groups from the server's answers, attacks and fights back, the
// heartbeat, the cool-down of bought counts and the day change.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/battle/BattleDefine.h"
#include "game/battle/BattleManager.h"
#include "game/config/remote/NumberConfig.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BlockManager.h"
#include "game/server/UserSetting.h"
#include "game/server/support/ClientWorld.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/UIType.h"

namespace {

// Keeps the last text it was given, so a test can read what amount the button was told to show.
class LabelButton : public engine::Behaviour, public IRedPackageButton {
public:
    void SetText(const std::string& text) override { shown = text; }
    void SetAnim(bool) override {}
    std::string shown;
};

// Counts the messages of one type for as long as it lives. The destructor removes the same object
// and method pair that the constructor added; without that the bus would go on calling a destroyed
// object.
class MessageCounter {
public:
    explicit MessageCounter(MsgType type) : _type(type) {
        Message::AddListener(_type, {this, &MessageCounter::On});
    }
    ~MessageCounter() { Message::RemoveListener(_type, {this, &MessageCounter::On}); }
    int count = 0;

private:
    void On(const std::any&) { ++count; }
    MsgType _type;
};

// 2024-03-10 23:59:00 UTC (the test clock's zone).
constexpr std::int64_t LATE_EVENING_MS = 1710115140000;

class BattleManagerTest : public ClientWorld {
protected:
    BattleManagerTest() {
        // Starts at 22:59, an hour before the late evening time. Tests that move the clock by
        // about twenty minutes stay within the day, while a step of two hours crosses midnight.
        Clock().SetUnixMillis(LATE_EVENING_MS - 3600 * 1000);
        EnableClient();
        UserSetting::SetToken("tok");
    }
    BattleManager& Battle() { return *BattleManager::GetSingleton(); }
    // Reads the saved record, not the manager's copy in memory, so a test can tell a change that
    // was saved from one that was not. With nothing saved it gives a default record.
    BattleInfo Stored() {
        auto stored = BattleInfo::ReadData();
        return stored ? *stored : BattleInfo{};
    }
    // Posts a group as the server's answer. The first player has result 1 and is worth 150 when
    // attacked, the second has result 0, so the outcome of an attack is known from the index.
    void Group(int dayCount, int videoCount, std::int64_t sig) {
        BattleInfos infos{
            "me", sig, dayCount, videoCount, {{"甲", 9000, 150, 1, false}, {"乙", 8000, 90, 0, false}}};
        Message::Send(OPERATION::BATTLE_INFOS, std::any(infos));
    }
    // Returns the first dialog on the stack, or null when there is none. The stack owns it, so the
    // pointer must not be used after the dialog has closed.
    const UI::DialogContext* ShownDialog() const {
        for (const auto& context : UI::ContextManager::Instance().Contexts())
            if (const auto* dialog = dynamic_cast<const UI::DialogContext*>(context.get())) return dialog;
        return nullptr;
    }
};

// The first answer fills both the remaining counts and the limits. While a group is held, a later
// answer updates the limits and the signature but not the players or the remaining attempts: 5 of
// 5 becomes 5 of 8, and the first name stays.
TEST_F(BattleManagerTest, FirstGroupSetsTheCountsAndLaterOnesOnlyTheLimits) {
    Battle().Init();
    Group(5, 3, 11);
    EXPECT_EQ(Stored().leftBattleCnt, 5);
    EXPECT_EQ(Stored().leftAddCnt, 3);
    EXPECT_EQ(Stored().MaxBattleCnt, 5);
    EXPECT_GT(Stored().lastSaveTime, 0);

    BattleInfos other{"me", 22, 8, 4, {{"丙", 1, 1, 1, false}}};
    Message::Send(OPERATION::BATTLE_INFOS, std::any(other));
    EXPECT_EQ(Battle().UserData().MaxBattleCnt, 8);
    EXPECT_EQ(Battle().UserData().leftBattleCnt, 5);
    ASSERT_TRUE(Battle().UserData().lastNetInfo.has_value());
    EXPECT_EQ(Battle().UserData().lastNetInfo->sig, 22);
    EXPECT_EQ(Battle().UserData().lastNetInfo->list.at(0).name, "甲");  // the group is kept

    // Dropping the held group is what lets the next answer bring in its own players.
    Battle().RequestNewGroup();
    EXPECT_FALSE(Battle().UserData().lastNetInfo.has_value());
    Message::Send(OPERATION::BATTLE_INFOS, std::any(other));
    EXPECT_EQ(Battle().UserData().lastNetInfo->list.at(0).name, "丙");
}

TEST_F(BattleManagerTest, LostAttackSpendsACountAndSendsNothing) {
    Battle().Init();
    Group(5, 3, 11);
    BlockManager::inst().UserData().totalCash = 1000;
    MessageCounter refresh(MsgType::BATTLE_REFRESH_UI);
    // Index 1 has result 0, so this attack is lost: an attempt is spent and the entry marked, but
    // the balance stays at 1000.
    BattleUserInfo& loser = Battle().UserData().lastNetInfo->list.at(1);
    Battle().RequestBattlePlayer(loser);
    // Gives a request the time to go out, so that the empty list below means none was made.
    Frames();
    EXPECT_EQ(Battle().UserData().leftBattleCnt, 4);
    EXPECT_TRUE(Battle().UserData().lastNetInfo->list.at(1).hasBattle);
    EXPECT_TRUE(RequestsTo(OPERATION::BATTLE_START).empty());
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, 1000);
    EXPECT_EQ(refresh.count, 1);
    EXPECT_EQ(Stored().leftBattleCnt, 4);
}

TEST_F(BattleManagerTest, WonAttackCreditsTheButtonAndReports) {
    Battle().Init();
    Group(5, 3, 11);
    BlockManager::inst().UserData().totalCash = 1000;
    engine::GameObject* object = engine::GameObject::Create("RedPackageButton");
    auto* button = object->AddComponent<LabelButton>();
    SpriteManager::GetSingleton()->AttachRedPacketButton(button);

    // The mark has to land on the stored entry, so the manager must look the player up and not
    // just change the object it was handed. The balance goes from 1000 to 1150 fen, shown as
    // 11.50.
    BattleUserInfo copy = Battle().UserData().lastNetInfo->list.at(0);  // a copy finds its entry
    Battle().RequestBattlePlayer(copy);
    Frames();
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, 1150);
    EXPECT_EQ(button->shown, "11.50元");
    EXPECT_TRUE(Battle().UserData().lastNetInfo->list.at(0).hasBattle);
    ASSERT_EQ(RequestsTo(OPERATION::BATTLE_START).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(LastBody(OPERATION::BATTLE_START))["credit"], 150);
}

TEST_F(BattleManagerTest, FightingBackReportsEvenWhenLost) {
    Battle().Init();
    Group(5, 3, 11);
    BlockManager::inst().UserData().totalCash = 500;
    // The second number is what was taken from the player, the last is what winning it back pays.
    // Only the won fight adds to the balance, 500 + 45 = 545, but both use an attempt, 5 down to
    // 3.
    HistoryUserInfo lost{BattleDefine::TYPE_DELETED, 30, 1, "贼", 0, 45};
    HistoryUserInfo won{BattleDefine::TYPE_DELETED, 30, 2, "盗", 1, 45};
    Battle().RequestRevengePlayer(lost);
    Battle().RequestRevengePlayer(won);
    Frames();
    // The manager changes the caller's own entry, win or lose, which marks it as answered.
    EXPECT_EQ(lost.type, BattleDefine::TYPE_FIGHT_BACK);
    EXPECT_EQ(won.type, BattleDefine::TYPE_FIGHT_BACK);
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, 545);
    EXPECT_EQ(Battle().UserData().leftBattleCnt, 3);
    const auto reports = RequestsTo(OPERATION::BATTLE_START);
    ASSERT_EQ(reports.size(), 2u);
    // The whole text is compared, so field order and version count too. The signature 11 comes
    // from the group posted at the start, and a lost fight reports a credit of 0.
    EXPECT_EQ(Decrypted(reports[0].request.body),
              R"({"type":2,"sig":11,"credit":0,"name":"贼","version":2010})");
    EXPECT_EQ(Decrypted(reports[1].request.body),
              R"({"type":2,"sig":11,"credit":45,"name":"盗","version":2010})");
}

TEST_F(BattleManagerTest, HeartbeatRobberyLowersTheBalanceAndShowsTheNotice) {
    Battle().Init();
    BlockManager::inst().UserData().totalCash = 1000;
    // The status decides, not the amount: a credit of 50 with the safe status takes nothing and
    // opens no dialog.
    Message::Send(OPERATION::BATTLE_HEART, std::any(BattleHeart{BattleDefine::STATUS_SAFE, "", "x", 50}));
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, 1000);
    EXPECT_EQ(ShownDialog(), nullptr);

    int opened = 0;
    // The hook is static while the lambda refers to a local counter, which is why it is emptied at
    // the end of the test.
    BattleManager::OpenBattleMain = [&opened] { ++opened; };
    Message::Send(OPERATION::BATTLE_HEART,
                  std::any(BattleHeart{BattleDefine::STATUS_DELETED, "", "大盗", 0}));
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, 1000);
    Message::Send(OPERATION::BATTLE_HEART,
                  std::any(BattleHeart{BattleDefine::STATUS_DELETED, "", "大盗", 120}));
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, 880);
    // The robbery with a credit of 0 is reported as well, although it left the balance alone.
    EXPECT_EQ(analytics_.Named("OPEN_BATTLE_NOTIFY").size(), 2u);
    Frames(2);
    const UI::DialogContext* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(&dialog->ViewType, &UI::UIType::BattleNotifyView);
    EXPECT_EQ(dialog->title, "通知");
    dialog->onOk();
    EXPECT_EQ(opened, 1);
    BattleManager::OpenBattleMain = {};
}

TEST_F(BattleManagerTest, BoughtCountsCoolDown) {
    Battle().Init();
    Group(5, 1, 11);
    // Buying moves one from the addable count to the attempts, 5 to 6 and 1 to 0, and starts a
    // wait of twenty minutes. One second later 19:59 is left.
    Battle().AddBattleCnt();
    EXPECT_EQ(Battle().UserData().leftBattleCnt, 6);
    EXPECT_EQ(Battle().UserData().leftAddCnt, 0);
    Clock().Advance(1.0);
    EXPECT_EQ(Battle().GetAddCntLeftTime(), "19:59");
    EXPECT_FALSE(Battle().CanAddCnt());
    Battle().AddBattleCnt();  // none left: nothing
    EXPECT_EQ(Battle().UserData().leftBattleCnt, 6);
    // Brings the total to 20 * 60 seconds, where the wait ends and the text becomes empty.
    // CanAddCnt answers for the wait alone: it is true here although the addable count is 0.
    Clock().Advance(20 * 60 - 1.0);
    EXPECT_EQ(Battle().GetAddCntLeftTime(), "");
    EXPECT_TRUE(Battle().CanAddCnt());
}

TEST_F(BattleManagerTest, NoAttemptsLeftShowsTheTip) {
    Battle().Init();
    Group(0, 0, 11);
    // The argument chooses whether a refusal also shows the tip; the answer is the same both ways.
    EXPECT_FALSE(Battle().HasBattleCnt(false));
    EXPECT_EQ(ShownTip(), "");
    EXPECT_FALSE(Battle().HasBattleCnt(true));
    Frames();
    EXPECT_EQ(ShownTip(), "抢夺次数已用尽");
}

TEST_F(BattleManagerTest, MidnightResetsTheDayOnceAndAsksForNothingMore) {
    Clock().SetUnixMillis(LATE_EVENING_MS);
    Battle().Init();
    Group(5, 3, 11);
    Battle().ReduceBattleCnt();
    Battle().ReduceBattleCnt();
    MessageCounter tomorrow(MsgType::TOMORROW_COMMING);
    Frames(5);
    EXPECT_EQ(tomorrow.count, 0);

    // From 23:59:00 to 00:00:01. Three frames run on the new day but the message must come once,
    // so the manager has to remember that it handled this day. The attempts return from 3 to the
    // limit of 5, and the old group is dropped.
    Clock().Advance(61.0);  // past midnight
    Frames(3);
    EXPECT_EQ(tomorrow.count, 1);
    EXPECT_EQ(Battle().UserData().leftBattleCnt, 5);
    EXPECT_EQ(Battle().UserData().leftAddCnt, 3);
    EXPECT_FALSE(Battle().UserData().lastNetInfo.has_value());
}

TEST_F(BattleManagerTest, LoginOnALaterDayResetsTheStoredRecord) {
    BattleInfo old;
    old.leftBattleCnt = 1;
    old.leftAddCnt = 0;
    old.MaxBattleCnt = 5;
    old.MaxAddCnt = 3;
    old.lastNetInfo = BattleInfos{"me", 1, 5, 3, {}};
    old.SaveData();  // stamped with "now", then the clock moves to the next day
    // Two hours on from 22:59 is 00:59 of the next day. Init compares the day of the save with the
    // current one and refills the counts from the stored limits, 1 to 5 and 0 to 3.
    Clock().Advance(2 * 3600.0);
    Battle().Init();
    EXPECT_EQ(Battle().UserData().leftBattleCnt, 5);
    EXPECT_EQ(Battle().UserData().leftAddCnt, 3);
    EXPECT_FALSE(Battle().UserData().lastNetInfo.has_value());
    EXPECT_EQ(Stored().leftBattleCnt, 1);  // not saved by the reset
}

TEST_F(BattleManagerTest, HeartbeatFollowsTheDrawnInterval) {
    // The upper bound is not drawn itself, so this range leaves 540 as the one possible interval
    // and makes the test predictable.
    NumberConfig::Init(R"({"battleConfig":{"HEART_DT_MIN":540,"HEART_DT_MAX":541}})");
    UserSetting::SetToken("");
    Battle().StartHeart();
    Clock().Advance(600.0);  // the first interval has passed, still no token: nothing is sent
    Frames(3);
    EXPECT_TRUE(RequestsTo(OPERATION::BATTLE_HEART).empty());
    UserSetting::SetToken("tok");  // tried again every frame: the next one sends
    Frames();
    ASSERT_EQ(RequestsTo(OPERATION::BATTLE_HEART).size(), 1u);
    EXPECT_EQ(Battle().heartTimeDt, 540);

    // The interval counts from the heartbeat that was sent, not from the time it first fell due:
    // 539 seconds are too few, one more is enough.
    Clock().Advance(539.0);
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::BATTLE_HEART).size(), 1u);
    Clock().Advance(1.0);
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::BATTLE_HEART).size(), 2u);
}

TEST_F(BattleManagerTest, HistoriesAreSortedOldestFirstAndAnswersHandledOnce) {
    Battle().Init();
    Battle().Init();  // a second login answer
    // Two entries share the time 100. The sort must keep them in the order they arrived, a before
    // b, and put c with 300 last.
    HistoryInfos infos{3, 0, {{0, 1, 300, "c", 0, 0}, {0, 2, 100, "a", 0, 0}, {0, 3, 100, "b", 0, 0}}};
    Message::Send(OPERATION::BATTLE_HISTORY, std::any(infos));
    ASSERT_TRUE(Battle().battleHistorys.has_value());
    std::string order;
    for (const auto& e : Battle().battleHistorys->list)
        order += e.name;
    EXPECT_EQ(order, "abc");
    Message::Send(OPERATION::REVENGE_INFOS, std::any(infos));
    order.clear();
    for (const auto& e : Battle().revengeHistorys->list)
        order += e.name;
    EXPECT_EQ(order, "abc");

    // Shows that the second Init added no second set of listeners: a heartbeat handled twice would
    // leave 800 instead of 900.
    BlockManager::inst().UserData().totalCash = 1000;
    Message::Send(OPERATION::BATTLE_HEART, std::any(BattleHeart{BattleDefine::STATUS_DELETED, "", "x", 100}));
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, 900);
    Message::Send(OPERATION::BATTLE_HEART);  // a failed request: ignored
    EXPECT_EQ(BlockManager::inst().UserData().totalCash, 900);
}

TEST_F(BattleManagerTest, AnalyticsNames) {
    // The flag picks normal or revenge in the name, the number picks start (-1), loss (0) or win
    // (1).
    BattleManager::SendBattleStatus(false, -1);
    BattleManager::SendBattleStatus(false, 0);
    BattleManager::SendBattleStatus(true, 1);
    BattleManager::SendOpenBattleMain();
    BattleManager::SendOpenBattleGame();
    EXPECT_EQ(analytics_.Ids(),
              (std::vector<std::string>{"BATTLE_NORMAL_START", "BATTLE_NORMAL_LOSS", "BATTLE_REVENGE_WIN",
                                        "OPEN_BATTLE_MAIN", "OPEN_BATTLE_MAIN"}));
}

}  // namespace
