// The bridge: message decoding and dispatch to the listener of each format, the listener slots,
// the native-key dispatch, the rectangle JSON and the substitute wrapper for builds without the
// plug-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/AdManagerReward.h"
#include "game/ads/AdTestSupport.h"
#include "game/ads/DefaultWrapper.h"
#include "game/support/LogCapture.h"

namespace ads_test {
namespace {

// Records every listener call as "Operation(arg,arg)".
class RecordingListener : public MopubWrapper::NativeAdListener,
                          public MopubWrapper::RewardAdListener,
                          public MopubWrapper::InterstitialListener,
                          public MopubWrapper::BannerListener,
                          public MopubWrapper::SplashListener {
public:
    // The tag goes in front of each recorded call, so that two listeners in one test can be told
    // apart, as in "second.OnRewardAdClick(unit-reward)".
    explicit RecordingListener(std::string tag = "") : _tag(std::move(tag)) {}
    std::vector<std::string> calls;

    void OnNativeLoad(const std::string& u) override { Add("OnNativeLoad", u); }
    void OnNativeFail(const std::string& u, const std::string& e) override { Add("OnNativeFail", u, e); }
    void OnNativeImpression(const std::string& u, const std::string& i) override {
        Add("OnNativeImpression", u, i);
    }
    void OnNativeClick(const std::string& u) override { Add("OnNativeClick", u); }
    void OnNativeClose(const std::string& u) override { Add("OnNativeClose", u); }
    void OnRewardAdLoad(const std::string& u) override { Add("OnRewardAdLoad", u); }
    void OnRewardAdFail(const std::string& u, const std::string& e) override { Add("OnRewardAdFail", u, e); }
    void OnRewardAdImpression(const std::string& u, const std::string& i) override {
        Add("OnRewardAdImpression", u, i);
    }
    void OnRewardAdClick(const std::string& u) override { Add("OnRewardAdClick", u); }
    // The flag is written out as a word, so an expected call can state it as text, for example
    // "OnRewardAdClose(u1,true)".
    void OnRewardAdClose(const std::string& u, bool r) override {
        Add("OnRewardAdClose", u, r ? "true" : "false");
    }
    void OnInterstitialLoad(const std::string& u) override { Add("OnInterstitialLoad", u); }
    void OnInterstitialFail(const std::string& u, const std::string& e) override {
        Add("OnInterstitialFail", u, e);
    }
    void OnInterstitialImpression(const std::string& u, const std::string& i) override {
        Add("OnInterstitialImpression", u, i);
    }
    void OnInterstitialClick(const std::string& u) override { Add("OnInterstitialClick", u); }
    void OnInterstitialClose(const std::string& u) override { Add("OnInterstitialClose", u); }
    void OnBannerLoad(const std::string& u) override { Add("OnBannerLoad", u); }
    void OnBannerFail(const std::string& u, const std::string& e) override { Add("OnBannerFail", u, e); }
    void OnBannerImpression(const std::string& u, const std::string& i) override {
        Add("OnBannerImpression", u, i);
    }
    void OnBannerClick(const std::string& u) override { Add("OnBannerClick", u); }
    void OnBannerClose(const std::string& u) override { Add("OnBannerClose", u); }
    void OnSplashLoad(const std::string& u) override { Add("OnSplashLoad", u); }
    void OnSplashFail(const std::string& u, const std::string& e) override { Add("OnSplashFail", u, e); }
    void OnSplashImpression(const std::string& u, const std::string& i) override {
        Add("OnSplashImpression", u, i);
    }
    void OnSplashClick(const std::string& u) override { Add("OnSplashClick", u); }
    void OnSplashClose(const std::string& u) override { Add("OnSplashClose", u); }

private:
    // The default for b is a control character that stands for "no second argument". An empty text
    // can therefore still be recorded as an argument: an error of "" gives "OnNativeFail(u1,)",
    // while a call with one argument gives "OnNativeLoad(u1)".
    void Add(const char* op, const std::string& a, const std::string& b = "\x01") {
        calls.push_back(_tag + op + "(" + a + (b == "\x01" ? "" : "," + b) + ")");
    }
    std::string _tag;
};

// Registers one recording listener in all five slots of the bridge before each test.
// ScriptedPlugin::Send then plays the platform's part, and listener.calls shows what came through.
// The bridge works with the address of the member, so messages belong inside the fixture's
// lifetime.
class MopubWrapperTest : public AdsFixture {
protected:
    MopubWrapperTest() {
        MopubWrapper& bridge = Bridge();
        // Only the native slot takes a unit key. The key does not filter incoming messages: the
        // native messages for "u1" in the first test still reach this listener.
        bridge.SetNativeListener("unit-card", &listener);
        bridge.SetRewardAdListener(&listener);
        bridge.SetInterstitialListener(&listener);
        bridge.SetBannerListener(&listener);
        bridge.SetSplashListener(&listener);
    }
    // Fetches the singleton anew on each call, so the fixture keeps no pointer of its own to it.
    MopubWrapper& Bridge() { return *MopubWrapper::GetSingleton(); }

