// The analytics facade over the desktop plug-in stand-ins: the log lines are what a developer (and
// the end-to-end tests) read.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/ADDefine.h"
#include "game/analytics/AnalyticsPlace.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/analytics/ThirdSDK.h"
#include "game/support/EngineFixture.h"
#include "game/util/DateTime.h"
#include "platform/Services.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/JsonLinesAttribution.h"
#include "platform/analytics/JsonLinesEventAnalytics.h"
#include "platform/analytics/PersonalData.h"
#include "platform/device/DeviceSupport.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

// The values come back in the expectations: "tk-app" in the session start, "ry-key" in the
// attribution init, and the unit names as the format added to ad event names.
constexpr const char* KEY_CONFIG = R"({"TKDATA_APPID":"tk-app","REYUN_APPKEY":"ry-key",
    "AD_UNIT_SPLASH":"unit-splash","AD_UNIT_REWARD":"unit-reward","AD_UNIT_INT_NORMAL":"unit-int"})";

// A constant device id makes the account in the register line predictable, so the test can compute
// the same hash.
struct FixedDevice : platform::IDeviceSupport {
    std::string GetDeviceId() override { return "device-1"; }
    std::string GetIDFA() override { return ""; }
    std::string GetMacAddress() override { return ""; }
};

class AnalyticsTest : public EngineFixture {
protected:
    AnalyticsTest()
        : log_(std::filesystem::path()),
          events_(log_, [this] { return Engine().GetTime().FrameCount64(); }),
          attribution_(log_) {
        ADDefine::SetKeyConfigProvider([] { return std::optional<std::string>(KEY_CONFIG); });
        // The provider is set first and the cache dropped after it, so that a configuration read
        // by an earlier test is not used again.
        ADDefine::ResetCache();
        services_.preferences = &preferences_;
        services_.eventAnalytics = &events_;
        services_.attribution = &attribution_;
        services_.device = &device_;
        // Installed last, when every pointer in services_ has been set.
        scope_ = std::make_unique<platform::ScopedServices>(services_);
    }
    ~AnalyticsTest() override {
        scope_.reset();
        ADDefine::SetKeyConfigProvider({});
        ADDefine::ResetCache();
    }

    std::vector<std::string> Lines() const { return {log_.RecentLines().begin(), log_.RecentLines().end()}; }
    // Without any line this gives an empty text, so a missing line shows up as a failed comparison
    // instead of a read past the end.
    std::string LastLine() const { return log_.RecentLines().empty() ? "" : log_.RecentLines().back(); }
    AnalyticsTool& Tool() { return AnalyticsTool::inst(); }

    platform::AnalyticsLog log_;
    platform::JsonLinesEventAnalytics events_;
    platform::JsonLinesAttribution attribution_;
    platform::MemoryPreferenceStore preferences_;
    FixedDevice device_;
    platform::Services services_;
    std::unique_ptr<platform::ScopedServices> scope_;
};

TEST_F(AnalyticsTest, InitStartsAttributionThenTheAnalyticsSession) {
    ThirdSDK::inst().Init();
    // Compares the complete log, so both attribution lines must come before the session lines, and
    // the switches for logging and exception reports before the session starts.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  R"({"service":"attribution","call":"print-log","on":true})",
                  R"({"service":"attribution","call":"init","appKey":"ry-key","channel":"Release"})",
                  R"({"service":"events","call":"log","on":true})",
                  R"({"service":"events","call":"exception-report","on":true})",
                  R"({"service":"events","call":"session-start","appId":"tk-app","channel":"guoneibao"})",
              }));
}

