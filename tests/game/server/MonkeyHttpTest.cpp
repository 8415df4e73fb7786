// The transport on the exact wire: URL with the millisecond query, the four headers in order, the
// encrypted body, the analytics events and what the operation's listeners receive.
#include <gtest/gtest.h>

#include <functional>

#include "game/battle/HistoryInfos.h"
#include "game/server/AESEncryption.h"
#include "game/server/BaseResponseInfo.h"
#include "game/server/MonkeyHttp.h"
#include "game/server/UserAccountSettings.h"
#include "game/server/UserSetting.h"
#include "game/server/support/ClientWorld.h"
#include "game/util/GameUtil.h"

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

// Tests the transport against a scripted HTTP client: a test queues answers, posts an operation,
// lets frames pass and then looks at the recorded request, the analytics events, the tip and the
// payloads its listeners received. ClientWorld is built first, so Init in the constructor already
// meets the test services.
class MonkeyHttpTest : public ClientWorld {
protected:
    MonkeyHttpTest() { MonkeyHttp::GetSingleton()->Init(); }
    MonkeyHttp& Http() { return *MonkeyHttp::GetSingleton(); }
};

TEST_F(MonkeyHttpTest, RequestGoesOutAtTheEndOfTheFrameWithTheExactWire) {
    // Read before the call because the URL must carry the moment of SendPost. The clock moves on 3
    // s before the request leaves, so a query stamped at sending time would be 3000 too high.
    const std::int64_t sentAt = GameUtil::Time::GetMillisecondsByUtcNow();
    const std::string body = R"({"type":0,"version":2010,"lang":"zh"})";
    Http().SendPost(OPERATION::QUERY_REWARD, body);

    // The call returns at once; the SEND event is already out, the request not yet.
    EXPECT_TRUE(http_.Requests().empty());
    // The event holds the plain body, whereas the request carries it encrypted.
    ASSERT_EQ(analytics_.Named("QUERY_REWARD_SEND").size(), 1u);
    EXPECT_EQ(analytics_.Named("QUERY_REWARD_SEND")[0].params, (platform::AnalyticsParams{{"data", body}}));

    Clock().Advance(3.0);  // later frames do not move the query
    Frames();
    ASSERT_EQ(http_.Requests().size(), 1u);
    const platform::HttpRequest& sent = http_.Requests()[0].request;
    EXPECT_EQ(sent.method, platform::HttpMethod::Post);
    // The address is compared as exact text, including the double slash between origin and path.
    EXPECT_EQ(sent.url, "https://api.test//api/app/fc/award/wheel?" + std::to_string(sentAt));
    // A vector of pairs makes the order of the headers part of the check, not just their presence.
    EXPECT_EQ(sent.headers, (Headers{{"User-Agent", "Android Client"},
                                     {"Content-Type", "application/json;charset=utf-8"},
                                     {"token", ""},
                                     {"salt", ""}}));
    EXPECT_EQ(sent.timeoutMs, 20000);
    // The body is checked by decrypting it, which ties the test to the content and not to the
    // cipher text.
    EXPECT_EQ(Decrypted(sent.body), body);
}

TEST_F(MonkeyHttpTest, TokenHeaderCarriesTheAccountToken) {
    UserSetting::SetToken("tok-123");
    Http().SendPost(OPERATION::CHECKIN, R"({"day":2})");
    Frames();
    ASSERT_EQ(http_.Requests().size(), 1u);
    // Index 2 relies on the header order fixed by the wire test above; moving a header there means
    // changing this one too.
    EXPECT_EQ(http_.Requests()[0].request.headers[2],
              (std::pair<std::string, std::string>{"token", "tok-123"}));
}

