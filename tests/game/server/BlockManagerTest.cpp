// The server operations as the game starts them: what goes on the wire for each, the account
// record kept from the answers, and the identity sent at login.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/battle/BattleManager.h"
#include "game/config/HPrefs.h"
#include "game/server/BlockManager.h"
#include "game/server/LoginSystem.h"
#include "game/server/MonkeyDefine.h"
#include "game/server/MonkeyUserData.h"
#include "game/server/PostUserInfo.h"
#include "game/server/UserSetting.h"
#include "game/server/support/ClientWorld.h"

namespace {

// Shared steps for the account tests: a scripted login, and a look at the account as saved in the
// preference store.
class BlockManagerTest : public ClientWorld {
protected:
    BlockManager& Block() { return BlockManager::inst(); }

    // Logs in against a scripted answer.
    void LogIn(const std::string& account =
                   R"({"token":"tok-1","total":1000,"status":0,"redraw":10000,"candy":2})") {
        // The answer is scripted before the call. Login only queues the request, so frames must
        // run before it goes out and its answer is handled. With the default record a test starts
        // from a balance of 1000.
        AnswerData(OPERATION::START_USER_ACCOUNT, account);
        Block().Login();
        Frames(3);
    }
    // Reads the saved text and not the record in memory, so it shows whether a change was written
    // out. Text that is not JSON makes parse throw, which fails the test.
    nlohmann::json StoredAccount() {
        return nlohmann::json::parse(preferences_.GetString(MonkeyUserData::KEY_MONKEYUSERINFO));
    }
};

// One operation and the wire form expected of it. The call is held as a function because the table
// is built before a test body runs, when the client is not yet enabled.
struct WireCase {
    const char* name;
    std::function<void()> call;
    OPERATION op;
    const char* path;
    const char* body;  // exact plain JSON, members in order
};

class OperationWireTest : public BlockManagerTest, public ::testing::WithParamInterface<WireCase> {};

// Runs one row of the table: set up the state the bodies draw on, make the call, let one frame
// send it, then compare path and decrypted body. The body is compared as text, so a change in
// member order or spacing fails as well.
TEST_P(OperationWireTest, SendsItsRecordToItsPath) {
    EnableClient();
    UserSetting::SetToken("tok-9");
    // The 777 set here comes back as "sig" in the Attack and Revenge bodies; the other rows do not
    // show it.
    BattleManager::GetSingleton()->UserData().lastNetInfo = BattleInfos{"me", 777, 5, 3, {}};
    GetParam().call();
    Frames();
    const auto requests = RequestsTo(GetParam().op);
    ASSERT_EQ(requests.size(), 1u);
    // The query after '?' holds the send time and is cut off before comparing. The double slash
    // after the host is part of the expected URL.
    EXPECT_EQ(requests[0].request.url.substr(0, requests[0].request.url.find('?')),
              std::string("https://api.test//api/app/fc/") + GetParam().path);
    EXPECT_EQ(Decrypted(requests[0].request.body), GetParam().body);
    // Counts requests of every operation, so a call that also set off a second operation would
    // fail here.
    EXPECT_EQ(http_.Requests().size(), 1u);
}

// Opponents for the two battle rows. The winner's 150 returns as "credit" in the Attack body. Of
// the robber, only the name can be recognised in the Revenge body, whose credit is 0 and which
// contains none of the robber's nonzero numbers.
BattleUserInfo winner{"阿强", 5000, 150, 1, false};
HistoryUserInfo robber{1, 30, 1000, "小偷", 0, 45};

// Some rows share a path or an operation and differ only in the body: Revenges and History both go
// to world/history with type 1 and 0, and Attack and Revenge both use BATTLE_START with type 0 and
// 2. The last lambda turns the row name into the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, OperationWireTest,
    ::testing::Values(
        WireCase{"QueryReward", [] { BlockManager::inst().QueryReward(1); }, OPERATION::QUERY_REWARD,
                 "award/wheel", R"({"type":1,"version":2010,"lang":"zh"})"},
        WireCase{"PerformReward", [] { BlockManager::inst().PerformReward(2); }, OPERATION::PERFORM_REWARD,
                 "credit/wheel", R"({"type":2,"version":2010,"lang":"zh"})"},
        WireCase{"PerformRedraw", [] { BlockManager::inst().PerformRedraw("pay@x", "13800000000", "张三"); },
                 OPERATION::PERFORM_REDRAW, "user/redraw",
                 R"({"version":2010,"payNumber":"pay@x","phoneNumber":"13800000000","name":"张三"})"},
        WireCase{"RedrawHistory", [] { BlockManager::inst().RedrawHistory(); }, OPERATION::REDRAW_HISTORY,
                 "user/history", R"({"type":0,"version":2010,"lang":"zh"})"},
        WireCase{"CheckinHistory", [] { BlockManager::inst().QueryCheckInHistory(); },
                 OPERATION::CHECKIN_HISTORY, "user/checkinhistory",
                 R"({"type":0,"version":2010,"lang":"zh"})"},
        WireCase{"CheckIn", [] { BlockManager::inst().CheckIn(3); }, OPERATION::CHECKIN, "credit/checkin",
                 R"({"day":3})"},
        WireCase{"Heart", [] { BattleManager::GetSingleton()->SendHeartMsg(); }, OPERATION::BATTLE_HEART,
                 "world/heart", R"({"version":2010})"},
        WireCase{"Group", [] { BattleManager::GetSingleton()->RequestBattleInfos(); },
                 OPERATION::BATTLE_INFOS, "world/user", R"({"version":2010})"},
        WireCase{"Revenges", [] { BattleManager::GetSingleton()->RequestHistory(true); },
                 OPERATION::REVENGE_INFOS, "world/history", R"({"type":1,"version":2010})"},
        WireCase{"History", [] { BattleManager::GetSingleton()->RequestHistory(false); },
                 OPERATION::BATTLE_HISTORY, "world/history", R"({"type":0,"version":2010})"},
        WireCase{"Attack",
                 [] {
                     // A copy is passed, so whatever the request does with its argument leaves the
                     // shared object as it was.
                     BattleUserInfo oppo = winner;
                     BattleManager::GetSingleton()->RequestBattlePlayer(oppo);
                 },
                 OPERATION::BATTLE_START, "world/add",
                 R"({"type":0,"sig":777,"credit":150,"name":"阿强","version":2010})"},
        WireCase{"Revenge",
                 [] {
                     HistoryUserInfo oppo = robber;
                     BattleManager::GetSingleton()->RequestRevengePlayer(oppo);
                 },
                 OPERATION::BATTLE_START, "world/add",
                 R"({"type":2,"sig":777,"credit":0,"name":"小偷","version":2010})"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the client disabled, both the calendar request and the login are dropped: nothing reaches
// the transport, and the operation's listeners are not called, not even with an empty payload.
TEST_F(BlockManagerTest, DisabledClientSendsNothingAndNoAnswerComes) {
    EnableClient(false);
    OperationRecorder answers(OPERATION::CHECKIN_HISTORY);
    LoginSystem::Instance()->RequestData();
    Block().Login();
    Frames(3);
    EXPECT_TRUE(http_.Requests().empty());
    EXPECT_TRUE(answers.Payloads().empty());
    // RequestData raises the flag although nothing is sent, and without an answer nothing lowers
    // it during these frames.
    EXPECT_TRUE(LoginSystem::Instance()->isRequesting);

    // A later configuration enables sending without setting things up again.
    EnableClient(true);
    // Asks through BlockManager directly, because LoginSystem still counts its earlier request as
    // open and would not send another.
    Block().QueryCheckInHistory();
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::CHECKIN_HISTORY).size(), 1u);
}

// Covers where the login identity comes from: nothing is stored at first, the first Login makes
// and saves it, and the next Login must send the same uuid and advertisingId.
TEST_F(BlockManagerTest, FirstLoginMakesAnIdentityThatLaterLoginsReuse) {
    EnableClient();
    ASSERT_FALSE(MonkeyUserData::ReadData().has_value());
    EXPECT_FALSE(Block().HasUserData());
    Block().UserData();  // the first read makes an empty record, not saved
    EXPECT_FALSE(preferences_.HasKey(MonkeyUserData::KEY_MONKEYUSERINFO));

    Block().Login();
    Frames();
    const nlohmann::json first = nlohmann::json::parse(LastBody(OPERATION::START_USER_ACCOUNT));
    EXPECT_EQ(first["location"], "CN");
    EXPECT_EQ(first["product"], 1);
    EXPECT_EQ(first["version"], 2010);
    EXPECT_EQ(first["macAddress"], "02:00:00:00:00:07");
    // 36 characters is the usual text form of a UUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(first["uuid"].get<std::string>().size(), 36u);
    // rfind with position 0 can only match at the start, so a result of 0 means the id begins with
    // "device-7". The size check after it demands that something follows this prefix.
    EXPECT_EQ(first["advertisingId"].get<std::string>().rfind("device-7", 0), 0u);
    EXPECT_GT(first["advertisingId"].get<std::string>().size(), std::string("device-7").size());
    const auto stored = nlohmann::json::parse(preferences_.GetString(PostUserInfo::KEY_POSTUSERINFO));
    // The saved copy has product 0 and version 0 although the body carried 1 and 2010, so these
    // two are filled in for sending and are not part of what is kept.
    EXPECT_EQ(stored["product"], 0);
    EXPECT_EQ(stored["version"], 0);

    // A second call before the answer sends a second request with the same identity.
    Clock().Advance(5.0);
    // Five seconds have passed on the clock, so an identity made anew from the time would differ
    // from the first. No answer has logged the account in yet, which is why a second request is
    // still sent.
    Block().Login();
    Frames();
    const nlohmann::json second = nlohmann::json::parse(LastBody(OPERATION::START_USER_ACCOUNT));
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 2u);
    EXPECT_EQ(second["uuid"], first["uuid"]);
    EXPECT_EQ(second["advertisingId"], first["advertisingId"]);
    EXPECT_TRUE(analytics_.Named("RED_ADID_ISNULL").empty());
}