TEST_F(AnalyticsTest, KeyValueListsBecomeTextParametersAndOddListsAreDropped) {
    // Three items leave "useTime" without a value. The whole event is dropped, not only the odd
    // item.
    Tool().EventBuild("REMOTE_CONFIG_ERROR", {"message", "a", "useTime"});
    EXPECT_TRUE(Lines().empty());

    // Numbers turn into texts: 1 becomes "1" and 2.5f becomes "2.5". The label repeats the id, and
    // the frame is 0 because no frame has run yet.
    Tool().EventBuild("LOTTERY_3_GET_REWARD", {"a", 1, "b", 2.5f});
    EXPECT_EQ(
        LastLine(),
        R"({"service":"events","call":"track","id":"LOTTERY_3_GET_REWARD","label":"LOTTERY_3_GET_REWARD",)"
        R"("params":{"a":"1","b":"2.5"},"frame":0})");

    // An enum value is written by its name, true as "True" with a capital, and a null pointer as
    // an empty text.
    Tool().EventBuild("GameStart", {"source", AnalyticsPlace::AppResume, "ok", true, "none", nullptr});
    ASSERT_FALSE(events_.RecentTracks().empty());
    EXPECT_EQ(events_.RecentTracks().back().params,
              (platform::AnalyticsParams{{"source", "AppResume"}, {"ok", "True"}, {"none", ""}}));
}

TEST_F(AnalyticsTest, AParameterlessEventHasAnEmptyMap) {
    // Two frames run first, which is why the line below ends with "frame":2.
    Engine().RunFrame();
    Engine().RunFrame();
    Tool().EventBuild("猜歌总次数");
    EXPECT_EQ(
        LastLine(),
        R"({"service":"events","call":"track","id":"猜歌总次数","label":"猜歌总次数","params":{},"frame":2})");
}

TEST_F(AnalyticsTest, AdEventsNameTheirFormat) {
    struct Case {
        const char* event;
        const char* unit;
        const char* tracked;
    };
    // The format is found by looking up "adunit" in the key configuration and is added to the
    // name: "AD_Click" with "unit-splash" becomes "AD_ClickSPLASH". An unknown unit adds "NONE".
    // The "AD_" may stand anywhere in the name, as the last row shows.
    const Case cases[] = {
        {"AD_Click", "unit-splash", "AD_ClickSPLASH"},
        {"AD_Show", "unit-reward", "AD_ShowREWARD"},
        {"AD_Show", "someone-else", "AD_ShowNONE"},
        {"Button_Click", "unit-splash", "Button_Click"},  // no "AD_" in the name
        {"MY_AD_Request", "unit-int", "MY_AD_RequestINT_NORMAL"},
    };
    for (const Case& c : cases) {
        Tool().EventBuild(c.event, {"adunit", c.unit, "source", "WIN"});
        ASSERT_FALSE(events_.RecentTracks().empty());
        EXPECT_EQ(events_.RecentTracks().back().id, c.tracked);
        EXPECT_EQ(events_.RecentTracks().back().label, c.tracked);
    }
    Tool().EventBuild("AD_Require");  // no "adunit": the name stays
    EXPECT_EQ(events_.RecentTracks().back().id, "AD_Require");
}

TEST_F(AnalyticsTest, OnlyTheFifthRedPacketRegistersWithAttribution) {
    // The account contains the current time, so the clock is fixed to make it repeatable.
    Clock().SetUnixMillis(1597363200000);
    // The three names differ only at their end, so a loose comparison would register more than
    // once.
    for (const char* name : {"RedRecieveFirst", "RedRecieveFive", "RedRecieveFifty"})
        Tool().EventBuild(name);
    std::vector<std::string> registrations;
    for (const std::string& line : Lines()) {
        if (line.find(R"("service":"attribution")") != std::string::npos) registrations.push_back(line);
    }
    // The device id logs the account in, so the service gets a stable hash of it.
    const std::string deviceId =
        "device-1" + std::to_string(DateTime::UNIX_EPOCH_TICKS + 1597363200000LL * 10000);
    EXPECT_EQ(registrations,
              (std::vector<std::string>{R"({"service":"attribution","call":"register","account":")" +
                                        platform::HashedForLog(deviceId) + R"("})"}));
    // Registering does not replace tracking: all three events are still recorded, the fifth
    // packet's included.
    EXPECT_EQ(events_.RecentTracks().size(), 3u);
}