TEST_F(MonkeyHttpTest, SuccessCallsTheHandlerOnceWithoutTip) {
    // The recorder has to exist before the frames run, since it collects what is announced to the
    // operation's listeners.
    OperationRecorder answers(OPERATION::QUERY_REWARD);
    const std::string envelope =
        R"({"msg":"success","code":200,"data":{"type":0,"total":500,"credit":88,"status":0,"text":""}})";
    AnswerEnvelope(OPERATION::QUERY_REWARD, envelope);
    Http().SendPost(OPERATION::QUERY_REWARD, "{}");
    // The request leaves at the end of the first frame, so further frames are needed for the
    // answer to come back and be handled.
    Frames(3);

    ASSERT_EQ(answers.Payloads().size(), 1u);
    const auto* info = answers.Last<BaseResponseInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->total, 500);
    EXPECT_EQ(info->credit, 88);
    EXPECT_EQ(ShownTip(), "");
    const auto succ = analytics_.Named("QUERY_REWARD_SUCC");
    ASSERT_EQ(succ.size(), 1u);
    // The success event repeats the decrypted envelope word for word. The account login is the
    // exception, tested further down, because its answer holds a token.
    EXPECT_EQ(succ[0].params, (platform::AnalyticsParams{{"code", "200"}, {"data", envelope}}));
    EXPECT_TRUE(analytics_.Named("QUERY_REWARD_SERVER_FAIL").empty());
}

TEST_F(MonkeyHttpTest, QuotedAndBareAnswersDecodeTheSame) {
    OperationRecorder answers(OPERATION::PERFORM_REWARD);
    const std::string envelope = R"({"msg":"","code":200,"data":{"total":1100}})";
    // The server may send the Base64 text as a JSON string or bare. The two queued answers differ
    // in the quotes alone and must give equal payloads.
    AnswerRaw(OPERATION::PERFORM_REWARD, {200, "\"" + Encrypted(envelope) + "\"", ""});
    AnswerRaw(OPERATION::PERFORM_REWARD, {200, Encrypted(envelope), ""});
    Http().SendPost(OPERATION::PERFORM_REWARD, "{}");
    Http().SendPost(OPERATION::PERFORM_REWARD, "{}");
    Frames(3);

    ASSERT_EQ(answers.Payloads().size(), 2u);
    for (const auto& payload : answers.Payloads()) {
        // The pointer form returns null for another type, so a mismatch ends the test here; the
        // value form on the next line would throw.
        ASSERT_NE(std::any_cast<BaseResponseInfo>(&payload), nullptr);
        EXPECT_EQ(std::any_cast<BaseResponseInfo>(payload).total, 1100);
    }
    EXPECT_EQ(analytics_.Named("PERFORM_REWARD_SUCC").size(), 2u);
}

TEST_F(MonkeyHttpTest, RefusedAnswerShowsTheServerTextAndAnnouncesNoPayload) {
    OperationRecorder answers(OPERATION::QUERY_REWARD);
    // The transfer itself succeeds and the refusal sits in the envelope, so this goes the
    // server-failure way, not the NET_FAIL way.
    AnswerEnvelope(OPERATION::QUERY_REWARD, R"({"msg":"busy","code":500})");
    Http().SendPost(OPERATION::QUERY_REWARD, "{}");
    Frames(3);

    ASSERT_EQ(answers.Payloads().size(), 1u);
    // The listeners are still called, with an empty any. A waiting caller thus learns that the
    // request is over and must test for a value before casting.
    EXPECT_FALSE(answers.Payloads()[0].has_value());
    EXPECT_EQ(ShownTip(), "网络异常:[500]: busy ");
    const auto fail = analytics_.Named("QUERY_REWARD_SERVER_FAIL");
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_EQ(fail[0].params, (platform::AnalyticsParams{{"code", "500"}, {"error", "busy"}}));
    EXPECT_EQ(analytics_.Named("QUERY_REWARD_SUCC").size(), 1u);  // sent before the code test
}

// One answer that arrives with status 200 but cannot be turned into the operation's type.
struct Undecodable {
    const char* name;
    // A function instead of a string, so the encryption runs inside the test and not while gtest
    // registers the cases.
    std::function<std::string()> body;
    bool envelopeRead;  // an envelope was read, so _SUCC went out first
};

class MonkeyHttpUndecodableTest : public MonkeyHttpTest, public ::testing::WithParamInterface<Undecodable> {};