// Follows a successful login to its effects: the token and account record are stored, RED_INIT is
// reported, the battle manager is started and the check-in calendar is requested.
TEST_F(BlockManagerTest, LoginAnswerFillsTheAccountAndStartsTheRest) {
    EnableClient();
    LogIn();
    EXPECT_TRUE(Block().isLogin);
    EXPECT_EQ(UserSetting::Token(), "tok-1");
    const nlohmann::json stored = StoredAccount();
    EXPECT_EQ(stored["token"], "tok-1");
    // The record uses other member names than the answer: "total" is saved as totalCash and
    // "redraw" as redrawCash.
    EXPECT_EQ(stored["totalCash"], 1000);
    EXPECT_EQ(stored["redrawCash"], 10000);
    EXPECT_EQ(stored["candy"], 2);
    const auto init = analytics_.Named("RED_INIT");
    ASSERT_EQ(init.size(), 1u);
    // The balance of 1000 is reported here as 10, while RED_SAVE_FINISH in the payout test carries
    // its 1100 undivided. The two events use different units for the same parameter name.
    EXPECT_EQ(init[0].Param("storage"), "10");
    EXPECT_TRUE(BattleManager::GetSingleton()->IsInited());
    EXPECT_EQ(RequestsTo(OPERATION::CHECKIN_HISTORY).size(), 1u);

    // Logged in: no further account start.
    Block().Login();
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 1u);
    // Index 2 is the token header. The last request is one that followed the login, so it must
    // already carry the new token.
    EXPECT_EQ(http_.Requests().back().request.headers[2].second, "tok-1");
}

