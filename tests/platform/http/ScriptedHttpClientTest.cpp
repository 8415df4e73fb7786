/*
 * Drives a scripted HTTP client by polls and records answers together with the poll that delivered
 * them, so delays are checked as poll counts rather than as time. Most tests register answers by
 * method and URL, send through the fixture's helper, poll, and then compare the recorded
 * deliveries. One test passes its own callbacks instead, to cancel and send from inside a
 * callback. The closing test is separate and checks how a path segment is percent-encoded.
 */
#include <gtest/gtest.h>

#include "platform/http/PercentEncoding.h"
#include "platform/http/ScriptedHttpClient.h"

namespace {

using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::ScriptedHttpClient;

struct Delivery {
    // PollCount() as read inside the callback; 1 means the answer came during the first Poll().
    int poll;
    // Stays 0 when no HTTP status was received, with the reason in the error text.
    long status;
    std::string body;
    std::string error;
};

class ScriptedHttpClientTest : public ::testing::Test {
protected:
    ScriptedHttpClient http;
    std::vector<Delivery> deliveries;

    // The callback appends to the fixture's list, so entries stand in the order of delivery, not
    // of sending.
    platform::HttpRequestId Send(HttpRequest request) {
        return http.Send(std::move(request), [this](HttpResponse&& r) {
            deliveries.push_back({static_cast<int>(http.PollCount()), r.status, r.body, r.error});
        });
    }
    void PollTimes(int n) {
        for (int i = 0; i < n; ++i)
            http.Poll();
    }
};

TEST_F(ScriptedHttpClientTest, AnswersAfterTheirDelayInFramesExactlyOnce) {
    // An answer without a delay arrives in the next poll, and the delay is added to that: 1 + 2 =
    // poll 3. The second request therefore overtakes the first.
    http.AddAnswer(HttpMethod::Get, "https://songs.test/musicname.csv", {200, "a\nb", ""}, 2);
    http.AddAnswer(HttpMethod::Get, "https://songs.test/top50.csv", {200, "c", ""});
    Send(HttpRequest::Get("https://songs.test/musicname.csv"));
    Send(HttpRequest::Get("https://songs.test/top50.csv"));
    EXPECT_TRUE(deliveries.empty()) << "nothing is delivered outside Poll()";
    // Runs past the last due poll, so an answer delivered twice would show up as a third entry.
    PollTimes(5);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].poll, 1);
    EXPECT_EQ(deliveries[0].body, "c");
    EXPECT_EQ(deliveries[1].poll, 3);
    EXPECT_EQ(deliveries[1].body, "a\nb");
    EXPECT_EQ(http.PendingCount(), 0u);
}

TEST_F(ScriptedHttpClientTest, MatchesMethodAndUrlOrPrefix) {
    // The trailing * makes the rest a prefix, so both timestamps match; a repeating answer is not
    // used up by the first request.
    http.AddRepeatingAnswer(HttpMethod::Post, "https://api.test//api/app/fc/user/start*", {200, "ok", ""});
    Send(HttpRequest::Post("https://api.test//api/app/fc/user/start?1700000000000", "x"));
    Send(HttpRequest::Post("https://api.test//api/app/fc/user/start?1700000000001", "y"));
    Send(HttpRequest::Get("https://api.test//api/app/fc/user/start?1"));  // wrong method
    http.Poll();
    ASSERT_EQ(deliveries.size(), 3u);
    EXPECT_EQ(deliveries[0].body, "ok");
    EXPECT_EQ(deliveries[1].body, "ok");
    // An unmatched request still gets its callback, with status 0 and a text naming method and
    // URL.
    EXPECT_EQ(deliveries[2].status, 0);
    EXPECT_EQ(deliveries[2].error, "no scripted answer for GET https://api.test//api/app/fc/user/start?1");
}