TEST_F(AnalyticsTest, PersonalDataIsMaskedInEveryLine) {
    Tool().EventBuild("RED_REDRAW", {"payNumber", "pay@example.com", "phoneNumber", "13800135678", "name",
                                     "张三", "uuid", "6f1c2a9e-device-uuid", "source", "WIN"});
    // The same uuid is hidden inside a JSON text here, so masking by parameter name alone would
    // let it through.
    Tool().EventBuild("RED_START_USER_TOKEN_ISNULL",
                      {"data", R"({"id":7,"token":"","user":{"uuid":"6f1c2a9e-device-uuid"}})"});
    // All lines are searched as one text, so a leak is found whichever service or event wrote it.
    std::string all;
    for (const std::string& line : Lines())
        all += line + "\n";
    for (const char* secret : {"pay@example.com", "13800135678", "张三", "6f1c2a9e-device-uuid"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
    // The uuid becomes a hash, so equal ids can still be matched across lines. The pay account and
    // the phone number keep their last four characters: "13800135678" becomes "***5678".
    const std::string hashed = platform::HashedForLog("6f1c2a9e-device-uuid");
    EXPECT_NE(all.find(R"("payNumber":"***.com")"), std::string::npos) << all;
    EXPECT_NE(all.find(R"("phoneNumber":"***5678")"), std::string::npos) << all;
    EXPECT_NE(all.find(R"("uuid":")" + hashed + R"(")"), std::string::npos) << all;
    EXPECT_NE(all.find(R"("source":"WIN")"), std::string::npos) << "other members stay as they are";
    // Quotes within a nested text are escaped in the log line, so the search includes the
    // backslashes.
    EXPECT_NE(all.find(R"(\"uuid\":\")" + hashed), std::string::npos) << "inside a JSON text too:\n" << all;
}

TEST_F(AnalyticsTest, ReturningFromTheBackgroundStartsANewSession) {
    ThirdSDK::inst().Init();
    Tool().EventBuild("GameStart", {"source", "x"});
    ThirdSDK::inst().OnPause();
    EXPECT_EQ(LastLine(), R"({"service":"events","call":"session-end"})");
    ThirdSDK::inst().OnResume();
    Tool().EventBuild("GameStart", {"source", "y"});
    ASSERT_EQ(events_.RecentTracks().size(), 2u);
    // Init opened session 1, the pause ended it and the resume opened session 2. Each event keeps
    // the number of the session it was tracked in.
    EXPECT_EQ(events_.RecentTracks()[0].session, 1);
    EXPECT_EQ(events_.RecentTracks()[1].session, 2);
}

TEST_F(AnalyticsTest, TheSharedDictionaryIsCopiedSoItIsFreeAgain) {
    // The dictionary is shared by all callers, so the event needs its own copy of the entries
    // before the next caller fills it.
    AnalyticsDictionary& shared = Tool().GetTempDic();
    shared.Set("Page", "RewardView");
    shared.Set("source", "Home");
    shared.Set("Page", "TaskView");  // a key set again keeps its place
    Tool().EventBuild("Button_Click", &shared);
    // The shared dictionary is empty again, while the tracked event still has both entries, with
    // "Page" first and holding its second value.
    EXPECT_TRUE(Tool().GetTempDic().Empty());
    EXPECT_EQ(events_.RecentTracks().back().params,
              (platform::AnalyticsParams{{"Page", "TaskView"}, {"source", "Home"}}));
    // The cast selects the overload that takes a dictionary pointer. A null one is accepted and
    // gives an event without parameters.
    Tool().EventBuild("Page_Show", static_cast<const AnalyticsDictionary*>(nullptr));
    EXPECT_TRUE(events_.RecentTracks().back().params.empty());
}

TEST_F(AnalyticsTest, WithoutPlugInsEventsGoNowhere) {
    platform::Services none;
    // Covers the fixture's services with an empty set until the end of the test, where this inner
    // scope ends before the outer one.
    platform::ScopedServices scope(none);
    ThirdSDK::inst().Init();
    // This event normally reaches both services, as a tracked event and as a registration, so it
    // exercises both absent plug-ins. The log is read directly from the fixture and would show any
    // line written.
    Tool().EventBuild("RedRecieveFive", {"a", 1});
    ThirdSDK::inst().OnPause();
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