// An answer without a usable token still counts as a login. It is only reported, with the answer's
// data text passed on unchanged.
TEST_F(BlockManagerTest, EmptyTokenIsReportedAndAccepted) {
    EnableClient();
    LogIn(R"({"token":"","total":5})");
    EXPECT_TRUE(Block().isLogin);
    ASSERT_EQ(analytics_.Named("RED_START_USER_TOKEN_ISNULL").size(), 1u);
    EXPECT_EQ(analytics_.Named("RED_START_USER_TOKEN_ISNULL")[0].Param("data"), R"({"token":"","total":5})");
}

// The refusal comes as code 503 inside the envelope. No account record may be written and no token
// set, so the state stays as it was before the call.
TEST_F(BlockManagerTest, FailedLoginChangesNothing) {
    EnableClient();
    AnswerEnvelope(OPERATION::START_USER_ACCOUNT, R"({"msg":"down","code":503})");
    Block().Login();
    Frames(3);
    EXPECT_FALSE(Block().isLogin);
    EXPECT_FALSE(preferences_.HasKey(MonkeyUserData::KEY_MONKEYUSERINFO));
    EXPECT_EQ(UserSetting::Token(), "");
}

// The balance moves twice. PerformReward adds the pending 88 to 1000 and saves 1088 at once; the
// answer's total of 1100 then replaces that sum and is not added to it.
TEST_F(BlockManagerTest, PayoutAddsThePendingAmountBeforeTheServerReplacesTheBalance) {
    EnableClient();
    LogIn();
    // The reference is read again after the answer, so the handler has to change this same record
    // and not put another in its place.
    MonkeyUserData& user = Block().UserData();
    user.curRewardCash = 88;
    user.totalCash = 1000;
    AnswerData(OPERATION::PERFORM_REWARD, R"({"type":0,"total":1100,"credit":0,"status":0,"text":"已入账"})",
               1);
    Block().PerformReward(0);
    // No frame has run since the call, so this value can only be the local addition.
    EXPECT_EQ(StoredAccount()["totalCash"], 1088);
    Frames(4);
    EXPECT_EQ(user.totalCash, 1100);
    EXPECT_EQ(user.curRewardCash, 0);
    EXPECT_EQ(user.redPkgCnt, 1);
    EXPECT_EQ(StoredAccount()["totalCash"], 1100);
    EXPECT_EQ(ShownTip(), "已入账");
    const auto finish = analytics_.Named("RED_SAVE_FINISH");
    ASSERT_EQ(finish.size(), 1u);
    // The whole parameter list is compared, names and order included, so an added or moved
    // parameter fails the test.
    EXPECT_EQ(finish[0].params,
              (platform::AnalyticsParams{
                  {"msg", "success"}, {"reward", "0"}, {"storage", "1100"}, {"source", "OPEN_RED"}}));
    EXPECT_EQ(analytics_.Named("RedRecieveFirst").size(), 1u);
}