TEST_P(MonkeyHttpUndecodableTest, GoesTheServerFailureWay) {
    OperationRecorder answers(OPERATION::START_USER_ACCOUNT);
    AnswerRaw(OPERATION::START_USER_ACCOUNT, {200, GetParam().body(), ""});
    Http().SendPost(OPERATION::START_USER_ACCOUNT, "{}");
    Frames(3);

    ASSERT_EQ(answers.Payloads().size(), 1u);
    EXPECT_FALSE(answers.Payloads()[0].has_value());
    // The code -1 comes from the client, as these answers have no usable code or claim 200. The
    // tip has the same layout as for a refusal by the server.
    EXPECT_EQ(ShownTip(), "网络异常:[-1]: 数据解析失败 ");
    const auto fail = analytics_.Named("START_USER_ACCOUNT_SERVER_FAIL");
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_EQ(fail[0].Param("code"), "-1");
    // Param gives "<absent>" for a missing key, so this asks for an error text without fixing its
    // wording.
    EXPECT_NE(fail[0].Param("error"), "<absent>");
    // The success event is sent once the envelope is readable and before the data is decoded. The
    // two rows with unusable data therefore have both a _SUCC and a _SERVER_FAIL event.
    EXPECT_EQ(analytics_.Named("START_USER_ACCOUNT_SUCC").size(), GetParam().envelopeRead ? 1u : 0u);

    // The game goes on: the next request is handled normally.
    AnswerData(OPERATION::START_USER_ACCOUNT, R"({"token":"t"})");
    Http().SendPost(OPERATION::START_USER_ACCOUNT, "{}");
    Frames(3);
    ASSERT_EQ(answers.Payloads().size(), 2u);
    EXPECT_NE(answers.Last<UserAccountSettings>(), nullptr);
}

// The rows fail at successive stages: Base64, padding, UTF-8, JSON, the envelope and finally its
// data. The last lambda turns the name into part of the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, MonkeyHttpUndecodableTest,
    ::testing::Values(
        Undecodable{"NotBase64", [] { return std::string("%%% not base64 %%%"); }, false},
        Undecodable{"BadPadding",
                    [] {
                        // Encrypted under another key: the padding does not check out.
                        return AESEncryption::AESEncrypt(R"({"code":200})", std::string(16, 'k'),
                                                         "iv-of-16-bytes!!")
                            .Value();
                    },
                    false},
        Undecodable{"NotUtf8", [] { return ClientWorld::Encrypted("{\"msg\":\"\xff\xfe\",\"code\":200}"); },
                    false},
        Undecodable{"NotJson", [] { return ClientWorld::Encrypted("this is not JSON"); }, false},
        Undecodable{"EnvelopeThatIsNoObject",
                    [] { return ClientWorld::Encrypted(R"({"msg":"","code":200,"data":{}} x)"); }, false},
        Undecodable{"SuccessWithoutData",
                    [] { return ClientWorld::Encrypted(R"({"msg":"success","code":200})"); }, true},
        Undecodable{"DataOfAnotherShape",
                    [] { return ClientWorld::Encrypted(R"({"msg":"","code":200,"data":{"total":"lots"}})"); },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers a real server sends that the client must take as successes.
struct Accepted {
    const char* name;
    // The operation decides which type the data is decoded into, so check must cast to the type
    // that belongs to it.
    OPERATION op;
    std::function<std::string()> body;
    std::function<void(const std::any& payload)> check;
};

// Breaks the text into lines of 76 characters, with CR LF after each, the last included. 200
// characters become lines of 76, 76 and 48 and grow by 6 characters; substr shortens the last
// piece by itself.
std::string WrappedInLines(const std::string& base64) {
    std::string wrapped;
    for (std::size_t at = 0; at < base64.size(); at += 76)
        wrapped += base64.substr(at, 76) + "\r\n";
    return wrapped;
}

class MonkeyHttpAcceptedTest : public MonkeyHttpTest, public ::testing::WithParamInterface<Accepted> {};

TEST_P(MonkeyHttpAcceptedTest, ReachesTheHandlerWithoutATip) {
    OperationRecorder answers(GetParam().op);
    AnswerRaw(GetParam().op, {200, GetParam().body(), ""});
    Http().SendPost(GetParam().op, "{}");
    Frames(3);

    ASSERT_EQ(answers.Payloads().size(), 1u);
    // A failure is announced with an empty payload, so this must hold before check casts it.
    ASSERT_TRUE(answers.Payloads()[0].has_value());
    GetParam().check(answers.Payloads()[0]);
    EXPECT_EQ(ShownTip(), "");
    EXPECT_TRUE(analytics_.Named(std::string(NameOf(GetParam().op)) + "_SERVER_FAIL").empty());
}

// The 120 filler characters make the encrypted text longer than one line of 76, so that the
// wrapped case really contains breaks in the middle.
const std::string LONG_ENVELOPE =
    R"({"msg":"success","code":200,"data":{"type":0,"total":1100,"credit":88,"status":0,"text":")" +
    std::string(120, 'x') + R"("}})";

