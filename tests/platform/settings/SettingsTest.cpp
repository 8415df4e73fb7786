/*
 * Checks how settings are built from defaults, JSON text or a JSON file, how a bad value is
 * refused, and that key, IV and token stay out of the log. The fixture gives each test its own
 * state and config folders and points XDG_STATE_HOME at the first, so the default CA path falls
 * inside a temp folder. That CA file has to exist before settings that leave caFile out can load,
 * so tests relying on the default call MakeDevServerCa() first. Failures come back as a result
 * with a message, which the tests search for the quoted member name.
 */
#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include "platform/http/CurlHttpClient.h"
#include "platform/settings/DevServerPaths.h"
#include "platform/settings/Settings.h"
#include "platform/support/LogCapture.h"
#include "platform/support/ScopedEnv.h"
#include "platform/support/TempDir.h"
#include "platform/support/TestCertificates.h"

namespace {

using platform::NetworkReachableMode;
using platform::Settings;

// Every test runs with the dev server's state folder in a temp folder of its own.
class SettingsTest : public ::testing::Test {
protected:
    test::TempDir state;
    // Has to stay below `state`: members are initialised in the order they are declared, and this
    // one reads state.Path().
    test::ScopedEnv stateHome{"XDG_STATE_HOME", state.Path().c_str()};
    test::TempDir config;

    // One real CA for the whole suite (making one costs a few hundred milliseconds).
    static const test::TestCertificates& Certificates() {
        // Built on the first call, so a run that filters out the tests using it does not pay for
        // it.
        static const test::TestCertificates made;
        return made;
    }

