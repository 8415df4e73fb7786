#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/ads/AdTool.h"
#include "game/battle/BattleContexts.h"
#include "game/config/PrefsInfo.h"
#include "game/config/PrefsRecordCodec.h"
#include "game/config/TGameData.h"
#include "game/config/remote/NumberConfig.h"
#include "game/launch/GlobalGameManager.h"
#include "game/launch/LaunchView.h"
#include "game/launch/Message.h"
#include "game/launch/MsgItemUpdate.h"
#include "game/launch/MsgSubType.h"
#include "game/launch/MsgType.h"
#include "game/launch/SceneMgr.h"
#include "game/launch/support/LaunchWorld.h"
#include "game/server/BlockManager.h"
#include "game/support/LogCapture.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/TipContext.h"

namespace {

// A screen of the battle family (its view is not needed here).
class BattleScreenContext : public BattleBaseContext {
public:
    BattleScreenContext() : BattleBaseContext(UI::UIType::BattleMainView) {}
};

class GlobalGameManagerTest : public LaunchWorld {
protected:
    // Keeps the close callback with the reward, so a test decides when a pop-up closes and can
    // watch the next one open.
    struct Shown {
        WaitReward reward;
        Action<> close;
    };

    GlobalGameManagerTest() {
        RegisterScene("Quiz", [](engine::Scene&) {});
        LoadScene("Quiz");
        manager_ = GlobalGameManager::Instance();
        Message::AddListener(MsgType::GAME_PLAY_STATE, onPlayState_);
        Frames(2);  // started, and its first resume delivered
    }
    ~GlobalGameManagerTest() override { GlobalGameManager::ShowRewardPopup = nullptr; }

    void InstallRewardScreens() {
        GlobalGameManager::ShowRewardPopup = [this](const WaitReward& reward, Action<> close) {
            shown_.push_back({reward, close});
        };
    }
    // The press is only noted here; the frame that follows lets the manager see it.
    void PressBack() {
        engine::Input::NoteBack();
        Frames(1);
    }
    UI::ContextManager& Stack() { return UI::ContextManager::Instance(); }
    // Counts by dynamic type, so tips and battle screens on the stack are left out.
    int Dialogs() {
        int n = 0;
        for (const auto& context : Stack().Contexts())
            n += dynamic_cast<UI::DialogContext*>(context.get()) ? 1 : 0;
        return n;
    }

    GlobalGameManager* manager_ = nullptr;
    std::vector<Shown> shown_;
    std::vector<MsgSubType> playStates_;
    // The payload must hold exactly a MsgSubType, as any_cast throws for another type.
    MessageListener onPlayState_{
        [this](const std::any& p) { playStates_.push_back(std::any_cast<MsgSubType>(p)); }};
};

// ---- reward queue ------------------------------------------------------------------------------

TEST_F(GlobalGameManagerTest, RewardsWonTogetherArePoppedUpOneAfterAnother) {
    InstallRewardScreens();
    Message::Send(MsgType::ON_GET_RED, std::any(2.5f));
    Message::Send(MsgType::ON_GET_RED, std::any(0.3f));
    ASSERT_EQ(shown_.size(), 1u) << "the first opens at once";
    EXPECT_EQ(shown_[0].reward.itemType, ItemType::RedPack);
    EXPECT_FLOAT_EQ(shown_[0].reward.addValue, 2.5f);
    // Two rewards were sent and one is showing; the open one no longer counts as waiting, which
    // leaves 1.
    EXPECT_EQ(manager_->WaitingRewardCount(), 1);

    // Closing opens the next reward within the same call, so no frame is run in between.
    shown_[0].close();
    ASSERT_EQ(shown_.size(), 2u) << "the second when the first closes";
    EXPECT_FLOAT_EQ(shown_[1].reward.addValue, 0.3f);
    shown_[1].close();
    EXPECT_FALSE(manager_->IsRewardOpen());
    EXPECT_EQ(manager_->WaitingRewardCount(), 0);
}

TEST_F(GlobalGameManagerTest, OnlyItemGainsMarkedForAPopUpThatCarrySomethingAreQueued) {
    InstallRewardScreens();
    // Three gains that must be ignored: one not marked for a pop-up, one with an amount of 0, and
    // one marked but with an empty list.
    MsgItemUpdate::Send(50, 10, ItemType::Coin, false);
    MsgItemUpdate::Send(0, 10, ItemType::Coin, true);
    MsgItemUpdate::Send(std::vector<ItemChange>{}, true);
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(manager_->WaitingRewardCount(), 0);

    // A list makes a single pop-up holding both items, while the single gain sent after it waits
    // as a second one.
    MsgItemUpdate::Send(std::vector<ItemChange>{{ItemType::Coin, 100.0f, 5.0f}, {ItemType::VIT, 5.0f, 1.0f}},
                        true);
    MsgItemUpdate::Send(20, 3, ItemType::VIT, true);
    ASSERT_EQ(shown_.size(), 1u);
    ASSERT_EQ(shown_[0].reward.items.size(), 2u);
    EXPECT_EQ(shown_[0].reward.items[1].itemType, ItemType::VIT);
    shown_[0].close();
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[1].reward.itemType, ItemType::VIT);
    EXPECT_FLOAT_EQ(shown_[1].reward.addValue, 20.0f);
    // A single gain fills itemType and addValue and leaves the list empty, so the two forms can be
    // told apart.
    EXPECT_TRUE(shown_[1].reward.items.empty());
}