// After a transfer failure the local addition is not taken back: 1000 + 50 stays at 1050.
// RED_SAVE_FINISH belongs to an answered payout and must not appear.
TEST_F(BlockManagerTest, FailedPayoutKeepsTheLocallyAddedAmount) {
    EnableClient();
    LogIn();
    Block().UserData().curRewardCash = 50;
    AnswerRaw(OPERATION::PERFORM_REWARD, {0, "", "Couldn't connect to server"});
    Block().PerformReward(0);
    Frames(3);
    EXPECT_EQ(Block().UserData().totalCash, 1050);
    EXPECT_TRUE(analytics_.Named("RED_SAVE_FINISH").empty());
}

// Counts sixty packets on a fresh record and notes at which ones an event goes out. The thresholds
// are 1, 5 and 51, so RedRecieveFifty is sent with the fifty-first packet and not the fiftieth.
TEST_F(BlockManagerTest, CreditedPacketCountsReportFirstFifthAndFiftyFirst) {
    MonkeyUserData user;
    std::vector<int> reported;
    for (int i = 1; i <= 60; ++i) {
        // AddRedPkgCnt gives no sign of having reported, so the event count before and after the
        // call is compared.
        const std::size_t before = analytics_.events.size();
        user.AddRedPkgCnt();
        if (analytics_.events.size() != before) reported.push_back(i);
    }
    EXPECT_EQ(reported, (std::vector<int>{1, 5, 51}));
    EXPECT_EQ(analytics_.Ids(),
              (std::vector<std::string>{"RedRecieveFirst", "RedRecieveFive", "RedRecieveFifty"}));
}

// A query answer sets only what is pending: its credit of 66 becomes curRewardCash, shown as
// 0.66元. Adding that amount to the balance is the work of PerformReward.
TEST_F(BlockManagerTest, QueryAnswerClearsTheWaitingPacketAndShowsTheText) {
    EnableClient();
    LogIn();
    Block().UserData().hasUnopenReward = true;
    AnswerData(OPERATION::QUERY_REWARD, R"({"type":0,"total":1000,"credit":66,"status":0,"text":"恭喜"})");
    Block().QueryReward(0);
    Frames(3);
    EXPECT_FALSE(Block().UserData().hasUnopenReward);
    EXPECT_EQ(Block().UserData().curRewardCash, 66);
    EXPECT_EQ(Block().UserData().GetCurRewardStr(), "0.66元");
    EXPECT_EQ(ShownTip(), "恭喜");
}

