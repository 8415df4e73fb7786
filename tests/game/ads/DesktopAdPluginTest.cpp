// The desktop stand-ins of the ad plug-in, chosen by the setting "ads": with "nofill" every
// placement degrades and nothing waits for an ad that never comes; with "overlay" simulated ads
// are drawn over the game and closed by their button or their timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdTestSupport.h"
#include "game/ads/DefaultWrapper.h"
#include "game/ads/desktop/AdPluginSetup.h"
#include "game/ads/desktop/NoFillAdPlugin.h"
#include "game/ads/desktop/OverlayAdCanvas.h"
#include "game/ads/desktop/OverlayAdPlugin.h"

namespace ads_test {
namespace {

// Each test installs one wrapper, asks for ads through Tool(), lets frames or seconds pass with
// Frames and RunFor, and then reads what the game side recorded in analytics_, tips and posts. The
// waits matter because answers come on later frames, so a check placed before a wait tests that
// nothing has been answered yet.
class DesktopAdPluginTest : public AdsFixture {
protected:
    // gtest builds a new fixture object for each test, so this runs before every test body.
    DesktopAdPluginTest() { Tool().isAdUnlock = true; }

    // Gives nullptr when the installed wrapper is not a T. Tests that go on to use the plug-in
    // therefore assert on the result, so that a wrong wrapper ends them at once.
    template <class T>
    T* Installed(platform::AdsMode mode) {
        InstallAdPlugin(mode);
        return dynamic_cast<T*>(MopubWrapper::GetSingleton()->Wrapper());
    }
};

TEST_F(DesktopAdPluginTest, SettingPicksThePlatformSide) {
    EXPECT_NE(Installed<NoFillAdPlugin>(platform::AdsMode::NoFill), nullptr);
    EXPECT_NE(Installed<OverlayAdPlugin>(platform::AdsMode::Overlay), nullptr);
    EXPECT_NE(Installed<DefaultWrapper>(platform::AdsMode::Instant), nullptr);

    // The services start as a copy of the current ones, so only the settings differ. Locals are
    // destroyed in reverse order, which ends the scope before the settings it points to are gone.
    platform::Settings settings;
    settings.ads = platform::AdsMode::NoFill;
    platform::Services services = platform::Services::Current();
    services.settings = &settings;
    platform::ScopedServices scope(services);
    // The last install above left a DefaultWrapper in place, so the cast below succeeds only if
    // this call replaced it.
    InstallAdPluginFromSettings();
    EXPECT_NE(dynamic_cast<NoFillAdPlugin*>(MopubWrapper::GetSingleton()->Wrapper()), nullptr);
}

// Every stand-in answers on a later frame, as a phone's plug-in does: each load's request event
// comes before its response, and the response names the request's source.
TEST_F(DesktopAdPluginTest, EveryStandInAnswersAfterTheRequestWithItsSource) {
    for (const platform::AdsMode mode :
         {platform::AdsMode::Instant, platform::AdsMode::Overlay, platform::AdsMode::NoFill}) {
        SCOPED_TRACE(platform::AdsModeName(mode));
        // The three modes share one recorder. Without the clearing, the second mode would also
        // count the first one's response, and the size check below would see 2.
        analytics_.events.clear();
        InstallAdPlugin(mode);
        Tool().RequestReward("GAME_OR_TASK_SWITCH");
        EXPECT_TRUE(analytics_.Named("AD_ResponseREWARD").empty()) << "not inside the load call";
        RunFor(1.0);  // the overlay takes half a second to load
        std::vector<std::string> order;
        for (const auto& event : analytics_.events) {
            // Only the two ids under test are kept, so other events in the same second cannot
            // disturb the comparison of their order.
            if (event.id == "AD_RequestREWARD" || event.id == "AD_ResponseREWARD") order.push_back(event.id);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"AD_RequestREWARD", "AD_ResponseREWARD"}));
        ASSERT_EQ(analytics_.Named("AD_ResponseREWARD").size(), 1u);
        EXPECT_EQ(analytics_.Named("AD_ResponseREWARD")[0].Param("source"), "GAME_OR_TASK_SWITCH");
    }
}