TEST_F(GlobalGameManagerTest, RewardsWaitForTheRewardScreens) {
    GlobalGameManager::ShowRewardPopup = nullptr;  // the game's hooks install the real ones
    Message::Send(MsgType::ON_GET_RED, std::any(1.0f));
    EXPECT_EQ(manager_->WaitingRewardCount(), 1);
    EXPECT_FALSE(manager_->IsRewardOpen());
    InstallRewardScreens();
    manager_->CheckReward();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_FLOAT_EQ(shown_[0].reward.addValue, 1.0f);
}

// ---- back key ----------------------------------------------------------------------------------

TEST_F(GlobalGameManagerTest, BackOnTheQuizAsksBeforeQuittingAndAsksOnlyOnce) {
    PressBack();
    ASSERT_EQ(Dialogs(), 1);
    auto dialog = std::dynamic_pointer_cast<UI::DialogContext>(Stack().PeekOrNull<UI::TipContext>());
    ASSERT_TRUE(dialog);
    // Addresses are compared because the view types are shared static objects, told apart by
    // identity.
    EXPECT_EQ(&dialog->ViewType, &UI::UIType::ExitAffirmView);
    EXPECT_EQ(dialog->title, "退出游戏");
    EXPECT_EQ(dialog->content, "确定退出游戏吗？");
    EXPECT_EQ(dialog->okText, "退出游戏");
    EXPECT_EQ(dialog->centerText, "继续游戏");
    EXPECT_FALSE(dialog->isShowAD);
    EXPECT_FALSE(dialog->onCenter) << "continuing only closes the dialog";

    PressBack();
    // The count stays at 1 after the second press, so no second dialog is stacked on the first.
    EXPECT_EQ(Dialogs(), 1) << "the dialog shown is entered again";
    EXPECT_FALSE(Engine().QuitRequested());
    // Calling the handler directly stands for pressing the confirm button. Up to this point
    // nothing has asked the engine to quit.
    dialog->onOk();
    EXPECT_TRUE(Engine().QuitRequested());
}

TEST_F(GlobalGameManagerTest, BackClosesABattleScreenOrBattleResultEvenUnderATip) {
    Stack().Push(std::make_shared<BattleScreenContext>());
    Stack().Push(std::make_shared<UI::TipContext>("提示", 2.0f));
    PressBack();
    EXPECT_FALSE(Stack().IsContentUI<BattleScreenContext>());
    EXPECT_TRUE(Stack().IsContentUI<UI::TipContext>()) << "the tip is skipped, not closed";
    EXPECT_FALSE(Stack().IsContentUI<UI::DialogContext>()) << "no exit dialog";

    for (const UI::UIType* result : {&UI::UIType::BattleWinView, &UI::UIType::BattleFailedView}) {
        Stack().Push(std::make_shared<UI::DialogContext>(*result));
        ASSERT_TRUE(Stack().GetUIType(*result));
        PressBack();
        EXPECT_FALSE(Stack().GetUIType(*result));
        EXPECT_FALSE(Stack().GetUIType(UI::UIType::ExitAffirmView));
    }
}

// ---- background and foreground -----------------------------------------------------------------

