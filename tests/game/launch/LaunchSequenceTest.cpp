/*
 * Plays the launch from the launcher scene to the home scene in game time, then the plug-in
 * start-up that the home scene runs. The first fixture starts the launch in its constructor and
 * steers it through a test ad plug-in, whose splash can be closed late or fail to load. The second
 * runs ThirdInit as a coroutine on a host component and can hold the HTTP requests, so that
 * waiting becomes visible. Both check order and timing, with time limits chosen so that one
 * trigger cannot pass for another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/config/CorvexConfig.h"
#include "game/config/TGameData.h"
#include "game/config/remote/NumberHelper.h"
#include "game/launch/EventManager.h"
#include "game/launch/GlobalGameManager.h"
#include "game/launch/LaunchView.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/launch/SceneMgr.h"
#include "game/launch/ThirdInit.h"
#include "game/launch/support/LaunchWorld.h"
#include "game/quiz/AudioManager.h"
#include "game/ui/ContextManager.h"
#include "game/ui/LangProxy.h"
#include "game/ui/UIManager.h"

namespace {

class LaunchSequenceTest : public LaunchWorld {
protected:
    // Each test body begins with the launch already requested, so settings it makes take effect
    // before the first frame it runs itself.
    LaunchSequenceTest() {
        RegisterLaunchScenes();
        Engine().Scenes().LoadScene("GameLauncher");
    }

    bool HomeIsActive() { return SceneMgr::CurrentSceneName() == "SampleScene"; }
    // Runs until the launch has asked for the splash ad; the game time at which it did.
    double RunToSplash() {
        // Stops as soon as the count is 1, so the time returned can serve as the start of the
        // five-second wait.
        EXPECT_TRUE(RunUntil([] { return TestAdPlugin::Count("ShowSplashAD") == 1; }));
        return Now();
    }
};

TEST_F(LaunchSequenceTest, TheLaunchPreparesEverythingBeforeTheSplashAndHandsOverWhenItCloses) {
    // A first remote-configuration request goes out with the run-state manager's first resume,
    // while the launcher scene still runs.
    http_.SetHoldUnmatched(true);
    RunToSplash();
    EXPECT_FALSE(engine::Log::Enabled()) << "debug logging is off from the first step";
    EXPECT_TRUE(SceneMgr::Instance()->isInit);
    EXPECT_TRUE(CorvexConfig::getConfig()) << "the configuration table loaded first";
    EXPECT_TRUE(LangProxy::Instance()->IsInited()) << "then the text table";
    EXPECT_EQ(RequestsContaining("android_config.json"), 1);
    EXPECT_EQ(SceneMgr::CurrentSceneName(), "GameLauncher");
    EXPECT_FALSE(Singleton<UI::ContextManager>::HasInstance()) << "the view stack comes with the hand-over";

    // Two seconds is well below the five-second fallback, so staying in the launcher shows that
    // the launch is waiting for the splash to close.
    RunSeconds(2.0);
    EXPECT_FALSE(HomeIsActive());
    TestAdPlugin::CloseSplash();
    // With 0.2 seconds allowed, only about 2.2 have passed since the splash was asked for. The
    // close must therefore have caused the change, not the fallback.
    EXPECT_TRUE(RunUntil([this] { return HomeIsActive(); }, 0.2)) << "the home scene loads at once";
    EXPECT_EQ(Engine().TargetFrameRate(), 60);
    EXPECT_TRUE(Singleton<UI::UIManager>::HasInstance());
    EXPECT_TRUE(Singleton<UI::ContextManager>::HasInstance());
    EXPECT_TRUE(Singleton<EventManager>::HasInstance());
    ASSERT_TRUE(Engine().Scenes().FindByPath("AudioManager")) << "survives the change";
    EXPECT_TRUE(AudioManager::Instance()->dictionary.at("button"))
        << "the launcher's sounds are loaded up front";
    EXPECT_TRUE(Engine().Scenes().FindByPath("GlobalGameManager"));
    EXPECT_FALSE(Engine().Scenes().FindByPath("LaunchCanvas")) << "the launcher scene is gone";

    // This brings the total to more than 8 seconds after the splash request, past the point where
    // the fallback would have fired. A second build of the home scene would show that it had
    // survived.
    RunSeconds(6.0);
    EXPECT_EQ(homeBuilds_, 1) << "the fallback timer died with the launcher";
}

TEST_F(LaunchSequenceTest, ASplashStillOpenAfterFiveSecondsIsLeftToCloseOverTheHomeScene) {
    const double asked = RunToSplash();
    EXPECT_TRUE(RunUntil([this] { return HomeIsActive(); }, 6.0));
    EXPECT_NEAR(Now() - asked, 5.0, 0.1);
    // The home scene is already up, so this late close must not load it again; homeBuilds_ stays
    // at 1.
    TestAdPlugin::CloseSplash();
    RunSeconds(1.0);
    EXPECT_EQ(homeBuilds_, 1);
    EXPECT_TRUE(HomeIsActive());
}

TEST_F(LaunchSequenceTest, WithoutASplashTheHomeSceneFollowsFiveSecondsAfterTheTables) {
    // Must be set before frames run, since the launch has not asked for the splash yet.
    TestAdPlugin::splash = TestAdPlugin::Splash::FailsToLoad;
    EXPECT_TRUE(RunUntil([] { return LangProxy::Instance()->IsInited(); }));
    const double tablesDone = Now();
    EXPECT_TRUE(RunUntil([this] { return HomeIsActive(); }, 7.0));
    // With no splash to close, the five seconds are measured from the moment the text table is
    // ready.
    EXPECT_NEAR(Now() - tablesDone, 5.0, 0.1);
    EXPECT_EQ(homeBuilds_, 1);
}

TEST_F(LaunchSequenceTest, TheLaunchViewCountsUpAndGoesWithItsScene) {
    RunToSplash();
    LaunchView* view = LaunchView::view();
    ASSERT_TRUE(view);
    // Slightly longer than the count-up takes, so the label has reached its target.
    RunSeconds(1.1);
    EXPECT_EQ(view->progressTxt->GetText(), "70%") << "configuration and texts loaded";
    EXPECT_EQ(view->contextTxt->GetText(), "加载中 ...");

    LaunchView::SetProgress("step", 90);
    // Half a second lands in the middle of the count from 70 to 90, so the value lies strictly
    // between them. The further 0.6 seconds bring it to 1.1 and the count is complete.
    RunSeconds(0.5);
    const int halfway = view->curProgress;
    EXPECT_GT(halfway, 70);
    EXPECT_LT(halfway, 90);
    EXPECT_EQ(view->progressTxt->GetText(), std::to_string(halfway) + "%");
    RunSeconds(0.6);
    EXPECT_EQ(view->curProgress, 90);
    LaunchView::SetProgress("step", 90);
    // No frame runs between the call and this check, so the text must still be right at once.
    EXPECT_EQ(view->progressTxt->GetText(), "90%") << "no animation for the value shown";

    LaunchView::SetActive(false);
    // The view is unregistered at once, but its object is looked for only after a frame, when its
    // removal has taken effect.
    EXPECT_EQ(LaunchView::view(), nullptr);
    Frames(1);
    EXPECT_FALSE(Engine().Scenes().FindByPath("LaunchCanvas/LaunchView"));
    LaunchView::SetProgress("after", 100);  // nothing registered: nothing happens
    LaunchView::SetActive(false);
}

// ---- the plug-in start-up of the home scene ----------------------------------------------------

class PluginStartupTest : public LaunchWorld {
protected:
    // A component of the home scene to run the start-up on, as the quiz controller does.
    class Host : public engine::Behaviour {
    public:
        // Set only after the awaited start-up returns, so a test can tell a waiting start-up from
        // a finished one.
        bool finished = false;
        engine::Task Run() {
            co_await ThirdInit::InitCorvexPlugins();
            finished = true;
        }
    };

    PluginStartupTest() {
        RegisterScene("Home",
                      [](engine::Scene&) { engine::GameObject::Create("Host")->AddComponent<Host>(); });
        LoadScene("Home");
        Message::AddListener(MsgType::TUTORIAL_FINISH, onTutorial_);
    }
    Host& TheHost() { return *Engine().FindObjectOfType<Host>(); }

    // Stays at -1 if the tutorial message never comes, which is different from a message that
    // arrived before any event (0).
    int eventsAtTutorial_ = -1;
    // Notes how many events had been reported when the message came, so the order of the two can
    // be checked later.
    MessageListener onTutorial_{
        [this](const std::any&) { eventsAtTutorial_ = int(analytics_.events.size()); }};
};

TEST_F(PluginStartupTest, ItReloadsTheTablesFetchesTheConfigurationThenReportsTheLoadTimeOnce) {
    // Unanswered requests stay open, which holds the start-up at the configuration step until the
    // test responds.
    http_.SetHoldUnmatched(true);
    RunSeconds(2.0);  // the app has been running a while: the load time counts from the start-up
    const double started = Engine().GetTime().RealtimeAsDouble();
    Host& host = TheHost();
    host.StartCoroutine(host.Run());

    // The tables are checked as soon as the request appears, so they must have been loaded before
    // it went out.
    EXPECT_TRUE(RunUntil([this] { return RequestsContaining("android_config.json") == 1; }, 2.0));
    EXPECT_TRUE(CorvexConfig::getConfig());
    EXPECT_TRUE(LangProxy::Instance()->IsInited());
    RunSeconds(1.0);
    EXPECT_FALSE(host.finished) << "waits for the configuration request";
    EXPECT_FALSE(TGameData::HasFinishTutorial());

    const auto held = http_.HeldRequests();
    ASSERT_EQ(held.size(), 1u);
    // Answering the held request is what lets the coroutine finish.
    http_.Respond(held[0], platform::HttpResponse{200, R"({"APP_RESUME_TIME_AD":300})", ""});
    EXPECT_TRUE(RunUntil([&host] { return host.finished; }, 1.0));
    const double elapsed = Engine().GetTime().RealtimeAsDouble() - started;

    EXPECT_TRUE(TGameData::HasFinishTutorial());
    const auto reports = analytics_.Named("APP_LOAD_FINISH");
    ASSERT_EQ(reports.size(), 1u);
    const float loadTime = std::stof(reports[0].Param("loadTime"));
    // The request was held for 1 second, so the load time must exceed 1. Counted from the start of
    // the app it would also include the 2 seconds run beforehand and come to more than 3, which
    // the next check rules out.
    EXPECT_GT(loadTime, 1.0f);
    EXPECT_NEAR(loadTime, elapsed, 0.05) << "from the start of the start-up, not of the app";
    ASSERT_GE(eventsAtTutorial_, 0);
    // Fewer events at the tutorial message than at the end means that something was reported after
    // it.
    EXPECT_LT(eventsAtTutorial_, int(analytics_.events.size()));
    EXPECT_EQ(analytics_.events.back().id, "APP_LOAD_FINISH") << "reported after the tutorial flag";
}

TEST_F(PluginStartupTest, AConfigurationRequestAlreadyRunningIsNotWaitedFor) {
    http_.SetHoldUnmatched(true);
    Host& host = TheHost();
    // This request goes first and is never answered, so it is still running when the start-up
    // reaches its own configuration step.
    host.StartCoroutine(NumberHelper::GetSingleton().RequestRemoteConfig({}));
    Frames(1);
    ASSERT_EQ(RequestsContaining("android_config.json"), 1);
    host.StartCoroutine(host.Run());
    EXPECT_TRUE(RunUntil([&host] { return host.finished; }, 2.0));
    // Still 1: the start-up finished without sending a second request or waiting for the open one.
    EXPECT_EQ(RequestsContaining("android_config.json"), 1);
    EXPECT_EQ(analytics_.Named("APP_LOAD_FINISH").size(), 1u);
}

}  // namespace