    // Puts the suite's CA where the default caFile points. The folder is made first because
    // copy_file does not create parent folders.
    void MakeDevServerCa() {
        std::filesystem::create_directories(platform::DevServerPaths::StateFolder());
        std::filesystem::copy_file(Certificates().caFile, platform::DevServerPaths::CaFile(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

// The same call is made twice and only the CA file is added in between, so the missing file alone
// explains the first refusal.
TEST_F(SettingsTest, DefaultsPointAtTheDevServerAndNeedItsCa) {
    EXPECT_EQ(platform::DevServerPaths::CaFile(), state.Path() / "lyricanto-devserver" / "ca.pem");
    auto missing = Settings::LoadDefaults();
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorMessage().find("\"caFile\""), std::string::npos) << missing.ErrorMessage();

    MakeDevServerCa();
    auto loaded = Settings::LoadDefaults();
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    EXPECT_EQ(loaded->rewardServerOrigin, "https://127.0.0.1:8443");
    EXPECT_EQ(loaded->songStoreBaseUrl, "https://127.0.0.1:8443/songs/");
    // size() counts bytes. The refusal cases further down show 15 and 17 bytes being turned away.
    EXPECT_EQ(loaded->cipherIv.size(), 16u);
    EXPECT_FALSE(loaded->cipherKey.empty());
    EXPECT_EQ(loaded->caFile, platform::DevServerPaths::CaFile());
    EXPECT_EQ(loaded->networkReachable, NetworkReachableMode::Auto);
    EXPECT_EQ(loaded->ads, platform::AdsMode::Instant);
}

// Needs no MakeDevServerCa(): the file names its own caFile, so the default one is not looked for.
TEST_F(SettingsTest, AFileSetsEveryMember) {
    std::filesystem::copy_file(Certificates().caFile, config / "ca.pem");
    test::WriteFile(config / "settings.json", R"({
        "rewardServerOrigin": "https://rewards.example.com/",
        "songStoreBaseUrl": "https://cdn.example.com/music",
        "cipherKey": "密钥 of any size",
        "cipherIv": "一二三四五x",
        "caFile": "ca.pem",
        "appVersion": "2.0.10",
        "packageId": "com.example.quiz",
        "supportEmail": "help@example.com",
        "feedbackEmail": "ideas@example.com",
        "storePageUrl": "market://details?id={0}",
        "ads": "overlay",
        "networkReachable": false,
        "clipLoudnessLufs": -23,
        "clipCacheMegabytes": 0.5
    })");
    auto loaded = Settings::LoadFile(config / "settings.json");
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    const Settings& s = *loaded;
    EXPECT_EQ(s.rewardServerOrigin, "https://rewards.example.com") << "no trailing slash before the API path";
    // The two addresses are normalised in opposite directions: the origin loses its trailing
    // slash, while the song base gains one so that a name can be appended directly.
    EXPECT_EQ(s.songStoreBaseUrl, "https://cdn.example.com/music/");
    EXPECT_EQ(s.cipherKey, "密钥 of any size");
    // Five characters of three UTF-8 bytes and one of a single byte: 5 * 3 + 1 = 16 bytes,
    // although there are only 6 characters.
    EXPECT_EQ(s.cipherIv, "一二三四五x");
    EXPECT_EQ(s.caFile, config / "ca.pem") << "relative to the settings file";
    EXPECT_EQ(s.appVersion, "2.0.10");
    EXPECT_EQ(s.packageId, "com.example.quiz");
    EXPECT_EQ(s.supportEmail, "help@example.com");
    EXPECT_EQ(s.feedbackEmail, "ideas@example.com");
    EXPECT_EQ(s.StorePageUrlFor(s.packageId), "market://details?id=com.example.quiz");
    EXPECT_EQ(s.ads, platform::AdsMode::Overlay);
    // The JSON value false selects Unreachable. The cases below show that neither the number 1 nor
    // the string "yes" is taken for a boolean.
    EXPECT_EQ(s.networkReachable, NetworkReachableMode::Unreachable);
    EXPECT_EQ(s.clipLoudnessLufs, -23.0);
    // 0.5 * 1024 * 1024 = 524288, so a megabyte here is 2^20 bytes and fractions are allowed.
    EXPECT_EQ(s.ClipCacheBytes(), 524288u);
}

// Each text sets one bad member and leaves the others at their defaults. The CA is made first
// because a missing default CA would itself be refused, and the message could then name caFile
// instead of the member under test.
TEST_F(SettingsTest, AWrongValueNamesItsMember) {
    MakeDevServerCa();
    // Has the opening line of a PEM file but no certificate, so a check that the file merely
    // exists would let it through.
    test::WriteFile(config / "not-a-certificate.pem", "-----BEGIN CERTIFICATE-----\nnot base64\n");
    // Pairs of JSON text and the member its message must name. An origin has to be https with a
    // host and no path, user part or blank, and 70000 is past the highest port, 65535. Values are
    // not converted between types, and an unknown member such as cipherKy is refused rather than
    // skipped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rewardServerOrigin": "http://127.0.0.1:8443"})", "rewardServerOrigin"},
        {R"({"rewardServerOrigin": "https://"})", "rewardServerOrigin"},
        {R"({"rewardServerOrigin": "https://host/api"})", "rewardServerOrigin"},
        {R"({"rewardServerOrigin": "https://host:70000"})", "rewardServerOrigin"},
        {R"({"rewardServerOrigin": "https://user@host"})", "rewardServerOrigin"},
        {R"({"rewardServerOrigin": "https://ho st"})", "rewardServerOrigin"},
        {R"({"rewardServerOrigin": 8443})", "rewardServerOrigin"},
        {R"({"songStoreBaseUrl": "http://cdn/"})", "songStoreBaseUrl"},
        {R"({"songStoreBaseUrl": "https://cdn/?x=1"})", "songStoreBaseUrl"},
        {R"({"cipherKey": ""})", "cipherKey"},
        {R"({"cipherIv": "fifteen bytes!!"})", "cipherIv"},
        {R"({"cipherIv": "seventeen bytes!!"})", "cipherIv"},
        {"{\"cipherIv\": \"abcdefghijklmno\\u00e9\"}", "cipherIv"},  // 16 characters, 17 bytes
        {R"({"caFile": "no-such-ca.pem"})", "caFile"},
        {R"({"caFile": ""})", "caFile"},
        {R"({"caFile": "not-a-certificate.pem"})", "caFile"},  // checked at start, not at every request
        {R"({"appVersion": "1..2"})", "appVersion"},
        {R"({"appVersion": "v1.0"})", "appVersion"},
        {R"({"packageId": ""})", "packageId"},
        {R"({"packageId": "com.x;rm"})", "packageId"},
        {R"({"supportEmail": "nobody"})", "supportEmail"},
        {R"({"feedbackEmail": "a@b@c"})", "feedbackEmail"},
        {R"({"storePageUrl": "https://store.example/app"})", "storePageUrl"},
        {R"({"storePageUrl": "file:///{0}"})", "storePageUrl"},
        {R"({"ads": "sometimes"})", "ads"},
        {R"({"networkReachable": "yes"})", "networkReachable"},
        {R"({"networkReachable": 1})", "networkReachable"},
        {R"({"cipherKy": "typo"})", "cipherKy"},
        {R"({"clipLoudnessLufs": "-16"})", "clipLoudnessLufs"},
        {R"({"clipLoudnessLufs": 0})", "clipLoudnessLufs"},
        {R"({"clipLoudnessLufs": -70})", "clipLoudnessLufs"},
        {R"({"clipCacheMegabytes": -1})", "clipCacheMegabytes"},
        {R"({"clipCacheMegabytes": 1e300})", "clipCacheMegabytes"},
    };
    for (const auto& [json, member] : cases) {
        auto loaded = Settings::FromJsonText(json, config.Path());
        ASSERT_FALSE(loaded) << json;
        // The quotes are part of the search, so a longer member name that merely contains this one
        // does not match.
        EXPECT_NE(loaded.ErrorMessage().find("\"" + std::string(member) + "\""), std::string::npos)
            << json << " -> " << loaded.ErrorMessage();
    }
    // JSON text must be valid UTF-8, so this value is set on the field directly. 15 letters and
    // one byte make the right length of 16, which leaves the encoding as the reason for the
    // refusal. Validate() returns the message as text.
    Settings direct;
    direct.cipherIv = "abcdefghijklmno\xff";  // 16 bytes, not UTF-8
    EXPECT_NE(direct.Validate().find("\"cipherIv\""), std::string::npos);
    EXPECT_FALSE(Settings::FromJsonText("{not json", config.Path()));
    EXPECT_FALSE(Settings::FromJsonText("[]", config.Path()));
    EXPECT_TRUE(Settings::FromJsonText("{}", config.Path())) << "every member may be left out";
    // Zero is the lower edge of the range: -1 is refused above.
    EXPECT_TRUE(Settings::FromJsonText(R"({"clipCacheMegabytes": 0})", config.Path())) << "no cache at all";
    // The colons inside the brackets belong to the IPv6 host; only the one after the closing
    // bracket starts the port.
    EXPECT_TRUE(Settings::FromJsonText(
        R"({"rewardServerOrigin": "https://[::1]:8443", "networkReachable": "auto"})", config.Path()));
}

// Each {0} is replaced, not just the first. The id is percent-encoded, since a bare & in it would
// start another query parameter.
TEST_F(SettingsTest, StorePageAddressCarriesTheEncodedId) {
    Settings s;
    s.storePageUrl = "https://store.example/details?id={0}&ref={0}";
    EXPECT_EQ(s.StorePageUrlFor("com.corvex.lyricanto"),
              "https://store.example/details?id=com.corvex.lyricanto&ref=com.corvex.lyricanto");
    EXPECT_EQ(s.StorePageUrlFor("a&b c"), "https://store.example/details?id=a%26b%20c&ref=a%26b%20c");
}

TEST_F(SettingsTest, SecretsStayOutOfLogsAndMessages) {
    MakeDevServerCa();
    const std::string key = "KEY-SECRET-7f3a";
    const std::string badIv = "IV-SECRET-4d2e-x!";  // 17 bytes: rejected
    const std::string token = "TOKEN-SECRET-9b1c";
    // Capturing starts before the first load, so whatever the loads log is searched too.
    test::LogCapture log;

    auto rejected = Settings::FromJsonText(
        R"({"cipherKey": ")" + key + R"(", "cipherIv": ")" + badIv + R"("})", config.Path());
    ASSERT_FALSE(rejected);
    // Leaves cipherIv out, so the IV searched for at the end is the default one.
    auto accepted = Settings::FromJsonText(R"({"cipherKey": ")" + key + R"("})", config.Path());
    ASSERT_TRUE(accepted) << accepted.ErrorMessage();
    const std::string described = accepted->DescribeForLog();
    // Puts the description through the real logger, as a program start would.
    spdlog::info("settings: {}", described);

    // The client logs its requests; the token travels in a header and must not be among them.
    platform::CurlHttpClient client("");
    platform::HttpRequest request = platform::HttpRequest::Post("https://127.0.0.1:1/api", "{}", 1000);
    request.headers = {{"token", token}};
    bool done = false;
    client.Send(request, [&](platform::HttpResponse&&) { done = true; });
    // Drives the client until the callback has run. The 200 rounds are a ceiling: a callback that
    // does not come fails the check below instead of hanging the test.
    for (int i = 0; i < 200 && !done; ++i) {
        client.Poll();
        client.WaitForActivity(10);
    }
    EXPECT_TRUE(done);

    for (const std::string& text : {rejected.ErrorMessage(), described, log.Text()}) {
        EXPECT_EQ(text.find(key), std::string::npos) << text;
        EXPECT_EQ(text.find(badIv), std::string::npos) << text;
        // This IV passed the length check, so it is not empty; an empty string would be found in
        // any text.
        EXPECT_EQ(text.find(accepted->cipherIv), std::string::npos) << text;
        EXPECT_EQ(text.find(token), std::string::npos) << text;
    }
    // With an empty log the searches above would pass without proving anything.
    EXPECT_NE(log.Text().find("https://127.0.0.1:1/api"), std::string::npos) << "requests are logged at all";
}

}  // namespace