TEST_F(GlobalGameManagerTest, ItsFirstResumeAndEveryLaterOneWithoutLoginFetchTheConfiguration) {
    // This resume came from the two frames run in the constructor, before any pause.
    EXPECT_EQ(playStates_, std::vector<MsgSubType>{MsgSubType::GAME_RESUME});
    EXPECT_EQ(RequestsContaining("android_config.json"), 1);
    Frames(2);  // that request fails
    Engine().SetApplicationPaused(true);
    Engine().SetApplicationPaused(false);
    EXPECT_EQ(playStates_, (std::vector<MsgSubType>{MsgSubType::GAME_RESUME, MsgSubType::GAME_PAUSE,
                                                    MsgSubType::GAME_RESUME}));
    // The recorder adds up over the test: one request from the first resume and one from this
    // resume make 2.
    EXPECT_EQ(RequestsContaining("android_config.json"), 2);

    // With a configuration in force the login starts instead.
    NumberConfig config;
    // From here a resume should find a configuration in force and log in, without fetching again.
    config.isInited = true;
    NumberConfig::SetInstance(config);
    BlockManager::inst().Init(true);
    Frames(5);  // the logins the failed fetches started have failed too
    // Dropping the earlier requests lets the counts below start from zero.
    http_.ClearRequests();
    Engine().SetApplicationPaused(true);
    Engine().SetApplicationPaused(false);
    Frames(1);
    EXPECT_EQ(RequestsContaining("android_config.json"), 0);
    EXPECT_EQ(RequestsContaining("/api/app/"), 1) << "the login";
}

TEST_F(GlobalGameManagerTest, GoingToTheBackgroundOrQuittingSavesThePlayerRecord) {
    TGameData::SetBestScore(41);  // not saved by itself
    // Reads the record back from the save file on each call, so it shows what was stored and not
    // what is held in memory.
    auto saved = [this] { return PrefsRecordCodec<PrefsInfo>::Read(*saveFile_, TGameData::RecordKey()); };
    // Holds both when no record exists yet and when one exists with another score.
    ASSERT_FALSE(saved() && saved()->bestScore == 41);
    Engine().SetApplicationPaused(true);
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->bestScore, 41);
    Engine().SetApplicationPaused(false);

    TGameData::SetBestScore(42);
    // The second value is written by quitting alone, as no pause comes between setting 42 and
    // shutting down.
    Engine().Shutdown();
    EXPECT_EQ(saved()->bestScore, 42);
}

