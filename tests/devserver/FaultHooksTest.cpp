// The test-only faults, as a client sees them.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "devserver/FaultHooks.h"
#include "devserver/support/RunningServer.h"
#include "platform/crypto/Base64.h"

#include <openssl/bio.h>
#include <openssl/ssl.h>

namespace {

using devserver::FaultHooks;
using devserver::FaultKind;
using devtest::RunningServer;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The body sent to both award/wheel and credit/wheel, so a packet queried with it is the same kind
// as the one banked with it.
json Reward() {
    return {{"type", 0}, {"version", 100}, {"lang", "zh"}};
}

// A fault text reads target=kind, then arguments split by colons, then an optional @count. Without
// a count, remaining stays 0; slow without a number gets 25000 ms, longer than the game's
// 20-second time-out.
TEST(FaultHooksParseTest, FaultTexts) {
    auto slow = FaultHooks::Parse("QUERY_REWARD=slow");
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->target, "QUERY_REWARD");
    EXPECT_EQ(slow->fault.kind, FaultKind::Slow);
    EXPECT_EQ(slow->fault.delayMs, 25000);
    EXPECT_EQ(slow->fault.remaining, 0);

    // The message holds a colon itself, so only the first two colons after the equals sign
    // separate parts: 503 becomes the code, everything up to the @ becomes the message, and 2
    // becomes the count.
    auto code = FaultHooks::Parse("*=code:503:维护中: 稍后@2");
    ASSERT_TRUE(code);
    EXPECT_EQ(code->target, "*");
    EXPECT_EQ(code->fault.code, 503);
    EXPECT_EQ(code->fault.msg, "维护中: 稍后");
    EXPECT_EQ(code->fault.remaining, 2);

    auto http = FaultHooks::Parse("CONFIG=http:502");
    ASSERT_TRUE(http);
    EXPECT_EQ(http->fault.httpStatus, 502);

    // Each text breaks one rule: no equals sign, an unknown target, an unknown kind, a negative
    // delay, 200 as a failing HTTP status, and a code that is not a number.
    for (const char* bad : {"QUERY_REWARD", "NOPE=slow", "BATTLE_HEART=explode", "SONGS=slow:-1",
                            "SONGS=http:200", "CHECKIN=code:abc"})
        EXPECT_FALSE(FaultHooks::Parse(bad)) << bad;
}

class FaultHooksTest : public ::testing::Test {
protected:
    // The fault text travels as the body of the hook request. A failed ASSERT in a helper leaves
    // only the helper, so the test itself would still run on.
    void SetFault(const std::string& text) {
        ASSERT_EQ(server.Hook("POST", "faults", text)->status, 200) << text;
    }

    // The order of these members matters: the server needs the folder's path and the login needs
    // the running server. Destruction goes the other way, so the server is gone before its folder
    // is.
    devtest::TempFolder state;
    RunningServer server{devtest::TestOptions(state.Path())};
    std::string token = server.Login("device-f");
};

// The faults hit one layer after another: Base64, cipher, JSON, the data field, the envelope's
// code, the HTTP status. None has a count and none is cleared in between, so each new fault must
// take over from the one before it on the same target.
TEST_F(FaultHooksTest, EachKindBreaksTheAnswerItsOwnWay) {
    SetFault("QUERY_REWARD=garbage");
    auto garbage = server.Call("award/wheel", Reward(), token);
    EXPECT_EQ(garbage.httpStatus, 200);
    EXPECT_FALSE(platform::Base64::Decode(garbage.body));

    SetFault("QUERY_REWARD=bad-padding");
    auto padding = server.Call("award/wheel", Reward(), token);
    // Still valid Base64, so the failure can only come from the decryption below.
    EXPECT_TRUE(platform::Base64::Decode(padding.body));
    EXPECT_FALSE(server.Cipher().Decrypt(padding.body));

    SetFault("QUERY_REWARD=not-json");
    auto notJson = server.Call("award/wheel", Reward(), token);
    EXPECT_EQ(server.Cipher().Decrypt(notJson.body), "this is not JSON");

    SetFault("QUERY_REWARD=no-data");
    auto noData = server.Call("award/wheel", Reward(), token);
    // Envelope starts with hasData false, so without this check an unreadable answer would pass
    // the last expectation too.
    ASSERT_TRUE(noData.decoded);
    EXPECT_EQ(noData.code, 200);
    EXPECT_FALSE(noData.hasData);

    SetFault("QUERY_REWARD=code:500:busy");
    auto refused = server.Call("award/wheel", Reward(), token);
    ASSERT_TRUE(refused.decoded);
    EXPECT_EQ(refused.code, 500);
    EXPECT_EQ(refused.msg, "busy");

    // Unlike code:500, which is a readable envelope carrying a refusal, this one fails in the HTTP
    // status itself.
    SetFault("QUERY_REWARD=http:503");
    EXPECT_EQ(server.Call("award/wheel", Reward(), token).httpStatus, 503);

    // The http:503 fault is still set here, but it names QUERY_REWARD and this path is another
    // operation.
    EXPECT_EQ(server.Call("world/heart", {{"version", 100}}, token).code, 200)
        << "other operations untouched";
    ASSERT_EQ(server.Hook("DELETE", "faults")->status, 200);
    EXPECT_EQ(server.Call("award/wheel", Reward(), token).code, 200);
}