void ExpectTotal1100(const std::any& payload) {
    // ASSERT in a helper leaves just the helper, which is enough here: it keeps the next line from
    // throwing on a wrong type.
    ASSERT_NE(std::any_cast<BaseResponseInfo>(&payload), nullptr);
    EXPECT_EQ(std::any_cast<BaseResponseInfo>(payload).total, 1100);
}

// Checks the two members that were sent with proper types next to four that were not.
void ExpectLoginWithToken(const std::any& payload) {
    const auto* account = std::any_cast<UserAccountSettings>(&payload);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->token, "t-1");
    EXPECT_EQ(account->total, 120);
}

// Each row departs from a tidy answer in one way: line breaks in the Base64, odd types in members
// the client does not read, an empty list member, or null data.
INSTANTIATE_TEST_SUITE_P(
    Answers, MonkeyHttpAcceptedTest,
    ::testing::Values(
        Accepted{"Base64EndingInALineBreak", OPERATION::PERFORM_REWARD,
                 [] { return ClientWorld::Encrypted(LONG_ENVELOPE) + "\n"; }, ExpectTotal1100},
        Accepted{"Base64WrappedInLines", OPERATION::PERFORM_REWARD,
                 [] { return WrappedInLines(ClientWorld::Encrypted(LONG_ENVELOPE)); }, ExpectTotal1100},
        Accepted{"LoginWithAnUnreadMemberOfAnotherType", OPERATION::START_USER_ACCOUNT,
                 [] {
                     // Here id is a string, newUser a number, videoMax null and text a number.
                     // None of them may spoil the login, since token and total are intact.
                     return ClientWorld::Encrypted(
                         R"({"msg":"","code":200,"data":{"id":"42","newUser":1,"videoMax":null,"text":7,)"
                         R"("token":"t-1","total":120}})");
                 },
                 ExpectLoginWithToken},
        Accepted{"HistoryWithAnEmptyListMember", OPERATION::BATTLE_HISTORY,
                 [] {
                     // Nothing follows "list": so this is not valid JSON. For this operation the
                     // gap is mended and read as an empty list, while totalBattle keeps its 3.
                     return ClientWorld::Encrypted(
                         R"({"msg":"","code":200,"data":{"totalBattle":3,"list":}})");
                 },
                 [](const std::any& payload) {
                     const auto* infos = std::any_cast<HistoryInfos>(&payload);
                     ASSERT_NE(infos, nullptr);
                     EXPECT_EQ(infos->totalBattle, 3);
                     EXPECT_TRUE(infos->list.empty());
                 }},
        Accepted{"CheckInWithNullData", OPERATION::CHECKIN,
                 [] { return ClientWorld::Encrypted(R"({"msg":"ok","code":200,"data":null})"); },
                 [](const std::any& payload) {
                     // Null data reaches the listener as the text "null". It is a payload with a
                     // value, which keeps this success apart from the empty any of a failure.
                     ASSERT_NE(std::any_cast<std::string>(&payload), nullptr);
                     EXPECT_EQ(std::any_cast<std::string>(payload), "null");
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonkeyHttpTest, AnEnvelopeAroundDataThatIsNotJsonKeepsTheTokenOutOfTheSuccessEvent) {
    OperationRecorder answers(OPERATION::START_USER_ACCOUNT);
    // The gap after "x": makes the data invalid, so the token cannot be removed by way of a parsed
    // object. The blanks around the colon also defeat a plain search for "token":" in the text.
    AnswerEnvelope(OPERATION::START_USER_ACCOUNT,
                   R"({"msg":"","code":200,"data":{"token" : "secret-value","x":}})");
    Http().SendPost(OPERATION::START_USER_ACCOUNT, "{}");
    Frames(3);
    ASSERT_EQ(answers.Payloads().size(), 1u);
    EXPECT_FALSE(answers.Payloads()[0].has_value()) << "a login answer is not mended";
    const auto succ = analytics_.Named("START_USER_ACCOUNT_SUCC");
    // The success event is still sent although the login fails, which is why the token has to be
    // gone from it by then.
    ASSERT_EQ(succ.size(), 1u);
    EXPECT_EQ(succ[0].Param("data").find("secret-value"), std::string::npos) << succ[0].Param("data");
}

TEST_F(MonkeyHttpTest, TransferFailureShowsTheErrorAndAnnouncesNoPayload) {
    OperationRecorder answers(OPERATION::BATTLE_HEART);
    // Status 0 means that no HTTP answer came; the failure kind chooses the player's text. The
    // second queued answer waits for the second SendPost below.
    AnswerRaw(OPERATION::BATTLE_HEART, {0, "", "Timeout was reached", platform::HttpFailure::TimedOut});
    AnswerRaw(OPERATION::BATTLE_HEART, {503, "oops", ""});
    Http().SendPost(OPERATION::BATTLE_HEART, "{}");
    Frames(3);
    ASSERT_EQ(answers.Payloads().size(), 1u);
    EXPECT_FALSE(answers.Payloads()[0].has_value());
    // The player reads a short text of the kind of failure; the client's wording goes to the event.
    EXPECT_EQ(ShownTip(), "网络异常:连接超时");
    auto fails = analytics_.Named("BATTLE_HEART_NET_FAIL");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0].Param("error"), "Timeout was reached");
    // The full address with its millisecond query is reported, so the event can be matched to one
    // particular request.
    EXPECT_EQ(fails[0].Param("url"), http_.Requests()[0].request.url);

    // An HTTP error status is a transfer failure too, whatever the body says.
    Http().SendPost(OPERATION::BATTLE_HEART, "{}");
    Frames(3);
    ASSERT_EQ(answers.Payloads().size(), 2u);
    EXPECT_FALSE(answers.Payloads()[1].has_value());
    fails = analytics_.Named("BATTLE_HEART_NET_FAIL");
    ASSERT_EQ(fails.size(), 2u);
    // Looks for the status number alone and leaves the rest of the wording free.
    EXPECT_NE(fails[1].Param("error").find("503"), std::string::npos);
    EXPECT_EQ(ShownTip(), "网络异常:服务器出错了");
    EXPECT_TRUE(analytics_.Named("BATTLE_HEART_SUCC").empty());
}

TEST_F(MonkeyHttpTest, AnAnswerPastTheRewardServersLimitIsThatRequestsFailure) {
    OperationRecorder answers(OPERATION::BATTLE_HEART);
    // Valid JSON, far bigger than any answer of this server, yet under the general limit.
    const std::string padded = R"({"code":200,"msg":"ok","data":")" +
                               std::string(platform::HttpBodyLimit::REWARD_SERVER, 'x') + "\"}";
    // The filler by itself is as long as the limit, so the envelope around it takes the body over.
    // Status and JSON are in order, which leaves the size as the one reason to fail.
    AnswerRaw(OPERATION::BATTLE_HEART, {200, padded, ""});
    Http().SendPost(OPERATION::BATTLE_HEART, "{}");
    Frames(3);
    ASSERT_EQ(answers.Payloads().size(), 1u);
    EXPECT_FALSE(answers.Payloads()[0].has_value());
    const auto fails = analytics_.Named("BATTLE_HEART_NET_FAIL");
    ASSERT_EQ(fails.size(), 1u);
    // The expected text is built from the same limit constant, so changing the limit does not
    // break the test.
    EXPECT_EQ(fails[0].Param("error"), platform::HttpTooLargeError(platform::HttpBodyLimit::REWARD_SERVER));
}

