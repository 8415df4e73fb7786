// The ad units: what each step reports to analytics, the timing and sources the reports carry,
// and the units' own rules (a banner shown after its hide, native-card clicks and closes, the
// splash ad that never closes when it fails).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/AdManagerBanner.h"
#include "game/ads/AdManagerCommon.h"
#include "game/ads/AdManagerNative.h"
#include "game/ads/AdManagerReward.h"
#include "game/ads/AdManagerSplash.h"
#include "game/ads/AdTestSupport.h"

namespace ads_test {
namespace {

// The tests work an ad unit from both ends: they call it through its singleton or Tool(), then
// play the plug-in's part with ScriptedPlugin::Send. What the unit did is read back from
// analytics_, posts and Plugin().calls.
class AdUnitsTest : public AdsFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so the flag is set again before each
    // body runs.
    AdUnitsTest() { Tool().isAdUnlock = true; }
};

TEST_F(AdUnitsTest, RequestAndResponseCarryLoadTimeSourceAndMessage) {
    AdManager::Reward::GetSingleton().Load("ClickOpen");
    // The request is reported inside Load, before the plug-in has answered, so there is no elapsed
    // time yet: loadTime is -0.001 rather than 0, and msg is empty.
    const auto requests = analytics_.Named("AD_RequestREWARD");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].params,
              (platform::AnalyticsParams{
                  {"adunit", "unit-reward"}, {"source", "ClickOpen"}, {"loadTime", "-0.001"}, {"msg", ""}}));

    // The clock moves by 2.5 between the load and the answer, and the response must report exactly
    // that difference. The message names only the unit, so the source ClickOpen has to be
    // remembered from the load.
    Clock().Advance(2.5);
    ScriptedPlugin::Send("OnRewardAdLoad", ScriptedPlugin::Unit("unit-reward"));
    const auto responses = analytics_.Named("AD_ResponseREWARD");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(
        responses[0].params,
        (platform::AnalyticsParams{
            {"adunit", "unit-reward"}, {"source", "ClickOpen"}, {"loadTime", "2.5"}, {"msg", "success"}}));

    // An empty source is reported as the text null in both events, and the plug-in's errorMsg
    // takes the place of success in msg. The checks use back() because the first load already left
    // one event under each name.
    AdManager::Reward::GetSingleton().Load("");
    ScriptedPlugin::Send("OnRewardAdFail", GameUtil::ConvertKeyValue2Json(
                                               {"unitId", "unit-reward", "errorMsg", "network error"}));
    EXPECT_EQ(analytics_.Named("AD_RequestREWARD").back().Param("source"), "null");
    EXPECT_EQ(analytics_.Named("AD_ResponseREWARD").back().Param("msg"), "network error");
    EXPECT_EQ(analytics_.Named("AD_ResponseREWARD").back().Param("source"), "null");
}

TEST_F(AdUnitsTest, ShowClickAndImpressionReportTheShowSource) {
    // Two sources are in play: the load gets Preload and the show BattleAdd. Events from the show
    // onwards must carry the second, even though the unit was loaded under the first.
    Plugin().rewardLoaded = true;
    AdManager::Reward::GetSingleton().Load("Preload");
    ASSERT_TRUE(Tool().ShowVideo("BattleAdd", {}, {}, {}, {}, true));
    ScriptedPlugin::Send("OnRewardAdImpression", ScriptedPlugin::Unit("unit-reward"));
    ScriptedPlugin::Send("OnRewardAdClick", ScriptedPlugin::Unit("unit-reward"));
    std::vector<std::string> ids;
    // The list takes in every event in order, so an extra or misplaced report fails the comparison
    // too. No response event appears, because the script never answers the load.
    for (const auto& e : analytics_.events)
        ids.push_back(e.id + ":" + e.Param("source"));
    EXPECT_EQ(ids, (std::vector<std::string>{"AD_RequestREWARD:Preload", "AD_RequireREWARD:BattleAdd",
                                             "AD_ShowREWARD:BattleAdd", "AD_ClickREWARD:BattleAdd"}));
    // The impression was sent without adInfoStr. The event must then lack the member altogether,
    // which Param shows as <absent>, rather than carry an empty text.
    EXPECT_EQ(analytics_.Named("AD_ShowREWARD")[0].Param("adInfoStr"), "<absent>") << "no ad info, no member";
    EXPECT_EQ(analytics_.Named("AD_RequireREWARD")[0].Param("loadTime"), "<absent>");
}

