// The ad policy: which interstitials may be shown, rewarded videos and their handlers, banners and
// the reloads that follow every close, driven through the bridge by a scripted plug-in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ads/AdTestSupport.h"
#include "game/config/HPrefs.h"
#include "game/support/LogCapture.h"

namespace ads_test {
namespace {

class AdToolTest : public AdsFixture {
protected:
    // Starts past the tutorial lock. Tests about the lock itself, or that must work without the
    // unlock, build on AdsFixture instead.
    AdToolTest() { Tool().isAdUnlock = true; }
};

// ---- interstitial gate --------------------------------------------------------------------------

struct GateCase {
    // Becomes part of the test's name, so it must be unique in the table and free of spaces and
    // punctuation.
    const char* name;
    bool unlocked;
    std::int32_t level;
    // Hundredths of a yuan: 9100 stands for a balance of 91.
    std::int32_t cashFen;
    float secondsSinceLastClose;  // < 0: no interstitial yet in this run
    AdConfig::IntType type;
    bool shown;
};

class InterstitialGateTest : public AdsFixture, public ::testing::WithParamInterface<GateCase> {};

// Shown or refused, a placement must call its close handler exactly once, since the caller waits
// for it to go on. A refusal calls it before ShowIntAd returns; a shown ad calls it after the
// close message and a few frames.
TEST_P(InterstitialGateTest, ShowsOnlyWhenUnlockedLevelledAndPaced) {
    const GateCase& c = GetParam();
    level = c.level;
    cashFen = c.cashFen;
    Tool().isAdUnlock = c.unlocked;
    Frames(5);
    // Backdates the last close instead of running the clock: 121 leaves a gap just over the 120 s
    // pause. A negative value leaves the field untouched, which stands for a run with no
    // interstitial so far.
    if (c.secondsSinceLastClose >= 0.0f) Tool().lastShowIntTime = Now() - c.secondsSinceLastClose;
    // Loaded in every case, so a refusal can come from the gate alone and not from a missing ad.
    Plugin().interstitialLoaded = true;

    int closes = 0;
    Tool().ShowIntAd(c.type, "Gate", [&closes] { ++closes; });

    EXPECT_EQ(Plugin().Count("ShowInterstitial(unit-int)"), c.shown ? 1 : 0);
    EXPECT_EQ(Tool().IsShowing(), c.shown);
    if (c.shown) {
        EXPECT_EQ(closes, 0) << "the placement lasts until the ad closes";
        ScriptedPlugin::Send("OnInterstitialClose", ScriptedPlugin::Unit("unit-int"));
        Frames(2);
    }
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Tool().IsShowing());
}

using T = AdConfig::IntType;
// Level limits are tested in pairs on either side: 2 and 3 for Type1, 49 and 50 for Type2, 79 and
// 80 for Type3. The pause shrinks as the balance grows: 120 s at 50 yuan, 60 s at 91, 30 s at 96,
// and at 99 half a second is enough. The bound at 90 is strict, so 9000 fen after 100 s is still
// refused under the 120 s pause.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialGateTest,
    ::testing::Values(GateCase{"TutorialNotFinished", false, 100, 0, -1, T::Type1, false},
                      GateCase{"FirstOfTheRun", true, 100, 0, -1, T::Type1, true},
                      GateCase{"Level2Type1", true, 2, 0, -1, T::Type1, false},
                      GateCase{"Level3Type1", true, 3, 0, -1, T::Type1, true},
                      GateCase{"Level49Type2", true, 49, 0, -1, T::Type2, false},
                      GateCase{"Level50Type2", true, 50, 0, -1, T::Type2, true},
                      GateCase{"Level79Type3", true, 79, 0, -1, T::Type3, false},
                      GateCase{"Level80Type3", true, 80, 0, -1, T::Type3, true},
                      GateCase{"Yuan50Within120s", true, 100, 5000, 100, T::Type1, false},
                      GateCase{"Yuan50After120s", true, 100, 5000, 121, T::Type1, true},
                      GateCase{"Yuan90IsNotAbove90", true, 100, 9000, 100, T::Type1, false},
                      GateCase{"Yuan91After60s", true, 100, 9100, 61, T::Type1, true},
                      GateCase{"Yuan91Within60s", true, 100, 9100, 59, T::Type1, false},
                      GateCase{"Yuan96After30s", true, 100, 9600, 31, T::Type1, true},
                      GateCase{"Yuan96Within30s", true, 100, 9600, 29, T::Type1, false},
                      GateCase{"Yuan99RightAfter", true, 100, 9900, 0.5f, T::Type1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdToolTest, RefusalIsLoggedAndClosesAtOnce) {
    Tool().isAdUnlock = false;
    // Must exist before the call whose log lines it is to catch.
    LogCapture log;
    int closes = 0;
    Tool().ShowIntAd(AdConfig::IntType::Type1, "HOME_SETTING", [&closes] { ++closes; });
    // No frame has run since the call, so the handler was called inside ShowIntAd itself.
    EXPECT_EQ(closes, 1);
    bool logged = false;
    for (const auto& line : log.lines)
        logged |= line.find("refused") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(AdToolTest, NothingLoadedClosesAtOnceWithoutLoading) {
    int closes = 0;
    // The gate would let this one pass at level 100 with ads unlocked; it ends at once because
    // interstitialLoaded is still false. Asking for an ad is not this call's job, hence no load is
    // recorded.
    Tool().ShowIntAd(AdConfig::IntType::Type1, "PAUSE_CONTINUE", [&closes] { ++closes; });
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Plugin().Count("LoadInterstitial(unit-int)"), 0);
}

TEST_F(AdToolTest, ClosedInterstitialStartsThePauseAndReloadsAfterATenthOfASecond) {
    Plugin().interstitialLoaded = true;
    std::vector<std::string> order;
    Tool().ShowIntAd(
        AdConfig::IntType::Type1, "HOME_HELP", [&order] { order.push_back("close"); },
        [&order] { order.push_back("show"); });
    // The impression, not the call to ShowIntAd, is what the test answers with before it expects
    // the show handler, and its adInfoStr must turn up later in the show event.
    ScriptedPlugin::Send("OnInterstitialImpression",
                         GameUtil::ConvertKeyValue2Json({"unitId", "unit-int", "adInfoStr", "info-1"}));
    Frames(2);
    EXPECT_EQ(order, std::vector<std::string>{"show"});
    // The scripted flag does not drop by itself; cleared before the close, it leaves the reload an
    // empty slot to fill.
    Plugin().interstitialLoaded = false;
    ScriptedPlugin::Send("OnInterstitialClose", ScriptedPlugin::Unit("unit-int"));
    Frames(2);
    // Read two frames after the close message, about 0.033 s, which is why the comparison with
    // lastShowIntTime allows 0.05.
    const float closedAt = Now();
    EXPECT_EQ(order, (std::vector<std::string>{"show", "close"}));
    EXPECT_NEAR(Tool().lastShowIntTime, closedAt, 0.05f);
    // An interstitial reports the watch state but posts no GAME_PLAY_STATE, unlike a rewarded
    // video.
    EXPECT_EQ(posts, (std::vector<std::string>{"ADS_WATCH_CHANGE:true", "ADS_WATCH_CHANGE:false"}));
    EXPECT_EQ(Plugin().Count("LoadInterstitial(unit-int)"), 0) << "not before 0.1 s";
    // Nine more frames on top of the two already run carry the clock past the 0.1 s delay.
    RunFor(0.15);
    EXPECT_EQ(Plugin().Count("LoadInterstitial(unit-int)"), 1);
    // A fatal check, because the next line indexes element 0 and must not run on an empty list.
    ASSERT_EQ(analytics_.Named("AD_RequestINT_NORMAL").size(), 1u);
    EXPECT_EQ(analytics_.Named("AD_RequestINT_NORMAL")[0].Param("source"), "IntAdClosed");
    ASSERT_EQ(analytics_.Named("AD_ShowINT_NORMAL").size(), 1u);
    EXPECT_EQ(analytics_.Named("AD_ShowINT_NORMAL")[0].Param("source"), "HOME_HELP");
    EXPECT_EQ(analytics_.Named("AD_ShowINT_NORMAL")[0].Param("adInfoStr"), "info-1");

    // The next one inside the pause (120 s at a zero balance) is refused.
    Plugin().interstitialLoaded = true;
    int closes = 0;
    Tool().ShowIntAd(AdConfig::IntType::Type1, "HOME_HELP", [&closes] { ++closes; });
    EXPECT_EQ(closes, 1);
    // Still the single show from the start of the test; the refused call sent nothing to the
    // plug-in.
    EXPECT_EQ(Plugin().Count("ShowInterstitial(unit-int)"), 1);
}

TEST_F(AdToolTest, InterstitialThatFailsOnScreenStillEndsItsPlacementOnce) {
    Plugin().interstitialLoaded = true;
    int closes = 0;
    Tool().ShowIntAd(AdConfig::IntType::Type1, "Dialog", [&closes] { ++closes; });
    // A failure while the ad is up takes the place of the close: it runs the close handler and
    // clears IsShowing. The handler must be given up at that point, or the close sent below would
    // run it again.
    ScriptedPlugin::Send("OnInterstitialFail",
                         GameUtil::ConvertKeyValue2Json({"unitId", "unit-int", "errorMsg", "show failed"}));
    Frames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Tool().IsShowing());
    ScriptedPlugin::Send("OnInterstitialClose", ScriptedPlugin::Unit("unit-int"));
    Frames(2);
    EXPECT_EQ(closes, 1) << "a late close does not end the placement twice";
}

// ---- rewarded video -----------------------------------------------------------------------------

TEST_F(AdToolTest, ShowVideoWithoutAVideoShowsTheLoadingTipAndReturnsFalse) {
    bool called = false;
    // Both handlers set the same flag, so either one running would be noticed. A false return
    // means that the caller gets no callback at all, unlike an interstitial, whose close handler
    // runs even on refusal.
    EXPECT_FALSE(Tool().ShowVideo(
        "BattleAdd", [&] { called = true; }, [&] { called = true; }, {}, {}, true));
    EXPECT_EQ(tips, std::vector<std::string>{"正在加载视频，请稍等。|2"});
    EXPECT_EQ(Plugin().Count("ShowRewardVideo(unit-reward)"), 0);
    EXPECT_FALSE(Tool().IsShowing());
    EXPECT_TRUE(posts.empty()) << "the game is not paused";
    // Gives a handler that was wrongly queued the time to show itself.
    Frames(3);
    EXPECT_FALSE(called);
}

struct VideoCase {
    const char* name;
    // The value as it travels in the message, as text; "True" and "true" must both count as
    // earned.
    const char* isRewarded;
    std::vector<std::string> handlers;
};

// Leaves isAdUnlock alone, and the videos still play: the tutorial lock does not hold back
// rewarded video.
class VideoCloseTest : public AdsFixture, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoCloseTest, RewardRunsBeforeCloseAndOnlyWhenEarned) {
    Plugin().rewardLoaded = true;
    std::vector<std::string> handlers;
    // The game counts every video watched to its reward for the day's video task.
    AdTool::VideoRewarded = [&] { handlers.push_back("counted"); };
    // The handlers come in the order reward, close, an empty one here, then failure; the last
    // argument asks for the game to be resumed afterwards.
    ASSERT_TRUE(Tool().ShowVideo(
        "DoubleGold", [&] { handlers.push_back("reward"); }, [&] { handlers.push_back("closed"); }, {},
        [&] { handlers.push_back("failed"); }, true));
    EXPECT_TRUE(Tool().IsShowing());
    EXPECT_EQ(Plugin().Count("ShowRewardVideo(unit-reward)"), 1);
    ScriptedPlugin::Send(
        "OnRewardAdClose",
        GameUtil::ConvertKeyValue2Json({"unitId", "unit-reward", "isRewarded", GetParam().isRewarded}));
    // No frame has run yet. The close message may only queue the handlers; they run on a later
    // frame.
    EXPECT_TRUE(handlers.empty()) << "handlers never run inside the plug-in's callback";
    Frames(2);
    // An earned video gives "counted", "reward", "closed" in this order, so the reward is in place
    // before the caller's close code runs. One closed early gives just "closed".
    EXPECT_EQ(handlers, GetParam().handlers);
    EXPECT_FALSE(Tool().IsShowing());
    // The same in all three cases: resuming depends on the video ending, not on the reward, and
    // comes before the watch state is cleared.
    EXPECT_EQ(posts, (std::vector<std::string>{"GAME_PLAY_STATE:GAME_PAUSE", "GAME_PLAY_STATE:GAME_RESUME",
                                               "ADS_WATCH_CHANGE:false"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VideoCloseTest,
    ::testing::Values(VideoCase{"Rewarded", "true", {"counted", "reward", "closed"}},
                      VideoCase{"RewardedCapitalised", "True", {"counted", "reward", "closed"}},
                      VideoCase{"ClosedEarly", "false", {"closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdToolTest, VideoReloadsATenthOfASecondAfterItCloses) {
    Plugin().rewardLoaded = true;
    // All handlers are empty, so the close path must cope with callers that pass none.
    ASSERT_TRUE(Tool().ShowVideo("Spin", {}, {}, {}, {}, false));
    Plugin().rewardLoaded = false;
    // Carries no isRewarded field, which the close must accept.
    ScriptedPlugin::Send("OnRewardAdClose", ScriptedPlugin::Unit("unit-reward"));
    Frames(2);
    EXPECT_EQ(Plugin().Count("LoadRewardVideo(unit-reward)"), 0);
    RunFor(0.2);
    EXPECT_EQ(Plugin().Count("LoadRewardVideo(unit-reward)"), 1);
    // The latest request is the one that counts here, so back() is used rather than an index.
    EXPECT_EQ(analytics_.Named("AD_RequestREWARD").back().Param("source"), "RewardAdClosed");
    EXPECT_EQ(posts, (std::vector<std::string>{"GAME_PLAY_STATE:GAME_PAUSE", "ADS_WATCH_CHANGE:false"}))
        << "no resume without isResume";
}

TEST_F(AdToolTest, FailedVideoCallsOnFailedOnceAndResumes) {
    Plugin().rewardLoaded = true;
    int failed = 0;
    int closed = 0;
    ASSERT_TRUE(Tool().ShowVideo(
        "Revive", {}, [&] { ++closed; }, {}, [&] { ++failed; }, true));
    const std::string failure =
        GameUtil::ConvertKeyValue2Json({"unitId", "unit-reward", "errorMsg", "video expired"});
    ScriptedPlugin::Send("OnRewardAdFail", failure);
    Frames(2);
    // The same message again. The first one ends the video and uses up its handlers, so the second
    // must neither raise failed to 2 nor post another resume.
    ScriptedPlugin::Send("OnRewardAdFail", failure);
    Frames(2);
    EXPECT_EQ(failed, 1);
    // For a video, failure and close are separate endings, and a caller that passes both handlers
    // gets one of them. An interstitial differs: its failure runs the close handler.
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(Tool().IsShowing()) << "no video is on screen after it failed";
    EXPECT_EQ(posts, (std::vector<std::string>{"GAME_PLAY_STATE:GAME_PAUSE", "GAME_PLAY_STATE:GAME_RESUME"}));
    // The errorMsg field of the message reaches analytics under the name msg.
    EXPECT_EQ(analytics_.Named("AD_ResponseREWARD").back().Param("msg"), "video expired");
}

TEST_F(AdToolTest, AFailedReloadAfterAClosedVideoIsNotThatVideosFailure) {
    Plugin().rewardLoaded = true;
    int failed = 0;
    ASSERT_TRUE(Tool().ShowVideo(
        "Revive", {}, {}, {}, [&] { ++failed; }, true));
    ScriptedPlugin::Send("OnRewardAdClose",
                         GameUtil::ConvertKeyValue2Json({"unitId", "unit-reward", "isRewarded", "true"}));
    Frames(2);
    // Drops the pause and resume of the video itself, so whatever is found below was posted by the
    // failed reload.
    posts.clear();
    // A failed load and a failed show arrive through the same entry point with the same unit id.
    // What tells them apart is whether a video is still up, so the close must have let go of the
    // failure handler.
    ScriptedPlugin::Send("OnRewardAdFail",
                         GameUtil::ConvertKeyValue2Json({"unitId", "unit-reward", "errorMsg", "no fill"}));
    Frames(2);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(posts.empty()) << "the game is not resumed a second time";
}

TEST_F(AdToolTest, PlugInErrorsAreLoggedAndAnswerNothingLoaded) {
    // With the flag true, a false answer for the video can only come from the failed query.
    Plugin().rewardLoaded = true;
    Plugin().throwOnQuery = true;
    LogCapture log;
    // The exception must not leave AdTool or the bridge: each query turns it into "nothing
    // loaded", and the caller carries on.
    EXPECT_FALSE(Tool().IsRewardAvaiable(false));
    EXPECT_FALSE(Tool().IsNormalAvaiable());
    EXPECT_FALSE(Tool().IsBannerAvaiable());
    bool logged = false;
    for (const auto& line : log.lines)
        logged |= line.find("plug-in query failed") != std::string::npos;
    EXPECT_TRUE(logged);
}

// ---- unlock, banner ------------------------------------------------------------------------------

TEST_F(AdsFixture, UnlockIsStoredAndPreloadsEverything) {
    EXPECT_FALSE(Tool().IsAdUnlock());
    Tool().RequestBannerDefault("GameLaunch");
    EXPECT_EQ(Plugin().Count("LoadBanner(unit-banner)"), 0) << "no banner before the tutorial is done";
    Tool().UnlockAd();
    // The stored type matters as well as the value: a number 1 would not equal the JSON boolean.
    EXPECT_EQ(*saveFile_->FindJson(AdTool::KEY_AD_UNLOCK), nlohmann::json(true))
        << "a boolean of the save file";
    EXPECT_FALSE(preferences_.HasKey(std::string(AdTool::KEY_AD_UNLOCK)));
    // Compares the full list, so order counts, and the banner request made while ads were locked
    // must have left nothing behind.
    EXPECT_EQ(Plugin().calls,
              (std::vector<std::string>{"LoadRewardVideo(unit-reward)", "LoadBanner(unit-banner)",
                                        "LoadNativeCard(unit-card,960,540)", "LoadInterstitial(unit-int)"}));
    for (const char* id :
         {"AD_RequestREWARD", "AD_RequestBANNER", "AD_RequestNATIVE_BIGCARD", "AD_RequestINT_NORMAL"}) {
        ASSERT_EQ(analytics_.Named(id).size(), 1u) << id;
        EXPECT_EQ(analytics_.Named(id)[0].Param("source"), "FirstUnlock");
    }
    // Drops the instance with its fields in memory, so the next Tool() has to get the unlock from
    // the save file.
    AdTool::ResetInstance();
    EXPECT_TRUE(Tool().IsAdUnlock()) << "a new start reads the stored unlock";
}

TEST_F(AdsFixture, AnUnlockAnOlderInstallKeptInThePreferenceStoreStillCounts) {
    // Written through HPrefs and not through AdTool, so the save file has no entry yet and the
    // value can only be found in the preference store.
    HPrefs::SetValue(std::string(AdTool::KEY_AD_UNLOCK), true);  // stored as 1
    AdTool::ResetInstance();
    EXPECT_TRUE(Tool().IsAdUnlock());
    // An explicit false in the save file must win over the older true. Falling back whenever the
    // save file says false, instead of when it has no value, could bring the unlock back.
    Tool().SetIsAdUnlock(false);
    AdTool::ResetInstance();
    EXPECT_FALSE(Tool().IsAdUnlock()) << "the save file decides once it has the value";
}

TEST_F(AdToolTest, SecondBannerIsRefusedWhileOneIsUpAndHideReloads) {
    UGUINativeAdUI* holder = UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner);
    ASSERT_NE(holder, nullptr);
    Plugin().bannerLoaded = true;
    EXPECT_TRUE(Tool().ShowBannerDefault(holder, "QuizView"));
    EXPECT_FALSE(Tool().ShowBannerDefault(holder, "QuizView"));
    // The exact text also fixes the placement: full width at 1080 and 240 high, starting at 1920 -
    // 240 = 1680 and so measured from the top. Numbers are written as JSON strings. The count of 1
    // shows that the second call never reached the plug-in.
    EXPECT_EQ(Plugin().Count("ShowBanner(unit-banner,{\"posX\":\"0\",\"posY\":\"1680\",\"sizeX\":\"1080\","
                             "\"sizeY\":\"240\"})"),
              1);
    // Plays the banner being used up, since hiding it does not clear the scripted flag.
    Plugin().bannerLoaded = false;
    Tool().HideBannerDefault("QuizView");
    EXPECT_EQ(Plugin().Count("HideBanner(unit-banner)"), 1);
    // Checked before a frame runs: the hide goes out at once, the reload waits for its 0.1 s
    // delay.
    EXPECT_EQ(Plugin().Count("LoadBanner(unit-banner)"), 0);
    RunFor(0.15);
    EXPECT_EQ(Plugin().Count("LoadBanner(unit-banner)"), 1);
    // The recorded load does not fill the slot by itself; this stands for the plug-in having a new
    // banner ready.
    Plugin().bannerLoaded = true;
    EXPECT_TRUE(Tool().ShowBannerDefault(holder, "QuizView")) << "after the hide a banner may go up again";
}

}  // namespace
}  // namespace ads_test
