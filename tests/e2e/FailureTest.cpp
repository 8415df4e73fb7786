// Failures against the real dev server: server down, refusals, undecodable answers, an HTTP
// error and a slow answer past the request's time-out. Each time the player sees the network
// tip, analytics gets the failure event, the operation's listeners get no payload, and the game
// goes on (the next request works).
#include <gtest/gtest.h>

#include "e2e/support/GameClientWorld.h"
#include "game/config/remote/NumberConfig.h"
#include "game/config/remote/NumberHelper.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyHttp.h"

namespace e2e {
namespace {

class FailureTest : public GameClientWorld {
protected:
    // Sends a second reward query and requires a payload that casts to BaseResponseInfo, so a test
    // that ends here shows the failure before it left the client usable. A failed ASSERT returns
    // from this helper only, not from the calling test, which is why it is called last.
    void ExpectNextQueryWorks() {
        Answers query(OPERATION::QUERY_REWARD);
        ASSERT_TRUE(Await(query, [] { BlockManager::inst().QueryReward(0); }));
        EXPECT_NE(query.LastAs<BaseResponseInfo>(), nullptr) << ShownTip();
    }
};

struct FaultCase {
    const char* name;
    const char* fault;
    const char* event;     // the failure event's suffix
    // An empty string means the event's code is not checked.
    const char* code;      // its "code", for server failures
    const char* tipStart;  // the tip text starts so
};

class FaultTest : public FailureTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultTest, ShowsTheTipAnnouncesNoPayloadAndGoesOn) {
    StartClient();
    // The "@1" limits the fault to one answer, for example "QUERY_REWARD=code:500:busy@1". The
    // closing query depends on that, since it repeats the same operation and must succeed.
    ASSERT_EQ(TestHook("/__test/faults", std::string("QUERY_REWARD=") + GetParam().fault + "@1"), 200);
    Answers query(OPERATION::QUERY_REWARD);
    ASSERT_TRUE(Await(query, [] { BlockManager::inst().QueryReward(0); }));
    // The wait above ends on a failure too, because listeners are still told, but with an empty
    // value.
    EXPECT_FALSE(query.Last().has_value());
    // rfind with position 0 matches only at the start, so text after the expected prefix is left
    // open.
    EXPECT_EQ(ShownTip().rfind(GetParam().tipStart, 0), 0u) << ShownTip();
    const auto failed = analytics_.Named(std::string("QUERY_REWARD") + GetParam().event);
    ASSERT_EQ(failed.size(), 1u);
    if (*GetParam().code) {
        EXPECT_EQ(failed[0].Param("code"), GetParam().code);
    }
    ExpectNextQueryWorks();
}

// A refusal reports its own code (500) and an answer that cannot be decoded reports -1, both as
// _SERVER_FAIL. An HTTP 503 takes the _NET_FAIL path instead. The lambda turns each name into the
// test's suffix, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultTest,
    ::testing::Values(FaultCase{"Refused", "code:500:busy", "_SERVER_FAIL", "500", "网络异常:[500]: busy "},
                      FaultCase{"Garbage", "garbage", "_SERVER_FAIL", "-1", "网络异常:[-1]: 数据解析失败 "},
                      FaultCase{"BadPadding", "bad-padding", "_SERVER_FAIL", "-1",
                                "网络异常:[-1]: 数据解析失败 "},
                      FaultCase{"NotJson", "not-json", "_SERVER_FAIL", "-1", "网络异常:[-1]: 数据解析失败 "},
                      FaultCase{"NoData", "no-data", "_SERVER_FAIL", "-1", "网络异常:[-1]: 数据解析失败 "},
                      FaultCase{"HttpError", "http:503", "_NET_FAIL", "", "网络异常:服务器出错了"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FailureTest, SlowAnswerTimesOut) {
    StartClient();
    // The game waits 20 s; a shorter time-out shows the same path without the wait.
    MonkeyHttp::requestTimeoutMs = 1500;
    ASSERT_EQ(TestHook("/__test/faults", "QUERY_REWARD=slow@1"), 200);
    Answers query(OPERATION::QUERY_REWARD);
    // The 10 s limit must stay above the 1.5 s request time-out, or the wait would give up before
    // the failure arrives.
    ASSERT_TRUE(Await(
        query, [] { BlockManager::inst().QueryReward(0); }, 10.0));
    EXPECT_FALSE(query.Last().has_value());
    const auto failed = analytics_.Named("QUERY_REWARD_NET_FAIL");
    ASSERT_EQ(failed.size(), 1u);
    // Leaving out the first letter accepts both "Timeout" and "timeout".
    EXPECT_NE(failed[0].Param("error").find("imeout"), std::string::npos) << failed[0].Param("error");
    EXPECT_EQ(ShownTip(), "网络异常:连接超时");
    TestHook("/__test/release", "");
    // The setting outlives the fixture, so it is restored here, before the next query runs.
    MonkeyHttp::requestTimeoutMs = MonkeyHttp::TIMEOUT_MS;
    ExpectNextQueryWorks();
}

TEST_F(FailureTest, ServerDown) {
    StartClient();
    // Stopped only after the client has started, so the reward query is what fails, not the
    // configuration request.
    server_.Stop();
    Answers query(OPERATION::QUERY_REWARD);
    ASSERT_TRUE(Await(query, [] { BlockManager::inst().QueryReward(0); }));
    EXPECT_FALSE(query.Last().has_value());
    const auto failed = analytics_.Named("QUERY_REWARD_NET_FAIL");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].Param("error").find("connect"), std::string::npos) << failed[0].Param("error");
    EXPECT_EQ(ShownTip(), "网络异常:连不上服务器");
    EXPECT_EQ(failed[0].Param("url").rfind(server_.Origin() + "//api/app/fc/award/wheel?", 0), 0u);
    // The game keeps running its frames.
    EXPECT_FALSE(RunUntil([] { return false; }, 0.2));
}

TEST_F(FailureTest, ConfigurationServerDownStillStartsTheClient) {
    server_.Stop();
    engine_->StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
    ASSERT_TRUE(RunUntil([] { return BlockManager::inst().isInited; }));
    EXPECT_EQ(analytics_.Named("REMOTE_CONFIG_ERROR").size(), 1u);
    // The configuration stays unloaded while BlockManager still becomes ready, so the two flags
    // are independent.
    EXPECT_FALSE(NumberConfig::Instance().isInited);
    EXPECT_TRUE(BlockManager::inst().isWorking());
}

class EncryptedConfigTest : public GameClientWorld {
protected:
    EncryptedConfigTest() : GameClientWorld({"--encrypt-config", "--quoted-answers"}) {}
};

TEST_F(EncryptedConfigTest, EncryptedDocumentAndQuotedAnswers) {
    StartClient();
    // A failed configuration request leaves this flag false, so true shows that the encrypted
    // document was read.
    EXPECT_TRUE(NumberConfig::Instance().isInited);
    EXPECT_TRUE(BlockManager::inst().isWorking());
}

}  // namespace
}  // namespace e2e