TEST_F(AdUnitsTest, VideoStateAndWatchAnnouncementsWaitForTheNextFrame) {
    int stateChanges = 0;
    // The change is announced without a payload, so a listener learns only that something changed
    // and has to ask for the new state itself.
    Message::AddListener(MsgType::ADS_STATE_CHANGE, MessageListener([&](const std::any& payload) {
                             EXPECT_FALSE(payload.has_value());
                             ++stateChanges;
                         }));
    AdManager::Reward::GetSingleton().Load("GameLaunch");
    EXPECT_EQ(stateChanges, 0);
    // The announcement is deferred: the count is still 0 straight after the load and reaches 1
    // once frames have run.
    Frames(4);
    EXPECT_EQ(stateChanges, 1) << "a load reports the video's availability";
    Plugin().rewardLoaded = true;
    ASSERT_TRUE(Tool().ShowVideo("Spin", {}, {}, {}, {}, true));
    ScriptedPlugin::Send("OnRewardAdImpression", ScriptedPlugin::Unit("unit-reward"));
    // The pause is posted without waiting for a frame, so the game stops at once. Only the watch
    // announcement is deferred, which fixes the order pause first, then ADS_WATCH_CHANGE.
    EXPECT_EQ(posts, std::vector<std::string>{"GAME_PLAY_STATE:GAME_PAUSE"});
    Frames(4);
    EXPECT_EQ(posts, (std::vector<std::string>{"GAME_PLAY_STATE:GAME_PAUSE", "ADS_WATCH_CHANGE:true"}));
    EXPECT_EQ(stateChanges, 2) << "and so does a show";
}

TEST_F(AdUnitsTest, BannerImpressionAfterItsHideHidesItAgainUnreported) {
    UGUINativeAdUI* holder = UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner);
    ASSERT_NE(holder, nullptr);
    AdManager::Banner& banner = AdManager::Banner::GetSingleton();
    banner.Load("QuizView");
    banner.Show(*holder, "QuizView", {}, {});
    // The hide overtakes the impression. When the late impression arrives, the unit has to hide
    // the banner a second time, which makes two HideBanner calls, and must not count it as shown.
    banner.HideBanner("QuizView");
    ScriptedPlugin::Send("OnBannerImpression", ScriptedPlugin::Unit("unit-banner"));
    EXPECT_EQ(Plugin().Count("HideBanner(unit-banner)"), 2);
    EXPECT_TRUE(analytics_.Named("AD_ShowBANNER").empty());

    // A new show cancels the earlier hide: the same impression message is now reported once, and
    // the hide count stays at 2.
    banner.Show(*holder, "QuizView", {}, {});
    ScriptedPlugin::Send("OnBannerImpression", ScriptedPlugin::Unit("unit-banner"));
    EXPECT_EQ(analytics_.Named("AD_ShowBANNER").size(), 1u);
    EXPECT_EQ(Plugin().Count("HideBanner(unit-banner)"), 2);
}