TEST_F(GlobalGameManagerTest, AnInterstitialFollowsALongAbsenceButNotOurOwnVideo) {
    NumberConfig config;
    config.APP_RESUME_TIME_AD = 300.0f;
    NumberConfig::SetInstance(config);
    struct Case {
        const char* what;
        bool ourVideo;
        double secondsAway;
        bool requested, shown;
    };
    const Case cases[] = {
        {"ten minutes away", false, 600.0, true, true},
        {"a minute away", false, 60.0, true, false},
        {"our rewarded video, ten minutes", true, 600.0, false, false},
        {"our rewarded video, a whole day", true, 86400.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        AdTool::inst().SetIsShowing(c.ourVideo);
        Engine().SetApplicationPaused(true);
        AdTool::inst().SetIsShowing(false);
        Clock().Advance(c.secondsAway);
        Engine().SetApplicationPaused(false);
        auto logged = [&log](const std::string& line) {
            return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
        };
        EXPECT_EQ(logged("AdTool tag:RequestIntDefault , source:AppResume."), c.requested);
        EXPECT_EQ(logged("AdTool tag:ShowIntAd , source:AppResume."), c.shown);
        EXPECT_EQ(manager_->IsStandardPause(), !c.ourVideo);
    }
}

// ---- score and game flow -----------------------------------------------------------------------

TEST_F(GlobalGameManagerTest, TheScoreRecordsANewBestOnlyWhenItReachesTheBest) {
    TGameData::SetBestScore(3);
    GlobalGameManager::SetCurScore(2);
    EXPECT_FALSE(GlobalGameManager::newScoreRecord);
    GlobalGameManager::SetCurScore(3);
    EXPECT_TRUE(GlobalGameManager::newScoreRecord);
    GlobalGameManager::SetCurScore(5);
    EXPECT_EQ(GlobalGameManager::CurScore(), 5);
    EXPECT_EQ(TGameData::BestScore(), 5);
    EXPECT_EQ(GlobalGameManager::heart(), 0);
    EXPECT_FALSE(GlobalGameManager::IsInGame());
}

TEST_F(GlobalGameManagerTest, EachFlowOperationReportsItsSourceRequestsAdsAndPostsItsMessage) {
    std::vector<std::string> posts;
    MessageListener revival{[&posts](const std::any&) { posts.push_back("GAME_REVIVAL"); }};
    MessageListener restart{[&posts](const std::any&) { posts.push_back("GAME_RESTART"); }};
    Message::AddListener(MsgType::GAME_REVIVAL, revival);
    Message::AddListener(MsgType::GAME_RESTART, restart);
    RegisterLaunchScenes();
    GlobalGameManager::state = GameRunState::MENU;

    struct Case {
        const char* what;
        std::function<void()> run;
        const char* event;     // analytics event, "" = none
        const char* source;    // its "source", nullptr = no parameter
        const char* adSource;  // the ad preload's source, "" = none
        const char* post;      // message posted, "" = none
        GameRunState state;    // afterwards
    };
    const Case cases[] = {
        {"start", [this] { manager_->StartGame("Home"); }, "GameStart", "Home", "Home", "",
         GameRunState::MENU},
        {"game over", [this] { manager_->GameOver("Level"); }, "GameFinish", "Level", "Level", "",
         GameRunState::LOSE},
        {"revive", [this] { manager_->ResurrectionGame(); }, "GameResurrection", nullptr, "ReviveGame",
         "GAME_REVIVAL", GameRunState::PLAYING},
        {"restart", [this] { manager_->RestartGame("Pause"); }, "GameRestart", "Pause", "", "GAME_RESTART",
         GameRunState::PLAYING},
        {"home", [this] { manager_->ToHome("PauseHome"); }, "", nullptr, "PauseHome", "GAME_STOP",
         GameRunState::PLAYING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        analytics_.events.clear();
        posts.clear();
        playStates_.clear();
        c.run();
        std::vector<test::TrackedEvent> flow;
        for (const char* name : {"GameStart", "GameFinish", "GameResurrection", "GameRestart"})
            for (const auto& e : analytics_.Named(name))
                flow.push_back(e);
        if (*c.event) {
            ASSERT_EQ(flow.size(), 1u);
            EXPECT_EQ(flow[0].id, c.event);
            if (c.source)
                EXPECT_EQ(flow[0].Param("source"), c.source);
            else
                EXPECT_TRUE(flow[0].params.empty());
        } else {
            EXPECT_TRUE(flow.empty());
        }
        const std::string adLine = std::string("AdTool tag:RequestDefault , source:") + c.adSource + ".";
        const bool requested = std::find(log.lines.begin(), log.lines.end(), adLine) != log.lines.end();
        EXPECT_EQ(requested, *c.adSource != 0);
        if (playStates_.size() == 1 && playStates_[0] == MsgSubType::GAME_STOP) posts.push_back("GAME_STOP");
        EXPECT_EQ(posts, *c.post ? std::vector<std::string>{c.post} : std::vector<std::string>{});
        EXPECT_EQ(GlobalGameManager::state, c.state);
    }
    Message::RemoveListener(MsgType::GAME_REVIVAL, revival);
    Message::RemoveListener(MsgType::GAME_RESTART, restart);
}

TEST_F(GlobalGameManagerTest, StartGameCoversTheLoadWithTheOverlayAndLaunchToHomeDropsTheLaunchView) {
    RegisterLaunchScenes();
    manager_->StartGame("Home");
    EXPECT_TRUE(Stack().GetUIType(UI::UIType::SceneLoadingView)) << "the overlay is up during the load";
    EXPECT_TRUE(RunUntil([] { return SceneMgr::CurrentSceneName() == "SampleScene"; }, 0.5))
        << "the quiz scene is where a game is played";
    EXPECT_EQ(homeBuilds_, 1);
    Frames(1);
    EXPECT_FALSE(Stack().GetUIType(UI::UIType::SceneLoadingView));

    engine::GameObject::Create("Launch")->AddComponent<LaunchView>();
    ASSERT_TRUE(LaunchView::view());
    bool called = false;
    manager_->LaunchToHome([&called] { called = true; });
    EXPECT_TRUE(RunUntil([&called] { return called; }, 0.5));
    EXPECT_EQ(SceneMgr::CurrentSceneName(), "SampleScene");
    EXPECT_EQ(LaunchView::view(), nullptr);
}

}  // namespace
