// The real client against a local HTTPS server with a CA made by the test.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/crypto/Base64.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/PercentEncoding.h"
#include "platform/support/RawTlsEchoServer.h"
#include "platform/support/TestHttpsServer.h"

namespace {

using namespace std::chrono_literals;
using platform::CurlHttpClient;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;

// The certificates are made once and shared by the whole suite, while each test gets a fresh
// server, so counts such as the slow requests seen start anew.
class CurlHttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { certificates = new test::TestCertificates(); }
    static void TearDownTestSuite() {
        delete certificates;
        certificates = nullptr;
    }

    void SetUp() override { server = std::make_unique<test::TestHttpsServer>(*certificates); }

    // Polls like the frame loop until the request's callback ran; a watchdog ends a hung test.
    static HttpResponse Fetch(CurlHttpClient& client, HttpRequest request,
                              std::chrono::milliseconds watchdog = 10s) {
        std::optional<HttpResponse> result;
        int calls = 0;
        client.Send(std::move(request), [&](HttpResponse&& r) {
            ++calls;
            result = std::move(r);
        });
        const auto deadline = std::chrono::steady_clock::now() + watchdog;
        // Send only starts the transfer here; the loop has to keep calling Poll for the callback
        // to run, and the wait between polls keeps it from spinning.
        while (!result && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            if (!result) client.WaitForActivity(20);
        }
        for (int i = 0; i < 3; ++i)
            client.Poll();  // a second delivery would show here
        EXPECT_EQ(calls, 1);
        // After the watchdog the caller gets status 0 and this text instead of an empty optional,
        // so a test's own checks fail with a readable reason.
        return result.value_or(HttpResponse{0, {}, "watchdog: no answer"});
    }

    static inline test::TestCertificates* certificates = nullptr;
    std::unique_ptr<test::TestHttpsServer> server;
};

TEST_F(CurlHttpClientTest, PostArrivesAsSentWithNoExpect) {
    CurlHttpClient client(certificates->caFile.string());
    // A body past curl's 1 KiB threshold would trigger "Expect: 100-continue" if it were not off.
    const std::string body = std::string(4000, 'x') + "\x01\xff 猜歌";
    HttpRequest request = HttpRequest::Post(server->Url("/echo"), body, 5000);
    request.headers = {{"User-Agent", "Android Client"},
                       {"Content-Type", "application/json;charset=utf-8"},
                       {"token", "t0k3n"}};
    HttpResponse response = Fetch(client, request);
    ASSERT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.status, 200);
    auto echo = nlohmann::json::parse(response.body);
    EXPECT_EQ(echo["method"], "POST");
    // The body comes back in Base64 because a JSON string must be valid text and could not carry
    // the lone 0xff byte.
    EXPECT_EQ(platform::Base64::Decode(echo["body64"].get<std::string>()), body);
    const auto& headers = echo["headers"];
    EXPECT_EQ(headers["User-Agent"], "Android Client");
    EXPECT_EQ(headers["Content-Type"], "application/json;charset=utf-8");
    EXPECT_EQ(headers["token"], "t0k3n");
    EXPECT_FALSE(headers.contains("Expect"));
    EXPECT_EQ(headers["Content-Length"], std::to_string(body.size()));
}

TEST_F(CurlHttpClientTest, HeadersGoOnTheWireInOrderAndEmptyOnesStay) {
    // This server returns the request head as it was received, so order and exact spelling can be
    // checked; a parsed JSON object would lose the order.
    test::RawTlsEchoServer raw(certificates->serverCert, certificates->serverKey);
    CurlHttpClient client(certificates->caFile.string());
    HttpRequest request = HttpRequest::Post(raw.Url("/api?123"), std::string(2000, 'b'), 5000);
    request.headers = {{"User-Agent", "Android Client"},
                       {"Content-Type", "application/json;charset=utf-8"},
                       {"token", ""},
                       {"salt", ""}};
    HttpResponse response = Fetch(client, request);
    ASSERT_TRUE(response.Succeeded()) << response.error;
    const std::string& head = response.body;
    EXPECT_TRUE(head.starts_with("POST /api?123 HTTP/1.1\r\n")) << head;
    const auto agent = head.find("\r\nUser-Agent: Android Client\r\n");
    const auto type = head.find("\r\nContent-Type: application/json;charset=utf-8\r\n");
    // libcurl takes a plain "token:" entry as an order to remove that header, so an empty value
    // has to be passed to it in another form. On the wire the name must still be there, with
    // nothing after the colon.
    const auto token = head.find("\r\ntoken:\r\n");
    const auto salt = head.find("\r\nsalt:\r\n");
    // These must stop the test before the order checks: npos is the largest value, so a missing
    // salt would otherwise pass as coming after token.
    ASSERT_NE(agent, std::string::npos) << head;
    ASSERT_NE(type, std::string::npos) << head;
    ASSERT_NE(token, std::string::npos) << head;
    ASSERT_NE(salt, std::string::npos) << head;
    EXPECT_LT(agent, type);
    EXPECT_LT(type, token);
    EXPECT_LT(token, salt);
    EXPECT_EQ(head.find("Expect"), std::string::npos) << head;
}