TEST_F(AdUnitsTest, NativeCardClickAnnouncesAndCloseForgetsTheHolder) {
    UGUINativeAdUI* card = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
    ASSERT_NE(card, nullptr);
    AdManager::Native& native = AdManager::Native::GetSingleton();
    std::vector<std::string> finished;
    // The finish callback gets the unit id and the outcome, recorded here as one text such as
    // unit-card:ok.
    native.Load(*card, "unit-card", "Result", [&finished](const std::string& unit, bool ok) {
        finished.push_back(unit + (ok ? ":ok" : ":failed"));
    });
    EXPECT_EQ(Plugin().Count("LoadNativeCard(unit-card,960,540)"), 1);
    // Both answers arrive before a frame runs. The callback is held back for each of them and
    // later runs in arrival order, so the failure neither uses it up nor is overwritten by the
    // success.
    ScriptedPlugin::Send("onNativeFail",
                         GameUtil::ConvertKeyValue2Json({"unitId", "unit-card", "errorMsg", "x"}));
    ScriptedPlugin::Send("onNativeLoad", ScriptedPlugin::Unit("unit-card"));
    EXPECT_TRUE(finished.empty());
    Frames(2);
    EXPECT_EQ(finished, (std::vector<std::string>{"unit-card:failed", "unit-card:ok"}));

    int closes = 0;
    native.Show(*card, "unit-card", "Result", [&closes] { ++closes; });
    EXPECT_TRUE(native.IsShowing("unit-card"));
    ScriptedPlugin::Send("onNativeClick", ScriptedPlugin::Unit("unit-card"));
    // Hiding only asks the plug-in to remove the card. The unit goes on counting it as showing
    // until onNativeClose arrives, so code that needs the card gone must wait for that message.
    native.HideNative("unit-card");
    EXPECT_TRUE(native.IsShowing("unit-card")) << "until the plug-in reports the card closed";
    ScriptedPlugin::Send("onNativeClose", ScriptedPlugin::Unit("unit-card"));
    EXPECT_FALSE(native.IsShowing("unit-card"));
    Frames(2);
    EXPECT_EQ(closes, 1);
    // The click is the only thing posted: showing and closing a card neither pauses the game nor
    // announces a watched ad, unlike a reward video.
    EXPECT_EQ(posts, std::vector<std::string>{"AD_CLICK:AD_Native"});
    EXPECT_EQ(analytics_.Named("AD_ClickNATIVE_BIGCARD").size(), 1u);
}

TEST_F(AdUnitsTest, SplashCloseRunsItsHandlerButAFailureDoesNot) {
    std::vector<std::string> handlers;
    // The close handler comes before the show handler in the argument list, the reverse of the
    // order in which they run.
    Tool().ShowSplashAD(
        "AppStart", [&] { handlers.push_back("close"); }, [&] { handlers.push_back("show"); });
    EXPECT_EQ(Plugin().calls, std::vector<std::string>{"ShowSplashAD(unit-splash)"});
    ScriptedPlugin::Send("OnSplashFail",
                         GameUtil::ConvertKeyValue2Json({"unitId", "unit-splash", "errorMsg", "timeout"}));
    // The frames give a deferred handler time to run, so the empty list shows that a failure calls
    // neither handler, not just that it is late.
    Frames(3);
    EXPECT_TRUE(handlers.empty()) << "the launch relies on its own fallback";
    EXPECT_EQ(analytics_.Named("AD_ResponseSPLASH").back().Param("msg"), "timeout");

    // The failure leaves both handlers registered: a later impression and close of the same unit
    // still run them, show first.
    ScriptedPlugin::Send("OnSplashImpression", ScriptedPlugin::Unit("unit-splash"));
    ScriptedPlugin::Send("OnSplashClose", ScriptedPlugin::Unit("unit-splash"));
    Frames(2);
    EXPECT_EQ(handlers, (std::vector<std::string>{"show", "close"}));
    EXPECT_EQ(posts, (std::vector<std::string>{"ADS_WATCH_CHANGE:true", "ADS_WATCH_CHANGE:false"}));
}

TEST_F(AdUnitsTest, LoadTimeIsZeroForAnUnknownUnit) {
    // No load was made for this id. Both lookups then give plain defaults, 0 and an empty text,
    // not the -0.001 and null that a real request puts into its report.
    EXPECT_EQ(AdManager::Common::GetSingleton().GetLoadTime("never-requested"), 0);
    EXPECT_EQ(AdManager::Common::GetSingleton().GetLoadSource("never-requested"), "");
}

}  // namespace
}  // namespace ads_test
