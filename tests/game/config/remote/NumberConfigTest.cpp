// The remote configuration: decoding the document, its sections' defaults, and the fetch.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/ads/ADDefine.h"
#include "game/config/remote/NumberConfig.h"
#include "game/config/remote/NumberHelper.h"
#include "game/server/BlockManager.h"
#include "game/server/support/ClientWorld.h"
#include "game/support/LogCapture.h"
#include "game/util/GameUtil.h"

namespace {

// Feeds configuration documents to NumberConfig either directly through Init or by way of
// NumberHelper's fetch, with ClientWorld answering the HTTP requests and recording analytics
// events.
class NumberConfigTest : public ClientWorld {
protected:
    // RecordException is static and the tests give it lambdas over their own locals. Clearing it
    // here also covers a test that a fatal assertion ends early.
    ~NumberConfigTest() override { NumberConfig::RecordException = {}; }

    static std::string ConfigUrl() {
        return "https://api.test/admin/main/Lyricanto/android/android_config.json";
    }
    void AnswerConfig(platform::HttpResponse response, int delayFrames = 0) {
        // The fetch appends a changing time stamp as the query, so the answer is registered with a
        // wildcard after the question mark.
        http_.AddAnswer(platform::HttpMethod::Get, ConfigUrl() + "?*", std::move(response), delayFrames);
    }
    // Runs one fetch to its end.
    void Fetch() {
        Engine().StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
        Frames(3);
    }
};

TEST_F(NumberConfigTest, OnlyTheSwitchGivenKeepsEveryOtherDefault) {
    NumberConfig::Init(R"({"blockAB":"off"})");
    const NumberConfig& config = NumberConfig::Instance();
    EXPECT_TRUE(config.isInited);
    EXPECT_EQ(config.blockAB, "off");
    // 2147483648 is 2 to the power of 31, which a float holds exactly, so plain equality is fine.
    EXPECT_EQ(config.APP_RESUME_TIME_AD, 2147483648.0f);
    EXPECT_EQ(config.intAdTimeDt, 120);
    EXPECT_EQ(config.levelLimitFinishLevelRed, 50);
    // Unlike the sections below, which inst() supplies with defaults, an absent keyConfig stays
    // absent.
    EXPECT_FALSE(config.keyConfig.has_value());
    EXPECT_EQ(MonkeyConfig::inst().ControlStep1Number, 6);
    EXPECT_EQ(MonkeyConfig::inst().RedPackMaxValue, 150.0);
    EXPECT_EQ(GameConfig::inst().taskTimeDt, 60000);
    EXPECT_EQ(BattleConfig::inst().HEART_DT_MAX, 660);
    EXPECT_TRUE(RateConfig::inst().isEnable);
}

TEST_F(NumberConfigTest, MissingSectionIsMadeOnceAndKept) {
    NumberConfig::Init(R"({"monkeyConfig":{"defaultRate":0.5,"ControlStep4Lv":120}})");
    // Decoding alone leaves a missing section null; the inst() call below creates it.
    EXPECT_EQ(NumberConfig::Instance().adConfig, nullptr);
    AdConfig& first = AdConfig::inst();
    EXPECT_EQ(first.ControlStep2Value, 30);
    EXPECT_EQ(first.cdt6Level, 80);
    // Writing through the reference and reading back through inst() shows that both reach the same
    // stored object, not a copy.
    first.cdt6Level = 81;
    EXPECT_EQ(&AdConfig::inst(), &first);
    EXPECT_EQ(AdConfig::inst().cdt6Level, 81);
    EXPECT_EQ(MonkeyConfig::inst().defaultRate, 0.5);
    EXPECT_EQ(MonkeyConfig::inst().ControlStep4Lv, 120);
    // ControlStep3Lv was not in the document, so a section given in part keeps its defaults for
    // the rest.
    EXPECT_EQ(MonkeyConfig::inst().ControlStep3Lv, 98);

    // A new document replaces the whole configuration, sections made with defaults included.
    NumberConfig::Init(R"({"intAdTimeDt":60})");
    // Read through inst() again, because first refers to a section of the configuration just
    // replaced.
    EXPECT_EQ(AdConfig::inst().cdt6Level, 80);
    EXPECT_EQ(MonkeyConfig::inst().defaultRate, 0.25);
}

TEST_F(NumberConfigTest, UndecodableDocumentsGiveDefaultsAndAReport) {
    std::vector<std::string> reports;
    NumberConfig::RecordException = [&reports](const std::string& failure) { reports.push_back(failure); };
    for (const char* text : {"{\"blockAB\":", "[1,2]", "\"text\""}) {
        NumberConfig::Init(R"({"blockAB":"x"})");
        NumberConfig::Init(text);
        EXPECT_FALSE(NumberConfig::Instance().isInited) << text;
        EXPECT_EQ(NumberConfig::Instance().blockAB, "") << text;
    }
    EXPECT_EQ(reports.size(), 3u);
    // Members of no meaning here are skipped.
    NumberConfig::Init(R"({"somethingNew":{"a":1},"intAdTimeDt":90})");
    EXPECT_TRUE(NumberConfig::Instance().isInited);
    EXPECT_EQ(NumberConfig::Instance().intAdTimeDt, 90);
    EXPECT_EQ(reports.size(), 3u);
}

// One member of the wrong type costs only that member: it keeps its default and is reported, and
// the rest of the document applies.
TEST_F(NumberConfigTest, AMemberOfTheWrongTypeKeepsItsDefaultAndTheRestApplies) {
    struct Case {
        const char* document;
        const char* reported;  // the member the report names
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {R"({"intAdTimeDt":"soon","levelLimitFinishLevelRed":70,"blockAB":""})", "intAdTimeDt",
         [] {
             EXPECT_EQ(NumberConfig::Instance().intAdTimeDt, 120);
             EXPECT_EQ(NumberConfig::Instance().levelLimitFinishLevelRed, 70);
             EXPECT_EQ(NumberConfig::Instance().blockAB, "");
         }},
        {R"({"adConfig":[],"intAdTimeDt":60})", "adConfig",
         [] {
             EXPECT_EQ(AdConfig::inst().cdt6Level, 80);
             EXPECT_EQ(NumberConfig::Instance().intAdTimeDt, 60);
         }},
        {R"({"monkeyConfig":{"ActiveNotice":1,"ControlStep4Lv":120}})", "ActiveNotice",
         [] { EXPECT_EQ(MonkeyConfig::inst().ControlStep4Lv, 120); }},
        {R"({"keyConfig":7,"intAdTimeDt":61})", "keyConfig",
         [] {
             EXPECT_FALSE(NumberConfig::Instance().keyConfig.has_value());
             EXPECT_EQ(NumberConfig::Instance().intAdTimeDt, 61);
         }},
        // A switch that is there but not a text fails closed: the reward features go off.
        {R"({"blockAB":1,"intAdTimeDt":62})", "blockAB",
         [] {
             EXPECT_FALSE(NumberConfig::Instance().blockAB.empty());
             EXPECT_EQ(NumberConfig::Instance().intAdTimeDt, 62);
         }},
        {R"({"blockAB":false})", "blockAB", [] { EXPECT_FALSE(NumberConfig::Instance().blockAB.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        std::vector<std::string> reports;
        NumberConfig::RecordException = [&reports](const std::string& failure) {
            reports.push_back(failure);
        };
        LogCapture log;
        NumberConfig::Init(c.document);
        EXPECT_TRUE(NumberConfig::Instance().isInited);
        c.check();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(c.reported), std::string::npos) << reports[0];
        EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    }
}

TEST_F(NumberConfigTest, AWrongTypedSwitchInAFetchedDocumentKeepsTheRewardClientOff) {
    AnswerConfig({200, R"({"blockAB":1})", ""});
    Fetch();
    EXPECT_FALSE(BlockManager::inst().isWorking());
}

TEST_F(NumberConfigTest, KeyConfigIsStoredForTheNextStart) {
    NumberConfig::Init(R"({"keyConfig":{"TKDATA_APPID":"tk-remote","AD_UNIT_REWARD":"unit-r"}})");
    ASSERT_TRUE(NumberConfig::Instance().keyConfig.has_value());
    EXPECT_EQ(NumberConfig::Instance().keyConfig->TKDATA_APPID, "tk-remote");
    // Init itself writes the keys to the preferences under SAVE_KEY as JSON, so they can be read
    // back without another call.
    const auto saved = ADDefine::FromJson(preferences_.GetString(ADDefine::SAVE_KEY));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->TKDATA_APPID, "tk-remote");
    EXPECT_EQ(saved->AD_UNIT_REWARD, "unit-r");
}

TEST_F(NumberConfigTest, FetchGetsTheDocumentAndStartsTheClient) {
    // The URL ends with the UTC milliseconds at sending, so the expected value is taken before
    // Fetch runs any frames.
    const std::int64_t sentAt = GameUtil::Time::GetMillisecondsByUtcNow();
    AnswerConfig({200, R"({"blockAB":"","intAdTimeDt":45})", ""});
    Fetch();
    // At least one and not exactly one: the login that follows the configuration adds requests of
    // its own.
    ASSERT_GE(http_.Requests().size(), 1u);
    const platform::HttpRequest& get = http_.Requests()[0].request;
    EXPECT_EQ(get.method, platform::HttpMethod::Get);
    EXPECT_EQ(get.url, ConfigUrl() + "?" + std::to_string(sentAt));
    EXPECT_EQ(get.timeoutMs, 10000);
    EXPECT_TRUE(NumberConfig::Instance().isInited);
    EXPECT_EQ(NumberConfig::Instance().intAdTimeDt, 45);
    EXPECT_TRUE(BlockManager::inst().isInited);
    EXPECT_TRUE(BlockManager::inst().isWorking());
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 1u);  // the login started
    EXPECT_EQ(analytics_.Named("REMOTE_CONFIG_SEND").size(), 1u);
    ASSERT_EQ(analytics_.Named("REMOTE_CONFIG_SUCCEED").size(), 1u);
    EXPECT_NE(analytics_.Named("REMOTE_CONFIG_SUCCEED")[0].Param("useTime"), "<absent>");
    // The flag has to be down once the fetch ends, ready for a later one.
    EXPECT_FALSE(NumberHelper::GetSingleton().isRequesting);
}

TEST_F(NumberConfigTest, EncryptedDocumentIsDecrypted) {
    // The line break after the encrypted text must not spoil the decryption.
    AnswerConfig({200, Encrypted(R"({"blockAB":"closed","battleConfig":{"HEART_DT_MIN":60}})") + "\n", ""});
    Fetch();
    EXPECT_TRUE(NumberConfig::Instance().isInited);
    EXPECT_EQ(NumberConfig::Instance().blockAB, "closed");
    EXPECT_EQ(BattleConfig::inst().HEART_DT_MIN, 60);
    EXPECT_TRUE(BlockManager::inst().isInited);
    // BlockManager is initialized in either case; "closed" makes it report not working, whereas an
    // empty blockAB leaves it working.
    EXPECT_FALSE(BlockManager::inst().isWorking());
    EXPECT_TRUE(RequestsTo(OPERATION::START_USER_ACCOUNT).empty());  // switched off: dropped
}

TEST_F(NumberConfigTest, EmptyBodyGivesDefaultsWithTheFeaturesOn) {
    // Starting from "closed" shows that an empty body with status 200 really replaces the
    // configuration. A failed request, tested further down, keeps it.
    NumberConfig::Init(R"({"blockAB":"closed"})");
    AnswerConfig({200, "", ""});
    Fetch();
    EXPECT_FALSE(NumberConfig::Instance().isInited);
    EXPECT_EQ(NumberConfig::Instance().blockAB, "");
    EXPECT_TRUE(BlockManager::inst().isWorking());
}

TEST_F(NumberConfigTest, UndecodableBodyGivesDefaultsAndIsReported) {
    LogCapture log;
    int reports = 0;
    NumberConfig::RecordException = [&reports](const std::string&) { ++reports; };
    NumberConfig::Init(R"({"blockAB":"closed"})");
    // Status 200 with a body that is neither JSON nor an encrypted document, such as an HTML page.
    AnswerConfig({200, "<html>oops</html>", ""});
    Fetch();
    EXPECT_FALSE(NumberConfig::Instance().isInited);
    EXPECT_EQ(NumberConfig::Instance().blockAB, "");
    EXPECT_EQ(reports, 1);
    EXPECT_GE(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_TRUE(BlockManager::inst().isWorking());
    // The success event is about the HTTP answer, so it is sent even though the body could not be
    // decoded.
    EXPECT_EQ(analytics_.Named("REMOTE_CONFIG_SUCCEED").size(), 1u);
}

TEST_F(NumberConfigTest, FailedFetchKeepsTheConfigurationAndStillStartsTheClient) {
    NumberConfig::Init(R"({"blockAB":"","intAdTimeDt":33})");
    // Status 0 with an error text stands for a request that got no HTTP answer at all.
    AnswerConfig({0, "", "Could not resolve host"});
    Fetch();
    // 33 came from the earlier Init and is not the default of 120, so the configuration in place
    // survived.
    EXPECT_EQ(NumberConfig::Instance().intAdTimeDt, 33);
    const auto error = analytics_.Named("REMOTE_CONFIG_ERROR");
    ASSERT_EQ(error.size(), 1u);
    EXPECT_EQ(error[0].Param("message"), "Could not resolve host");
    EXPECT_NE(error[0].Param("useTime"), "<absent>");
    EXPECT_TRUE(BlockManager::inst().isInited);
    // The login goes out all the same, so the client does not depend on the configuration server
    // being reachable.
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 1u);
}

TEST_F(NumberConfigTest, ADocumentPastItsSizeLimitIsAFailedFetch) {
    NumberConfig::Init(R"({"blockAB":"","intAdTimeDt":33})");
    // A valid document, only far too big (blanks are JSON too), yet under the general limit.
    AnswerConfig(
        {200, R"({"intAdTimeDt":45})" + std::string(platform::HttpBodyLimit::CONFIGURATION, ' '), ""});
    Fetch();
    EXPECT_EQ(NumberConfig::Instance().intAdTimeDt, 33);
    const auto error = analytics_.Named("REMOTE_CONFIG_ERROR");
    ASSERT_EQ(error.size(), 1u);
    EXPECT_EQ(error[0].Param("message"), platform::HttpTooLargeError(platform::HttpBodyLimit::CONFIGURATION));
}

TEST_F(NumberConfigTest, TwoFetchesInOneFrameSendOneRequest) {
    // The answer is held back for two frames, so the first fetch is still waiting when the second
    // one starts.
    AnswerConfig({200, "{}", ""}, 2);
    Engine().StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
    Engine().StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
    Frames(5);
    // Logins are counted separately and added, which leaves exactly one configuration request for
    // the two fetches.
    EXPECT_EQ(http_.Requests().size(), 1u + RequestsTo(OPERATION::START_USER_ACCOUNT).size());
    EXPECT_EQ(analytics_.Named("REMOTE_CONFIG_SEND").size(), 1u);
    // A fetch after the first ended goes out again.
    AnswerConfig({200, "{}", ""});
    Fetch();
    EXPECT_EQ(analytics_.Named("REMOTE_CONFIG_SEND").size(), 2u);
}

TEST(NumberHelper, DownloadUrlJoinsWithoutDoubledSlashes) {
    // A slash at the end of the base or at the start of the file name is optional; the three calls
    // give the same address.
    EXPECT_EQ(NumberHelper::GetDownloadURL("f.json", "https://h/a/", false), "https://h/a/android/f.json");
    EXPECT_EQ(NumberHelper::GetDownloadURL("f.json", "https://h/a", false), "https://h/a/android/f.json");
    EXPECT_EQ(NumberHelper::GetDownloadURL("/f.json", "https://h/a/", false), "https://h/a/android/f.json");
}

TEST_F(NumberConfigTest, DownloadUrlWithPackageAndVersion) {
    // Package id and version become two folders between the platform and the file. The fixture is
    // needed here because the id comes from its settings.
    EXPECT_EQ(NumberHelper::GetDownloadURL("f.json", "https://h/", true),
              "https://h/android/" + settings_.packageId + "/v2.0.10/f.json");
}

TEST(NumberHelper, JsonTest) {
    EXPECT_TRUE(NumberHelper::IsJson(" {\"a\":1}\n"));
    EXPECT_TRUE(NumberHelper::IsJson("[]"));
    EXPECT_FALSE(NumberHelper::IsJson("{"));
    EXPECT_FALSE(NumberHelper::IsJson("{\"a\":}"));
    // A lone string is valid JSON, yet it is refused: only an object or an array counts as a
    // document here.
    EXPECT_FALSE(NumberHelper::IsJson("\"text\""));
    // Anything but white space after the closing bracket makes the text invalid.
    EXPECT_FALSE(NumberHelper::IsJson("{} x"));
}

}  // namespace