TEST_F(ScriptedHttpClientTest, ErrorStatusesGetTheRealClientsErrorText) {
    // The error text is left empty here and filled in from the status; the next answer brings its
    // own text, which is kept.
    http.AddAnswer(HttpMethod::Get, "https://x.test/a", {404, "", ""});
    http.AddAnswer(HttpMethod::Get, "https://x.test/b", {0, "", "Timeout was reached"});
    Send(HttpRequest::Get("https://x.test/a"));
    Send(HttpRequest::Get("https://x.test/b"));
    http.Poll();
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].error, "HTTP 404");
    EXPECT_EQ(deliveries[1].error, "Timeout was reached");
}

TEST_F(ScriptedHttpClientTest, RecordsEveryRequestAndHeldOnesWaitForRespond) {
    // Without this the unmatched request would be answered with an error in the next poll instead
    // of being held.
    http.SetHoldUnmatched(true);
    HttpRequest post = HttpRequest::Post("https://api.test/p", "body", 20000);
    post.headers = {{"token", ""}, {"salt", ""}};
    const auto id = Send(post);
    PollTimes(3);
    EXPECT_TRUE(deliveries.empty());
    ASSERT_EQ(http.HeldRequests(), std::vector<platform::HttpRequestId>{id});
    ASSERT_EQ(http.Requests().size(), 1u);
    const auto& recorded = http.Requests()[0];
    EXPECT_EQ(recorded.request.body, "body");
    EXPECT_EQ(recorded.request.timeoutMs, 20000);
    EXPECT_EQ(recorded.request.headers, post.headers);
    // Sent before the first Poll(), hence 0.
    EXPECT_EQ(recorded.poll, 0);

    // Three polls have run, so the answer is due in the next one plus the delay of 1: 3 + 1 + 1 =
    // poll 5.
    EXPECT_TRUE(http.Respond(id, {200, "late", ""}, 1));
    // The id is already answered even though the first answer has not been delivered yet.
    EXPECT_FALSE(http.Respond(id, {200, "twice", ""}));
    PollTimes(3);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].poll, 5);
    EXPECT_EQ(deliveries[0].body, "late");
}

TEST_F(ScriptedHttpClientTest, CancelInsideACallbackStopsAnAnswerDueInTheSamePoll) {
    http.AddRepeatingAnswer(HttpMethod::Get, "https://x.test/*", {200, "", ""});
    // Declared before the first Send() because that callback captures it by reference; it is read
    // during Poll(), when the real id has been assigned.
    platform::HttpRequestId second = 0;
    std::vector<std::string> seen;
    http.Send(HttpRequest::Get("https://x.test/1"), [&](HttpResponse&&) {
        seen.push_back("first");
        EXPECT_TRUE(http.Cancel(second));
        http.Send(HttpRequest::Get("https://x.test/3"), [&](HttpResponse&&) { seen.push_back("third"); });
    });
    second =
        http.Send(HttpRequest::Get("https://x.test/2"), [&](HttpResponse&&) { seen.push_back("second"); });
    http.Poll();
    EXPECT_EQ(seen, std::vector<std::string>{"first"})
        << "a request sent from a callback waits for the next poll";
    http.Poll();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
    // A cancelled request keeps its place in the record, so index 1 is still the second one sent.
    EXPECT_TRUE(http.Requests()[1].cancelled);
    EXPECT_FALSE(http.Cancel(second));
}

// Bytes outside the unreserved set become %XX one by one, so a three-byte UTF-8 character gives
// three escapes. A literal % becomes %25, which means encoding twice changes the text. The dots of
// ".." are unreserved and pass through.
TEST(PercentEncodePathSegment, KeepsOnlyUnreservedCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"}, {"a b", "a%20b"}, {"a/b?c#d%e&f+g", "a%2Fb%3Fc%23d%25e%26f%2Bg"},
        {"星河夜航", "%E6%98%9F%E6%B2%B3%E5%A4%9C%E8%88%AA"},     {"..", ".."},     {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(platform::PercentEncodePathSegment(in), out) << in;
}

}  // namespace
