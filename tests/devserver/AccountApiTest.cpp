// Login, tokens and the envelope, through real HTTPS.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "devserver/StateSchema.h"
#include "devserver/support/RunningServer.h"

namespace {

using devtest::RunningServer;
using nlohmann::json;

// The folder is declared before the server, so it is created first and removed only after the
// server has been destroyed.
class AccountApiTest : public ::testing::Test {
protected:
    devtest::TempFolder state;
    RunningServer server{devtest::TestOptions(state.Path())};
};

// Two devices differ in uuid and advertisingId but share one macAddress, so equal addresses must
// not merge their accounts.
json Device(const std::string& uuid) {
    return {{"location", "CN"}, {"macAddress", "02:00:00:00:00:00"},
            {"uuid", uuid},     {"advertisingId", "ad-" + uuid},
            {"product", 1},     {"version", 100}};
}

TEST_F(AccountApiTest, OneAccountPerDeviceWithAFreshTokenEachLogin) {
    const auto first = server.Call("user/start", Device("device-a"));
    ASSERT_EQ(first.httpStatus, 200);
    ASSERT_TRUE(first.decoded) << first.body;
    EXPECT_EQ(first.code, 200);
    EXPECT_EQ(first.msg, "success");
    const json& account = first.data;
    EXPECT_TRUE(account["newUser"].get<bool>());
    EXPECT_EQ(account["total"], 0);
    EXPECT_EQ(account["status"], 0);
    EXPECT_EQ(account["redraw"], 10000);
    EXPECT_EQ(account["token"].get<std::string>().size(), 32u);
    for (const char* member : {"id", "videoMax", "wheelMax", "videoCount", "wheelCount", "bonusCount",
                               "bonusMax", "candy", "text"})
        EXPECT_TRUE(account.contains(member)) << member;

    // Logging in again from the same device must find the stored account: same id, newUser now
    // false, and a different token.
    const auto again = server.Call("user/start", Device("device-a"));
    EXPECT_EQ(again.data["id"], account["id"]);
    EXPECT_FALSE(again.data["newUser"].get<bool>());
    EXPECT_NE(again.data["token"], account["token"]);
    const auto other = server.Call("user/start", Device("device-b"));
    EXPECT_NE(other.data["id"], account["id"]);

    // Both tokens of device-a work (a second login may overtake the first one's answer).
    for (const auto& token : {account["token"], again.data["token"]}) {
        const auto answer = server.Call("user/checkinhistory", {{"type", 0}}, token.get<std::string>());
        EXPECT_EQ(answer.code, 200);
    }
}

TEST_F(AccountApiTest, EveryOtherOperationNeedsAKnownToken) {
    server.Login("device-a");
    // The three cases are no token, an empty one, and one with the right length of 32 characters
    // that was not issued by a login here.
    for (const std::optional<std::string>& token :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("0123456789abcdef0123456789abcdef")}) {
        const auto answer =
            server.Call("award/wheel", {{"type", 0}, {"version", 100}, {"lang", "zh"}}, token);
        ASSERT_TRUE(answer.decoded);
        EXPECT_EQ(answer.httpStatus, 200) << "refusals travel in the envelope";
        EXPECT_EQ(answer.code, 401);
        EXPECT_EQ(answer.msg, "登录已失效，请重新登录");
    }
}

TEST_F(AccountApiTest, OnlyTheOldestTokensExpire) {
    std::vector<std::string> tokens;
    // Four logins on one device leave the three newest tokens valid: tokens[0] gets 401, while
    // tokens[1] to tokens[3] still get 200.
    for (int i = 0; i < 4; ++i)
        tokens.push_back(server.Login("device-a"));
    EXPECT_EQ(server.Call("user/checkinhistory", {{"type", 0}}, tokens[0]).code, 401);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(server.Call("user/checkinhistory", {{"type", 0}}, tokens[static_cast<std::size_t>(i)]).code,
                  200);
}