TEST_F(CurlHttpClientTest, PostWithoutContentTypeSendsNoFormType) {
    CurlHttpClient client(certificates->caFile.string());
    // Left to itself, libcurl labels a POST body as application/x-www-form-urlencoded; the client
    // has to suppress that when the caller gave no type.
    HttpResponse response = Fetch(client, HttpRequest::Post(server->Url("/echo"), "raw", 5000));
    ASSERT_TRUE(response.Succeeded()) << response.error;
    auto echo = nlohmann::json::parse(response.body);
    EXPECT_FALSE(echo["headers"].contains("Content-Type")) << echo.dump();
    EXPECT_EQ(platform::Base64::Decode(echo["body64"].get<std::string>()), "raw");
}

TEST_F(CurlHttpClientTest, GetWithHeadersAndLargeBinaryBody) {
    CurlHttpClient client(certificates->caFile.string());
    HttpRequest request = HttpRequest::Get(server->Url("/echo"), 5000);
    request.headers = {{"X-Custom", "值 1"}};
    HttpResponse echo = Fetch(client, request);
    ASSERT_TRUE(echo.Succeeded()) << echo.error;
    auto parsed = nlohmann::json::parse(echo.body);
    EXPECT_EQ(parsed["method"], "GET");
    EXPECT_EQ(parsed["headers"]["X-Custom"], "值 1");
    EXPECT_FALSE(parsed["headers"].contains("Expect"));

    // The odd 17 bytes make 3145745 in all, so the body does not end on a round buffer boundary.
    const std::size_t size = 3 * 1024 * 1024 + 17;  // a few MP3 seconds' worth, with NUL bytes in it
    HttpResponse bytes =
        Fetch(client, HttpRequest::Get(server->Url("/bytes?n=" + std::to_string(size)), 10000));
    ASSERT_TRUE(bytes.Succeeded()) << bytes.error;
    EXPECT_EQ(bytes.body.size(), size);
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of binary data.
    EXPECT_TRUE(bytes.body == test::TestHttpsServer::BytePattern(size));
}

TEST_F(CurlHttpClientTest, ChinesePathSegmentArrivesDecoded) {
    CurlHttpClient client(certificates->caFile.string());
    // Unencoded, the slash would split the segment, "?" would start a query, "#" a fragment and
    // "%" an escape, so each of them must be percent-encoded to arrive as part of the name.
    const std::string song = "星河夜航 / 林?#%.mp3";
    HttpResponse response = Fetch(
        client, HttpRequest::Get(server->Url("/songs/" + platform::PercentEncodePathSegment(song)), 5000));
    ASSERT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, "/songs/" + song);
}

TEST_F(CurlHttpClientTest, FailuresGiveErrorTexts) {
    CurlHttpClient client(certificates->caFile.string());

    // An HTTP error status counts as a failure too, but the status is kept. That separates a
    // server that answered with 404 from the refused connection below, which has status 0.
    HttpResponse missing = Fetch(client, HttpRequest::Get(server->Url("/missing"), 5000));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP 404 Not Found");
    EXPECT_EQ(missing.Kind(), platform::HttpFailure::ServerError);

    const std::string refusedUrl =
        "https://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/echo";
    HttpResponse refused = Fetch(client, HttpRequest::Get(refusedUrl, 5000));
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.error.find("Couldn't connect"), std::string::npos) << refused.error;
    EXPECT_EQ(refused.Kind(), platform::HttpFailure::NoConnection);
}

TEST_F(CurlHttpClientTest, TimeOutFires) {
    CurlHttpClient client(certificates->caFile.string());
    const auto started = std::chrono::steady_clock::now();
    HttpResponse response = Fetch(client, HttpRequest::Get(server->Url("/slow"), 300));
    // One request seen means the connection was made and the time-out struck while waiting for the
    // answer, not while connecting.
    EXPECT_EQ(server->SlowRequestsSeen(), 1);
    EXPECT_NE(response.error.find("Timeout"), std::string::npos) << response.error;
    EXPECT_EQ(response.Kind(), platform::HttpFailure::TimedOut);
    // The server never answers on its own: only the time-out can have ended the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST_F(CurlHttpClientTest, AnAnswerOverItsLimitFailsTheRequest) {
    CurlHttpClient client(certificates->caFile.string());
    const std::string url = server->Url("/bytes?n=" + std::to_string(64 * 1024));
    // The limit is inclusive: 65536 bytes pass under a limit of 65536 and fail under 65535. The
    // failed request hands over no partial body.
    HttpResponse fits = Fetch(client, HttpRequest::Get(url, 5000).WithBodyLimit(64 * 1024));
    EXPECT_TRUE(fits.Succeeded()) << fits.error;
    HttpResponse over = Fetch(client, HttpRequest::Get(url, 5000).WithBodyLimit(64 * 1024 - 1));
    EXPECT_EQ(over.error, platform::HttpTooLargeError(64 * 1024 - 1));
    EXPECT_TRUE(over.body.empty());
}