TEST_F(FaultHooksTest, AFaultedOperationDoesNotRun) {
    // The query leaves a packet pending, and its amount is what the later bank must pay.
    const int credit = server.Call("award/wheel", Reward(), token).data["credit"];
    SetFault("PERFORM_REWARD=code:500:busy@1");
    EXPECT_EQ(server.Call("credit/wheel", Reward(), token).code, 500);
    // Had the faulted request banked the packet behind its 500, nothing would be pending now and
    // this call would pay 0 instead of the credit.
    const auto bank = server.Call("credit/wheel", Reward(), token);
    EXPECT_EQ(bank.code, 200) << "the count of one is used up";
    EXPECT_EQ(bank.data["credit"], credit) << "the faulted request banked nothing";
}

// Both histories share the path world/history and differ only in the type field, so the fault has
// to be matched on the body: type 1 is REVENGE_INFOS, type 0 is not.
TEST_F(FaultHooksTest, TheTwoHistoriesAreFaultedApart) {
    SetFault("REVENGE_INFOS=code:418:teapot");
    EXPECT_EQ(server.Call("world/history", {{"type", 1}}, token).code, 418);
    EXPECT_EQ(server.Call("world/history", {{"type", 0}}, token).code, 200);
}

TEST_F(FaultHooksTest, SlowAnswersWaitAndCanBeReleasedEarly) {
    // A slow fault delays a correct answer and does not replace it, hence code 200 after at least
    // 400 ms.
    SetFault("BATTLE_HEART=slow:400@1");
    auto start = Clock::now();
    EXPECT_EQ(server.Call("world/heart", {{"version", 100}}, token).code, 200);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(400));

    // Past the game's 20-second time-out, but released by the test at once.
    SetFault("BATTLE_HEART=slow");
    start = Clock::now();
    // The call blocks until it is answered, so it needs a thread of its own. The async policy
    // matters: a deferred call would not start, and wait_for would report deferred instead of
    // timeout.
    auto pending = std::async(std::launch::async, [&] {
        return server.Call("world/heart", {{"version", 100}}, token);
    });
    // Shows that the answer is being held, and gives the request time to reach the server before
    // the release is posted.
    EXPECT_EQ(pending.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    ASSERT_EQ(server.Hook("POST", "release")->status, 200);
    ASSERT_EQ(pending.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(pending.get().code, 200);
    // The default delay is 25 s, so finishing in under 10 s proves that the release ended the
    // wait.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

TEST_F(FaultHooksTest, FilesCanFailToo) {
    // CONFIG and SONGS name plain file downloads, not API operations. The count of one is spent by
    // the first GET, so the second gets the file.
    SetFault("CONFIG=http:502@1");
    EXPECT_EQ(server.Get("/admin/main/Lyricanto/android/android_config.json")->status, 502);
    EXPECT_EQ(server.Get("/admin/main/Lyricanto/android/android_config.json")->status, 200);
    SetFault("SONGS=http:404");
    EXPECT_EQ(server.Get("/songs/musicname.csv")->status, 404);
    SetFault("CONFIG=bad-padding@1");
    const auto config = server.Get("/admin/main/Lyricanto/android/android_config.json");
    EXPECT_FALSE(server.Cipher().Decrypt(config->body));
}

TEST_F(FaultHooksTest, HooksNeedTheFlag) {
    // The second server gets its own folder, because the fixture's server is running on the other
    // one.
    devtest::TempFolder other;
    auto options = devtest::TestOptions(other.Path());
    options.testHooks = false;
    RunningServer plain(options);
    EXPECT_EQ(plain.Hook("POST", "faults", "*=garbage")->status, 404);
    EXPECT_EQ(plain.Hook("POST", "clock", "86400")->status, 404);
    // With the hooks on, the same path exists and the bad text is refused with 400; without the
    // flag even a valid text gets 404.
    EXPECT_EQ(server.Hook("POST", "faults", "*=explode")->status, 400);
}

}  // namespace

namespace {

// A raw request over TLS: the test client of the library always states a length.
std::string SendRaw(int port, const std::string& request) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    BIO* connection = BIO_new_ssl_connect(context);
    BIO_set_conn_hostname(connection, ("127.0.0.1:" + std::to_string(port)).c_str());
    std::string answer;
    // BIO_do_connect makes the TCP connection and the TLS handshake. If it or the write fails, the
    // answer stays empty, which fails both of the caller's expectations.
    if (BIO_do_connect(connection) == 1 &&
        BIO_write(connection, request.data(), static_cast<int>(request.size())) > 0) {
        char buffer[4096];
        int got;
        // The connection stays open after the answer: stop at the end of its short body.
        while (answer.find('}') == std::string::npos &&
               (got = BIO_read(connection, buffer, sizeof buffer)) > 0)
            answer.append(buffer, static_cast<size_t>(got));
    }
    // Frees the whole chain, the TLS layer and the socket under it, which also closes the
    // connection.
    BIO_free_all(connection);
    SSL_CTX_free(context);
    return answer;
}

}  // namespace

TEST(TestHooksTest, APostWithNoLengthIsAnsweredAtOnce) {
    devtest::TempFolder state;
    RunningServer server{devtest::TestOptions(state.Path())};
    // Kept alive, the connection gives no end of body: only the missing length tells there is none.
    const std::string answer = SendRaw(server.Port(),
                                       "POST /__test/rob HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                       "Connection: keep-alive\r\n\r\n");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
    EXPECT_NE(answer.find("\"robbed\""), std::string::npos) << answer;
}