    RecordingListener listener;
};

struct EntryCase {
    const char* entry;
    const char* message;
    const char* call;
};

TEST_F(MopubWrapperTest, EveryEntryPointReachesItsFormatsListener) {
    // One message carries every field, so the recorded call shows which of them an entry point
    // passes on: a load gives only the unit, a failure adds the error, an impression adds the ad
    // info and a reward close adds the flag.
    const std::string full = R"({"unitId":"u1","errorMsg":"e1","adInfoStr":"i1","isRewarded":"true"})";
    const EntryCase cases[] = {
        {"onNativeLoad", "", "OnNativeLoad(u1)"},
        {"onNativeFail", "", "OnNativeFail(u1,e1)"},
        {"onNativeImpression", "", "OnNativeImpression(u1,i1)"},
        {"onNativeClick", "", "OnNativeClick(u1)"},
        {"onNativeClose", "", "OnNativeClose(u1)"},
        {"OnRewardAdLoad", "", "OnRewardAdLoad(u1)"},
        {"OnRewardAdFail", "", "OnRewardAdFail(u1,e1)"},
        {"OnRewardAdImpression", "", "OnRewardAdImpression(u1,i1)"},
        {"OnRewardAdClick", "", "OnRewardAdClick(u1)"},
        {"OnRewardAdClose", "", "OnRewardAdClose(u1,true)"},
        {"OnInterstitialLoad", "", "OnInterstitialLoad(u1)"},
        {"OnInterstitialFail", "", "OnInterstitialFail(u1,e1)"},
        {"OnInterstitialImpression", "", "OnInterstitialImpression(u1,i1)"},
        {"OnInterstitialClick", "", "OnInterstitialClick(u1)"},
        {"OnInterstitialClose", "", "OnInterstitialClose(u1)"},
        {"OnBannerLoad", "", "OnBannerLoad(u1)"},
        {"OnBannerFail", "", "OnBannerFail(u1,e1)"},
        {"OnBannerImpression", "", "OnBannerImpression(u1,i1)"},
        {"OnBannerClick", "", "OnBannerClick(u1)"},
        {"OnBannerClose", "", "OnBannerClose(u1)"},
        {"OnSplashLoad", "", "OnSplashLoad(u1)"},
        {"OnSplashFail", "", "OnSplashFail(u1,e1)"},
        {"OnSplashImpression", "", "OnSplashImpression(u1,i1)"},
        {"OnSplashClick", "", "OnSplashClick(u1)"},
        {"OnSplashClose", "", "OnSplashClose(u1)"},
    };
    for (const EntryCase& c : cases) {
        // Cleared for each row, so that the comparison demands exactly one call. A message
        // delivered twice, or to a second format as well, would fail.
        listener.calls.clear();
        ScriptedPlugin::Send(c.entry, full);
        EXPECT_EQ(listener.calls, std::vector<std::string>{c.call}) << c.entry;
    }
    // The case of the first letter matters: native entry points start with "on", the others "On".
    EXPECT_FALSE(Bridge().ReceiveMessage("OnNativeLoad", full));
    // A false result means that the name is no known entry point. The same message is accepted
    // under the right spelling in the table above.
    EXPECT_FALSE(Bridge().ReceiveMessage("onRewardAdLoad", full));
}

TEST_F(MopubWrapperTest, RewardedFlagIsATextReadInAnyCase) {
    // Each row pairs a message with the call it must produce. The text "True" gives
    // OnRewardAdClose(u,true), while the bare JSON value true gives OnRewardAdClose(u,false),
    // because only a text counts.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"unitId":"u","isRewarded":"false"})", "OnRewardAdClose(u,false)"},
        {R"({"unitId":"u","isRewarded":"True"})", "OnRewardAdClose(u,true)"},
        {R"({"unitId":"u","isRewarded":"TRUE"})", "OnRewardAdClose(u,true)"},
        {R"({"unitId":"u","isRewarded":"FALSE"})", "OnRewardAdClose(u,false)"},
        // Not a text, or not a boolean text: the close still arrives, without a reward.
        {R"({"unitId":"u","isRewarded":true})", "OnRewardAdClose(u,false)"},
        {R"({"unitId":"u","isRewarded":"yes"})", "OnRewardAdClose(u,false)"},
        {R"({"unitId":"u"})", "OnRewardAdClose(u,false)"},
    };
    for (const auto& [message, call] : cases) {
        listener.calls.clear();
        ScriptedPlugin::Send("OnRewardAdClose", message);
        // The message is added to the failure output, since the rows share this line and could not
        // be told apart otherwise.
        EXPECT_EQ(listener.calls, std::vector<std::string>{call}) << message;
    }
}

TEST_F(MopubWrapperTest, UndecodableMessagesAreDroppedAndLogged) {
    // Has to exist before the messages are sent, or their log lines would not be captured.
    LogCapture log;
    ScriptedPlugin::Send("OnRewardAdClose", "not json");
    // This one is valid JSON, but an array instead of an object, so it covers a wrong shape where
    // the line before covers a failed parse.
    ScriptedPlugin::Send("OnRewardAdClose", R"(["unitId"])");
    EXPECT_TRUE(listener.calls.empty());
    // One error line for each of the two messages, so neither is dropped silently nor reported
    // twice.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 2);
}

TEST_F(MopubWrapperTest, InitFinishIsOnlyLogged) {
    LogCapture log;
    ScriptedPlugin::Send("OnInitFinish", R"({"ok":"1"})");
    EXPECT_TRUE(listener.calls.empty());
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(log.lines.empty());
    // The message is logged as it came, without being decoded, right behind the fixed prefix.
    EXPECT_EQ(log.lines.back(), R"(Mopub Init Result:{"ok":"1"})");
}

TEST_F(MopubWrapperTest, FirstNativeListenerIsKeptOtherSlotsAreReplaced) {
    RecordingListener second("second.");
    // The constructor has already registered the fixture's listener for this key, so the second
    // registration has no effect. The reward slot on the next line takes the newer listener
    // instead.
    Bridge().SetNativeListener("unit-card", &second);
    Bridge().SetRewardAdListener(&second);
    ScriptedPlugin::Send("onNativeClick", ScriptedPlugin::Unit("unit-card"));
    ScriptedPlugin::Send("OnRewardAdClick", ScriptedPlugin::Unit("unit-reward"));
    // The native click went to the first listener and the reward click did not. The next check is
    // its mirror image, so together they show that no message went to both.
    EXPECT_EQ(listener.calls, std::vector<std::string>{"OnNativeClick(unit-card)"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"second.OnRewardAdClick(unit-reward)"});
}

// Uses AdsFixture directly, because MopubWrapperTest would fill the banner slot in its
// constructor. The result is still true: it says that the entry point is known, not that a
// listener took the message.
TEST_F(AdsFixture, MessageForAFormatWithoutListenerIsDropped) {
    // A fresh bridge: no unit has registered yet.
    EXPECT_TRUE(
        MopubWrapper::GetSingleton()->ReceiveMessage("OnBannerLoad", ScriptedPlugin::Unit("unit-banner")));
    EXPECT_TRUE(analytics_.events.empty());
}

TEST_F(MopubWrapperTest, NativeCommandsDispatchOnTheKey) {
    // Makes the scripted plug-in answer yes, so the true below shows that the question for the
    // card key was passed on.
    Plugin().nativeLoaded = true;
    EXPECT_TRUE(Bridge().IsNativeLoaded("unit-card"));
    Plugin().throwOnQuery = true;  // any platform question would now throw
    // The plug-in would throw if asked, so both false results come from the bridge's own look at
    // the key.
    EXPECT_FALSE(Bridge().IsNativeLoaded("unit-nbanner"));
    EXPECT_FALSE(Bridge().IsNativeLoaded("no-such-unit"));
    // An unknown key makes the load a no-op. The proof is the call list below, which has no entry
    // for it.
    Bridge().LoadNative("no-such-unit", 10, 10);
    // The fractions show the rounding on the way out: 10.5 becomes 10, 20.4 becomes 20 and 250.5
    // becomes 250.
    Bridge().ShowNative("unit-card", {10.5f, 20.4f}, {300.0f, 250.5f});
    Bridge().HideNative("unit-card");
    EXPECT_EQ(Plugin().calls,
              (std::vector<std::string>{
                  R"(ShowNativeCard(unit-card,{"posX":"10","posY":"20","sizeX":"300","sizeY":"250"}))",
                  "HideNativeCard(unit-card)"}));
}

TEST_F(MopubWrapperTest, InitJoinsAppKeyAndAppId) {
    Bridge().Init();
    // The plug-in receives a single text, with the key first and a bar between the two parts.
    EXPECT_EQ(Plugin().calls, std::vector<std::string>{"Init(app-key|app-id)"});
}

TEST(AdRectTest, PixelsAreRoundedHalfToEven) {
    // A half goes to the even neighbour: 10.5 gives 10, but 11.5 gives 12, and 12.5 gives 12
    // again. A value of -0.5 comes out as "0" without a minus sign. Values beyond the 32-bit range
    // stop at its ends, so 1e12 gives 2147483647 instead of overflowing.
    const std::pair<AdRect, const char*> cases[] = {
        {{10.5f, 20.4f, 300.0f, 250.5f}, R"({"posX":"10","posY":"20","sizeX":"300","sizeY":"250"})"},
        {{0.0f, 0.0f, 1080.0f, 240.0f}, R"({"posX":"0","posY":"0","sizeX":"1080","sizeY":"240"})"},
        {{11.5f, 12.5f, 0.49f, 0.51f}, R"({"posX":"12","posY":"12","sizeX":"0","sizeY":"1"})"},
        {{-0.5f, -1.5f, 1e12f, -1e12f},
         R"({"posX":"0","posY":"-2","sizeX":"2147483647","sizeY":"-2147483648"})"},
    };
    for (const auto& [rect, json] : cases)
        EXPECT_EQ(rect.ToJson(), json);
}

// ---- the substitute wrapper -----------------------------------------------------------------

TEST(DefaultWrapperTest, AnswersEveryCommandAtOnce) {
    std::vector<std::string> sent;
    // The wrapper sends its answers through the function it is given. This one records them on the
    // spot, so the test needs no engine and no frames. The list is declared first, so it outlives
    // the wrapper that refers to it.
    DefaultWrapper wrapper([&sent](std::string_view method, const std::string& message) {
        sent.push_back(std::string(method) + " " + message);
    });
    // This text comes back as "adInfoStr" in the interstitial and reward messages below.
    LocalCfgManager::GetSingleton().SetTestCfg("info");
    EXPECT_FALSE(wrapper.IsInterstitialLoaded("i"));
    EXPECT_FALSE(wrapper.IsRewardVideoLoaded("r"));
    // Banners and native cards count as loaded without any load, whereas interstitials and videos
    // need one first.
    EXPECT_TRUE(wrapper.IsBannerLoaded("b"));
    EXPECT_TRUE(wrapper.IsNativeCardLoaded("n"));
    wrapper.LoadInterstitial("i");
    EXPECT_TRUE(wrapper.IsInterstitialLoaded("i"));
    EXPECT_TRUE(wrapper.IsRewardVideoLoaded("r")) << "an interstitial load marks both loaded";
    wrapper.ShowInterstitial("i");
    // Showing uses up the load, so the next show needs a new one. The video behaves the same way
    // below.
    EXPECT_FALSE(wrapper.IsInterstitialLoaded("i"));
    wrapper.LoadRewardVideo("r");
    wrapper.ShowRewardVideo("r");
    EXPECT_FALSE(wrapper.IsRewardVideoLoaded("r"));
    wrapper.ShowSplashAD("s");
    wrapper.LoadBanner("b");
    wrapper.LoadNativeCard("n", 1, 1);
    wrapper.Init("k");
    // A shown interstitial reports an impression and then its close, while a video reports only
    // its close, with the reward flag as the text "true". The splash closes without ad info. The
    // banner load, the card load and Init add nothing to the list.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"(OnInterstitialLoad {"unitId":"i"})",
                        R"(OnInterstitialImpression {"unitId":"i","adInfoStr":"info"})",
                        R"(OnInterstitialClose {"unitId":"i","adInfoStr":"info"})",
                        R"(OnRewardAdLoad {"unitId":"r"})",
                        R"(OnRewardAdClose {"unitId":"r","isRewarded":"true","adInfoStr":"info"})",
                        R"(OnSplashClose {"unitId":"s"})",
                    }));
}