TEST_F(MonkeyHttpTest, EveryKindOfTransferFailureHasItsOwnShortChineseText) {
    // The failure kind goes before the status: the last row has status 200 and still counts as
    // unreadable. Without a kind, status 0 is taken as no connection and 502 as a server error.
    const struct {
        platform::HttpResponse answer;
        const char* tip;
    } cases[] = {
        {{0, "", "Couldn't connect to server: Failed to connect to 127.0.0.1 port 8443",
          platform::HttpFailure::NoConnection},
         "网络异常:连不上服务器"},
        {{0, "", "Could not resolve host: nowhere.invalid"}, "网络异常:连不上服务器"},  // no kind: no answer
        {{0, "", "Timeout was reached", platform::HttpFailure::TimedOut}, "网络异常:连接超时"},
        {{502, "", "HTTP 502 Bad Gateway"}, "网络异常:服务器出错了"},
        {{200, "", "Server returned nothing (no headers, no data)", platform::HttpFailure::BadAnswer},
         "网络异常:服务器的回应无法读取"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.error);
        AnswerRaw(OPERATION::BATTLE_HEART, c.answer);
        Http().SendPost(OPERATION::BATTLE_HEART, "{}");
        Frames(3);
        EXPECT_EQ(ShownTip(), c.tip);
        // Events pile up over the loop, so the last one belongs to the current row. It keeps the
        // client's own wording, while the tip shows the short text.
        EXPECT_EQ(analytics_.Named("BATTLE_HEART_NET_FAIL").back().Param("error"), c.answer.error);
    }
}