TEST_F(AccountApiTest, TokensAreNotKeptInTheClear) {
    const std::string token = server.Login("device-a");
    sqlite3* db = nullptr;
    // Opened read-only beside the running server, so the check cannot change the state it
    // inspects.
    ASSERT_EQ(sqlite3_open_v2((state.Path() / devserver::StateSchema::FILE_NAME).c_str(), &db,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT token_hash FROM tokens", -1, &query, nullptr);
    int rows = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        ++rows;
        // The right-hand side is a std::string, so this compares the characters and not the
        // pointers.
        EXPECT_NE(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), token);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    // One login must give one row. If the query failed to prepare, the loop would not run at all,
    // and this count is what would make the test fail.
    EXPECT_EQ(rows, 1);
    // Nor in any file of the state folder.
    for (const auto& entry : std::filesystem::directory_iterator(state.Path())) {
        // Searching the raw bytes also covers files that the database engine keeps next to the
        // main one.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str().find(token), std::string::npos) << entry.path();
    }
}

TEST_F(AccountApiTest, MalformedRequestsAreRefusedInTheEnvelope) {
    struct Case {
        const char* what;
        std::string body;
        int code;
    };
    const auto& cipher = server.Cipher();
    // The cases go ever deeper into the request handling: the first two cannot be decrypted, the
    // next two decrypt to something other than a JSON object, and the last two are objects without
    // a usable uuid. Each must get 400 and a message.
    const Case cases[] = {
        {"not base64", "%%%", 400},
        {"wrong key", devserver::WireCipher::Make("other", "dev-cipher-iv-16")->Encrypt("{}"), 400},
        {"not JSON", cipher.Encrypt("uuid=1"), 400},
        {"an array", cipher.Encrypt("[1,2]"), 400},
        {"no uuid", cipher.Encrypt(R"({"location":"CN"})"), 400},
        {"uuid of the wrong type", cipher.Encrypt(R"({"uuid":12})"), 400},
    };
    for (const auto& c : cases) {
        auto client = server.Client();
        // The body is posted as it stands, because several cases need text that is not valid
        // cipher text. The answer is still encrypted with the server's own key, even for the
        // "wrong key" case, so Decode can read it.
        const auto answer =
            server.Decode(client->Post("//api/app/fc/user/start?1", c.body, "application/json"));
        ASSERT_TRUE(answer.decoded) << c.what;
        EXPECT_EQ(answer.code, c.code) << c.what;
        EXPECT_FALSE(answer.msg.empty()) << c.what;
    }
}

TEST_F(AccountApiTest, OnlyPostsToKnownOperationsAreServed) {
    auto client = server.Client();
    auto get = client->Get("//api/app/fc/user/start?1");
    ASSERT_TRUE(get);
    // Wrong methods and unknown paths are refused with the HTTP status itself, unlike a bad token
    // or body, which gets its code inside the envelope.
    EXPECT_EQ(get->status, 405);
    auto unknown =
        client->Post("//api/app/fc/user/nothing?1", server.Cipher().Encrypt("{}"), "application/json");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    // One leading slash works as well as the game's two.
    auto single = server.Decode(client->Post(
        "/api/app/fc/user/start", server.Cipher().Encrypt(Device("x").dump()), "application/json"));
    EXPECT_EQ(single.code, 200);
}

// Starts its own server, because the option has to be set before the server is constructed.
TEST(AccountApiQuotedTest, QuotedAnswersWrapTheSameCipherText) {
    devtest::TempFolder state;
    auto options = devtest::TestOptions(state.Path());
    options.quotedAnswers = true;
    RunningServer server(options);
    const auto answer = server.Call("user/start", Device("device-q"));
    // Guards the lines below: front and back need a non-empty body, and size() - 2 would wrap
    // around for a shorter one.
    ASSERT_GE(answer.body.size(), 2u);
    EXPECT_EQ(answer.body.front(), '"');
    EXPECT_EQ(answer.body.back(), '"');
    // Taking off one character at each end must leave plain cipher text; a body of 10 characters
    // gives the 8 between the quotes.
    EXPECT_TRUE(server.Cipher().Decrypt(answer.body.substr(1, answer.body.size() - 2)));
    EXPECT_EQ(answer.code, 200);
}

TEST(AccountApiKeyTest, KeyAndIvAreSettings) {
    devtest::TempFolder state;
    auto options = devtest::TestOptions(state.Path());
    // A key outside ASCII shows that the setting is not limited to plain letters; the iv has 16
    // characters, like the default one.
    options.key = "部署用的密钥";
    options.iv = "0123456789abcdef";
    RunningServer server(options);
    EXPECT_EQ(server.Call("user/start", Device("device-k")).code, 200);
    // A client with the game's default cipher cannot read or be read.
    auto client = server.Client();
    const auto defaults = devserver::WireCipher::Make("dev-cipher-key", "dev-cipher-iv-16");
    auto result =
        client->Post("//api/app/fc/user/start?1", defaults->Encrypt(Device("d").dump()), "application/json");
    ASSERT_TRUE(result);
    // The failure runs both ways: the client cannot decrypt the answer, and the server, whose
    // answer is decoded with its own cipher, reports 400 for the request.
    EXPECT_FALSE(defaults->Decrypt(result->body));
    EXPECT_EQ(server.Decode(result).code, 400);
}

}  // namespace
