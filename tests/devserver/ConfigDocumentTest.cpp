// The configuration document, plain and encrypted.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "devserver/support/RunningServer.h"

namespace {

using devtest::RunningServer;

// PATH is a plain C string, so appending a query needs a std::string on one side: two pointers
// cannot be added.
constexpr const char* PATH = "/admin/main/Lyricanto/android/android_config.json";

// Binary mode keeps the bytes exact for comparison with a response body. A file that cannot be
// opened gives an empty string, not an error.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ConfigDocumentTest, PlainByDefaultWithAnyQuery) {
    devtest::TempFolder state;
    RunningServer server(devtest::TestOptions(state.Path()));
    const std::string expected = FileText(server.Options().configFile);
    // The loop variable is a std::string although the list holds literals; that is what makes PATH
    // + query compile. The file is the same whatever the query says.
    for (const std::string query : {"", "?1712345678901", "?a=b&c"}) {
        auto answer = server.Get(PATH + query);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, expected);
    }
    const auto document = nlohmann::json::parse(expected);
    EXPECT_EQ(document["blockAB"], "") << "the dev server's document leaves the reward features on";
    EXPECT_TRUE(document.contains("battleConfig"));
    EXPECT_EQ(server.Get("/admin/main/Lyricanto/ios/android_config.json")->status, 404);
}

TEST(ConfigDocumentTest, EncryptedByFlagWithTheApiCipher) {
    devtest::TempFolder state;
    auto options = devtest::TestOptions(state.Path());
    options.encryptConfig = true;
    RunningServer server(options);
    auto answer = server.Get(std::string(PATH) + "?1");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // A first byte other than '{' rules out plain JSON, and the decryption below then has to give
    // back the file byte for byte.
    EXPECT_NE(answer->body.front(), '{');
    EXPECT_EQ(server.Cipher().Decrypt(answer->body), FileText(options.configFile));
}

TEST(ConfigDocumentTest, EditsApplyWithoutARestart) {
    devtest::TempFolder state;
    auto options = devtest::TestOptions(state.Path());
    // The document lives in the temporary folder, so the test can overwrite it without touching
    // the shared one.
    options.configFile = state.Path() / "config.json";
    std::ofstream(options.configFile) << R"({"blockAB":""})";
    RunningServer server(options);
    EXPECT_EQ(server.Get(PATH)->body, R"({"blockAB":""})");
    // The temporary stream closes at the end of the statement, so the new text is on disk before
    // the next request.
    std::ofstream(options.configFile) << R"({"blockAB":"off"})";
    EXPECT_EQ(server.Get(PATH)->body, R"({"blockAB":"off"})");
}

TEST(ConfigDocumentTest, AStartWithABrokenDocumentFailsNamingIt) {
    devtest::TempFolder state;
    auto options = devtest::TestOptions(state.Path());
    options.configFile = state.Path() / "broken.json";
    // The file exists and only its content is wrong, so the failure must come from parsing.
    std::ofstream(options.configFile) << "{ not json";
    auto server = devserver::DevServer::Create(options);
    ASSERT_FALSE(server);
    EXPECT_NE(server.ErrorMessage().find("broken.json"), std::string::npos);
}

}  // namespace