TEST_F(AdsFixture, SubstituteVideoClosesOnTheNextFrameAndRewardsAfterIt) {
    // Built without a function of its own, the wrapper answers through its default route, which is
    // what makes the answers arrive on later frames here.
    UsePlugin(std::make_unique<DefaultWrapper>());
    Tool().RequestReward("GameLaunch");
    Frames(2);  // the load's answer
    std::vector<std::string> handlers;
    bool shown = false;
    // Zero means that the callback has not run yet. Frames have already passed by then, so the
    // frame count stored there cannot be zero.
    int shownAtFrame = 0;
    // Shown from inside a frame, as a button press does.
    Engine().GetScheduler().RunNextFrame([&] {
        shownAtFrame = Engine().GetTime().FrameCount();
        shown = Tool().ShowVideo(
            "DoubleGold", [&] { handlers.push_back("reward"); }, [&] { handlers.push_back("closed"); }, {},
            {}, true);
    });
    // Advances one frame at a time and stops right after the frame that showed the video, so its
    // close is still pending for the checks below. The limit of 10 keeps a callback that never
    // runs from hanging the test.
    for (int i = 0; i < 10 && shownAtFrame == 0; ++i)
        Frames(1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(handlers.empty()) << "no answer inside the show";
    EXPECT_TRUE(Tool().IsShowing());
    Frames(1);  // the close message
    Frames(1);  // its handlers, a turn later as with a real plug-in
    EXPECT_EQ(handlers, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_FALSE(Tool().IsShowing());
}

}  // namespace
}  // namespace ads_test