TEST_F(MonkeyHttpTest, TwoQuickCallsAreTwoRequestsAndTwoAnswers) {
    OperationRecorder answers(OPERATION::CHECKIN);
    AnswerData(OPERATION::CHECKIN, R"({"a":1})");
    AnswerData(OPERATION::CHECKIN, R"({"a":2})");
    // Both calls have the same body and fall into one frame. They must not be merged, and the
    // answers must arrive in the order of the calls.
    Http().SendPost(OPERATION::CHECKIN, R"({"day":1})");
    Http().SendPost(OPERATION::CHECKIN, R"({"day":1})");
    Frames(3);
    EXPECT_EQ(RequestsTo(OPERATION::CHECKIN).size(), 2u);
    EXPECT_EQ(analytics_.Named("CHECKIN_SEND").size(), 2u);
    EXPECT_EQ(analytics_.Named("CHECKIN_SUCC").size(), 2u);
    ASSERT_EQ(answers.Payloads().size(), 2u);
    // A check-in answer is passed on as the text of its data and not decoded into a structure.
    EXPECT_EQ(std::any_cast<std::string>(answers.Payloads()[0]), R"({"a":1})");
    EXPECT_EQ(std::any_cast<std::string>(answers.Payloads()[1]), R"({"a":2})");
}

TEST_F(MonkeyHttpTest, AccountStartSuccessEventNeverCarriesTheToken) {
    AnswerData(OPERATION::START_USER_ACCOUNT,
               R"({"id":3,"token":"secret-token-value","total":120,"nested":{"token":"x"}})");
    Http().SendPost(OPERATION::START_USER_ACCOUNT, "{}");
    Frames(3);
    const auto succ = analytics_.Named("START_USER_ACCOUNT_SUCC");
    ASSERT_EQ(succ.size(), 1u);
    const std::string data = succ[0].Param("data");
    EXPECT_EQ(data.find("secret-token-value"), std::string::npos);
    EXPECT_NE(data.find(R"("token":"")"), std::string::npos);
    // Removing the token must leave the other members readable in the event.
    EXPECT_NE(data.find(R"("total":120)"), std::string::npos);
    // Goes through the parameters of all events sent so far, so a leak by way of another event
    // than _SUCC is found too.
    for (const TrackedEvent& e : analytics_.events)
        for (const auto& [key, value] : e.params)
            EXPECT_EQ(value.find("secret-token-value"), std::string::npos) << e.id;
}

TEST_F(MonkeyHttpTest, NoServerOriginSendsNothing) {
    // Cleared after Init has run, so the origin must be looked up when a request is made and not
    // remembered from the start.
    settings_.rewardServerOrigin.clear();
    Http().SendPost(OPERATION::QUERY_REWARD, "{}");
    Frames(2);
    EXPECT_TRUE(http_.Requests().empty());
    // Not even the _SEND event goes out, so the origin is tested before anything is reported.
    EXPECT_TRUE(analytics_.events.empty());
}

}  // namespace