// Cashing out has two stages. The payment account and name are saved and RED_REDRAW_SEND is
// reported during the call; status, balance and hint text change only when the answer is handled.
TEST_F(BlockManagerTest, CashOutBindsTheAccountAndTakesTheAnswer) {
    EnableClient();
    LogIn();
    AnswerData(OPERATION::PERFORM_REDRAW,
               R"({"type":0,"total":0,"credit":10000,"status":1,"text":"提现审核中"})");
    Block().PerformRedraw("pay@x", "13800000000", "张三");
    // Checked before any frame runs, so the binding does not depend on what the server answers.
    EXPECT_EQ(StoredAccount()["alipay"], "pay@x");
    EXPECT_EQ(StoredAccount()["name"], "张三");
    ASSERT_EQ(analytics_.Named("RED_REDRAW_SEND").size(), 1u);
    EXPECT_EQ(analytics_.Named("RED_REDRAW_SEND")[0].Param("source"), "ClickRedraw");
    Frames(3);
    EXPECT_EQ(Block().UserData().status, 1);
    // The answer's total of 0 replaces the 1000 from the login; the credit of 10000 is not
    // subtracted locally.
    EXPECT_EQ(Block().UserData().totalCash, 0);
    EXPECT_EQ(Block().UserData().hintText, "提现审核中");
    EXPECT_EQ(ShownTip(), "提现审核中");
}

// A stored account is available without a login. All checked members come back as saved except
// curRewardCash, where 99 is dropped to 0, so a packet left open does not survive a restart.
TEST_F(BlockManagerTest, StoredAccountLoadsWithItsTokenAndNoPendingPacket) {
    MonkeyUserData saved;
    saved.token = "tok-old";
    saved.totalCash = 4321;
    saved.curRewardCash = 99;
    saved.phoneNumber = "139";
    // A time in milliseconds, far past the 32-bit range, so it also checks that the member is
    // saved and read back at full width.
    saved.lastTaskTime = 1700000000123;
    saved.SaveData();
    // Must follow SaveData, since setting up the client is what reads the stored account and puts
    // its token in place.
    EnableClient();
    EXPECT_EQ(UserSetting::Token(), "tok-old");
    EXPECT_EQ(Block().UserData().totalCash, 4321);
    EXPECT_EQ(Block().UserData().curRewardCash, 0);
    EXPECT_EQ(Block().UserData().phoneNumber, "139");
    EXPECT_EQ(Block().UserData().lastTaskTime, 1700000000123);
    EXPECT_EQ(Block().UserData().GetTotalCashStr(), "43.21元");
}

// Text that cannot be parsed yields an empty optional and no exception, so a damaged entry is
// treated like an account that was never stored.
TEST_F(BlockManagerTest, UnreadableStoredAccountGivesNone) {
    preferences_.SetString(MonkeyUserData::KEY_MONKEYUSERINFO, "{not json");
    EXPECT_FALSE(MonkeyUserData::ReadData().has_value());
    preferences_.SetString(MonkeyUserData::KEY_MONKEYUSERINFO, "");
    EXPECT_FALSE(MonkeyUserData::ReadData().has_value());
}

// The digits are joined and read as one number, so "2.0.10" gives 2010, the version seen in the
// request bodies. Such numbers do not sort like versions: "1.10.0" would give 1100 and "2.0.0"
// only 200. A leftover letter or a value past the int range, such as 9999999999, gives 0.
TEST(VersionNumber, DotsAreRemoved) {
    EXPECT_EQ(MonkeyDefine::VersionNumber("2.0.10"), 2010);
    EXPECT_EQ(MonkeyDefine::VersionNumber("1.2.3"), 123);
    EXPECT_EQ(MonkeyDefine::VersionNumber("1.x"), 0);
    EXPECT_EQ(MonkeyDefine::VersionNumber("99999.99999"), 0);  // does not fit
}

}  // namespace