TEST_F(DesktopAdPluginTest, NoFillDegradesEveryPlacement) {
    ASSERT_NE(Installed<NoFillAdPlugin>(platform::AdsMode::NoFill), nullptr);
    Tool().Init();
    Tool().RequestDefault("GameLaunch");
    Frames(3);
    for (const char* id :
         {"AD_ResponseREWARD", "AD_ResponseBANNER", "AD_ResponseNATIVE_BIGCARD", "AD_ResponseINT_NORMAL"}) {
        // A failed ASSERT leaves the test, so element 0 is never read from an empty list.
        ASSERT_EQ(analytics_.Named(id).size(), 1u) << id;
        EXPECT_EQ(analytics_.Named(id)[0].Param("msg"), "no fill") << id;
    }

    int intCloses = 0;
    Tool().ShowIntAd(AdConfig::IntType::Type1, "HOME_SETTING", [&] { ++intCloses; });
    // No frame has run since the show, so the callback must have been called inside ShowIntAd, and
    // exactly once.
    EXPECT_EQ(intCloses, 1) << "an interstitial placement ends at once";

    // Both handlers set the same flag. It is read only after the three seconds below, so a late
    // call would be noticed as well as an immediate one.
    bool videoHandlerRan = false;
    EXPECT_FALSE(Tool().ShowVideo(
        "DoubleGold", [&] { videoHandlerRan = true; }, [&] { videoHandlerRan = true; }, {}, {}, true));
    // The refused video leaves exactly one tip, which asks the player to wait while the video
    // loads.
    EXPECT_EQ(tips, std::vector<std::string>{"正在加载视频，请稍等。|2"});

    UGUINativeAdUI* banner = UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner);
    UGUINativeAdUI* card = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
    banner->Show(nullptr);
    card->Show(nullptr);

    bool splashClosed = false;
    Tool().ShowSplashAD("AppStart", [&] { splashClosed = true; }, {});
    RunFor(3.0);
    EXPECT_FALSE(splashClosed) << "a failed splash leaves the close to the launch's fallback";
    // The newest response is the one that belongs to this splash request.
    EXPECT_EQ(analytics_.Named("AD_ResponseSPLASH").back().Param("msg"), "no fill");
    EXPECT_FALSE(videoHandlerRan);
    EXPECT_FALSE(Tool().IsShowing());
    EXPECT_TRUE(posts.empty()) << "the game was never paused for an ad";
    // The slots keep their placeholders and keep asking.
    EXPECT_FALSE(banner->isShow);
    EXPECT_FALSE(card->isShow);
    EXPECT_TRUE(banner->unReadyView.Get()->ActiveSelf());
    EXPECT_TRUE(card->unReadyView.Get()->ActiveSelf());
}

TEST_F(DesktopAdPluginTest, OverlayVideoClosedEarlyIsNotRewarded) {
    ASSERT_NE(Installed<OverlayAdPlugin>(platform::AdsMode::Overlay), nullptr);
    Tool().RequestReward("GameLaunch");
    EXPECT_FALSE(Tool().IsRewardAvaiable(false)) << "a load takes a moment";
    // The extra tenth of a second carries the clock past the end of the load, so stepping in whole
    // frames cannot stop just short of it.
    RunFor(OverlayAdPlugin::LOAD_SECONDS + 0.1);
    ASSERT_TRUE(Tool().IsRewardAvaiable(false));

    // Both callbacks write to one list, so a single comparison checks which of them ran, how often
    // and in what order.
    std::vector<std::string> handlers;
    ASSERT_TRUE(Tool().ShowVideo(
        "DoubleGold", [&] { handlers.push_back("reward"); }, [&] { handlers.push_back("closed"); }, {}, {},
        true));
    Frames(3);
    OverlayAdCanvas* overlay = OverlayAdCanvas::Get();
    ASSERT_TRUE(overlay->HasPage());
    // The page must still be open after this second: the press has to end the video, not its own
    // timer.
    RunFor(1.0);
    engine::GameObject* close =
        overlay->GetGameObject().Find("AdPage/" + std::string(OverlayAdCanvas::CLOSE_BUTTON_NAME));
    // Pressing needs the object, so a missing button ends the test here instead of dereferencing
    // null.
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
    // The press only starts the closing. The close message and then the handlers need turns of
    // their own.
    Frames(4);
    EXPECT_FALSE(overlay->HasPage());
    EXPECT_EQ(handlers, std::vector<std::string>{"closed"});
    EXPECT_FALSE(Tool().IsShowing());
}