TEST_F(CurlHttpClientTest, AServerThatAcceptsAndNeverAnswersFailsAtTheConnectTimeOut) {
    // A listening socket that is never accepted from: the kernel completes the TCP handshake, the
    // TLS one never starts.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, so the kernel picks a free one at bind; getsockname reads it back for the
    // URL.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 8), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    CurlHttpClient client(certificates->caFile.string());
    HttpRequest request =
        HttpRequest::Get("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", 20000);
    // libcurl counts the TLS handshake as part of connecting, so this limit still applies after
    // TCP is up. The whole request is given 20 seconds, which makes it clear which of the two
    // limits fired.
    request.connectTimeoutMs = 300;
    const auto started = std::chrono::steady_clock::now();
    // The watchdog is longer than the 20-second request limit, so if the connect limit did not
    // work, the client's own late time-out would be seen rather than the watchdog's text.
    HttpResponse response = Fetch(client, request, 25s);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_NE(response.error.find("Timeout"), std::string::npos) << response.error;
    // Not the 20-second whole-request limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    ::close(listener);
}

TEST_F(CurlHttpClientTest, CertificateFromUnknownCaIsRefused) {
    // The server's certificate is the usual one; only the CA that the client is told to trust
    // differs.
    CurlHttpClient client(certificates->otherCaFile.string());
    HttpResponse response = Fetch(client, HttpRequest::Get(server->Url("/echo"), 5000));
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    // Status 0 alone would also fit a refused connection, so the text has to show that the
    // certificate was the cause.
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    EXPECT_EQ(response.Kind(), platform::HttpFailure::NoConnection);
}

TEST_F(CurlHttpClientTest, CertificateForAnotherHostIsRefused) {
    // Signed by the trusted CA, but for elsewhere.test, not 127.0.0.1.
    test::TestHttpsServer impostor(certificates->wrongHostCert, certificates->wrongHostKey);
    CurlHttpClient client(certificates->caFile.string());
    HttpResponse response = Fetch(client, HttpRequest::Get(impostor.Url("/echo"), 5000));
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

TEST_F(CurlHttpClientTest, CancelledRequestNeverCallsBack) {
    CurlHttpClient client(certificates->caFile.string());
    int cancelledCalls = 0;
    // Nothing polls between Send and Cancel, so the request is still pending when it is cancelled.
    const auto id =
        client.Send(HttpRequest::Get(server->Url("/echo"), 5000), [&](HttpResponse&&) { ++cancelledCalls; });
    EXPECT_EQ(client.PendingCount(), 1u);
    EXPECT_TRUE(client.Cancel(id));
    // The first Cancel already removed the id, so a repeated one reports false and changes
    // nothing.
    EXPECT_FALSE(client.Cancel(id));
    EXPECT_EQ(client.PendingCount(), 0u);
    // A later request on the same client still completes, and the cancelled one stays silent.
    EXPECT_TRUE(Fetch(client, HttpRequest::Get(server->Url("/echo"), 5000)).Succeeded());
    EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(CurlHttpClientTest, CallbackMaySendAndCancelOtherRequests) {
    CurlHttpClient client(certificates->caFile.string());
    std::vector<std::string> order;
    // Declared ahead of the first Send because its callback captures this by reference. The id is
    // filled in by the second Send, so the callback must run from a later Poll and not from within
    // Send.
    platform::HttpRequestId victim = 0;
    client.Send(HttpRequest::Get(server->Url("/echo"), 5000), [&](HttpResponse&& r) {
        order.push_back("first " + std::to_string(r.status));
        // Cancel and Send are both called while the client is delivering a response, so its list
        // of requests changes during delivery and must stand that.
        EXPECT_TRUE(client.Cancel(victim));
        client.Send(HttpRequest::Get(server->Url("/missing"), 5000),
                    [&](HttpResponse&& r2) { order.push_back("follow-up " + std::to_string(r2.status)); });
    });
    // The slow path does not answer on its own, so this request is still pending when the first
    // callback cancels it.
    victim = client.Send(HttpRequest::Get(server->Url("/slow"), 5000),
                         [&](HttpResponse&&) { order.push_back("victim"); });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Two entries are expected, from the first request and its follow-up; the deadline ends the
    // loop if one of them never comes.
    while (order.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        client.WaitForActivity(20);
    }
    // The exact list also shows that the victim's callback stayed silent, and the zero count after
    // it that the cancelled request left nothing pending.
    EXPECT_EQ(order, (std::vector<std::string>{"first 200", "follow-up 404"}));
    EXPECT_EQ(client.PendingCount(), 0u);
}

}  // namespace