TEST_F(DesktopAdPluginTest, OverlayVideoWatchedToTheEndRewards) {
    ASSERT_NE(Installed<OverlayAdPlugin>(platform::AdsMode::Overlay), nullptr);
    Tool().RequestReward("GameLaunch");
    RunFor(OverlayAdPlugin::LOAD_SECONDS + 0.1);
    std::vector<std::string> handlers;
    ASSERT_TRUE(Tool().ShowVideo(
        "DoubleGold", [&] { handlers.push_back("reward"); }, [&] { handlers.push_back("closed"); }, {}, {},
        true));
    Frames(3);
    engine::GameObject* label = OverlayAdCanvas::Get()->GetGameObject().Find("AdPage/Countdown/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "广告剩余 5 秒");
    // Three frames have already passed since the show, so the full length plus 0.2 seconds is sure
    // to reach the end without any press.
    RunFor(OverlayAdPlugin::REWARD_SECONDS + 0.2);
    EXPECT_FALSE(OverlayAdCanvas::Get()->HasPage());
    // The reward handler has to run before the close handler. A video closed early yields only
    // "closed".
    EXPECT_EQ(handlers, (std::vector<std::string>{"reward", "closed"}));
    // The whole list is compared, so a second pause or a missing resume would fail. Each play
    // state post comes before its watch change.
    EXPECT_EQ(posts, (std::vector<std::string>{"GAME_PLAY_STATE:GAME_PAUSE", "ADS_WATCH_CHANGE:true",
                                               "GAME_PLAY_STATE:GAME_RESUME", "ADS_WATCH_CHANGE:false"}));
}

TEST_F(DesktopAdPluginTest, OverlayDrawsBannersAndCardsWhereTheGameAsked) {
    ASSERT_NE(Installed<OverlayAdPlugin>(platform::AdsMode::Overlay), nullptr);
    Tool().RequestDefault("GameLaunch");
    RunFor(OverlayAdPlugin::LOAD_SECONDS + 0.1);
    UGUINativeAdUI* banner = UGUINativeAdRoot::GetNativeUI(NativeAdType::Banner);
    UGUINativeAdUI* card = UGUINativeAdRoot::GetNativeUI(NativeAdType::LevelComplete);
    banner->Show(nullptr);
    card->Show(nullptr);
    // Both units finished loading before the slots were shown, so both slots fill at once, unlike
    // in the no-fill mode.
    ASSERT_TRUE(banner->isShow && card->isShow);
    OverlayAdCanvas* overlay = OverlayAdCanvas::Get();
    ASSERT_TRUE(overlay->HasBox("banner") && overlay->HasBox("native"));
    engine::GameObject* bannerBox = overlay->GetGameObject().Find("AdBox");
    // Both boxes are up at this point. The rectangle expected below is that of the banner, which
    // was shown first.
    ASSERT_NE(bannerBox, nullptr);
    EXPECT_EQ(bannerBox->rectTransform.anchoredPosition, (engine::Vector2{0.0f, -1680.0f}));
    EXPECT_EQ(bannerBox->rectTransform.sizeDelta, (engine::Vector2{1080.0f, 240.0f}));
    Frames(3);
    // Each format reports its impression once, and only after frames have passed since the show.
    EXPECT_EQ(analytics_.Named("AD_ShowBANNER").size(), 1u);
    EXPECT_EQ(analytics_.Named("AD_ShowNATIVE_BIGCARD").size(), 1u);

    card->Hide(nullptr, false);
    // Hiding removes the box within the call, since no frame runs in between.
    EXPECT_FALSE(overlay->HasBox("native"));
    // The replacement has to go through a whole load again, so the wait is the load time plus a
    // margin.
    RunFor(OverlayAdPlugin::LOAD_SECONDS + 0.3);
    EXPECT_TRUE(Tool().IsNativeAvaiable()) << "a used card is replaced by a new load";
}

TEST_F(DesktopAdPluginTest, OverlayInterstitialEndsItsPlacementWhenItsTimeIsUp) {
    ASSERT_NE(Installed<OverlayAdPlugin>(platform::AdsMode::Overlay), nullptr);
    Tool().RequestIntDefault("GameLaunch");
    RunFor(OverlayAdPlugin::LOAD_SECONDS + 0.1);
    int closes = 0;
    Tool().ShowIntAd(AdConfig::IntType::Type1, "HOME_HELP", [&] { ++closes; });
    RunFor(1.0);
    // One second in, the interstitial is still open, so the placement has neither ended nor called
    // back.
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(Tool().IsShowing());
    // The full length is added to the second already spent, which takes the clock past the end. A
    // count of 1 also rules out a repeated close.
    RunFor(OverlayAdPlugin::INTERSTITIAL_SECONDS);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Tool().IsShowing());
}

}  // namespace
}  // namespace ads_test
