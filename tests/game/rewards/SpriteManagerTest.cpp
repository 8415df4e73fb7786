// The red-packet manager: its switch, the login start, the odds and the pity counter, which
// screen a press or a trigger opens, the button it drives, packets won elsewhere, the song-task
// cool-down and its analytics events.
#include <gtest/gtest.h>

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/config/TGameData.h"
#include "game/config/remote/GameConfig.h"
#include "game/config/remote/MonkeyConfig.h"
#include "game/config/remote/NumberConfig.h"
#include "game/launch/Message.h"
#include "game/launch/MsgTriggerRed.h"
#include "game/launch/MsgType.h"
#include "game/rewards/RedBaseContext.h"
#include "game/rewards/RedPackageFlyContext.h"
#include "game/rewards/SpriteManager.h"
#include "game/server/BlockManager.h"
#include "game/server/support/ClientWorld.h"
#include "game/ui/ContextManager.h"
#include "game/util/GameUtil.h"

namespace {

// Records what the manager asks of its button.
class RecordingButton : public engine::Behaviour, public IRedPackageButton {
public:
    void SetText(const std::string& text) override { shown = text; }
    void SetAnim(bool value) override { anim = value; }
    std::string shown;
    bool anim = false;
};

// Drives the red-packet manager through its singleton on top of ClientWorld, which supplies
// scripted server answers, recorded requests and recorded analytics events. The helpers put the
// shared state into a known position and translate the view stack and the event list into plain
// strings, so that a test can compare whole sequences.
class SpriteManagerTest : public ClientWorld {
protected:
    SpriteManager& Sprites() { return *SpriteManager::GetSingleton(); }
    MonkeyUserData& User() { return BlockManager::inst().UserData(); }

    // Red packets on, logged in, the free packet spent.
    void Ready(bool freePack = false) {
        // These four settings are what the tests vary: the client switch, the login, the tutorial
        // and the free packet. A test that needs another value must set it after this call, or it
        // is overwritten here.
        BlockManager::inst().Init(true);
        BlockManager::inst().isLogin = true;
        TGameData::SetHasFinishTutorial(true);
        TGameData::SetHasFreeRedPack(freePack);
    }
    RecordingButton* AttachButton() {
        auto* button = engine::GameObject::Create("RedBtn")->AddComponent<RecordingButton>();
        // The manager receives the component and the game object owns it, so the returned pointer
        // is good until that object is destroyed.
        Sprites().AttachRedPacketButton(button);
        return button;
    }
    // The catalogue names of the contexts on the view stack, bottom first (tips left out).
    std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const UI::ContextPtr& context : UI::ContextManager::Instance().Contexts())
            if (&context->ViewType != &UI::UIType::TipView) names.push_back(context->ViewType.Name);
        return names;
    }
    std::vector<std::string> EventsNamed(const std::string& id) {
        std::vector<std::string> sources;
        // Sources are kept in sending order, and an event sent twice appears twice, so a
        // comparison also catches duplicates.
        for (const TrackedEvent& e : analytics_.events)
            if (e.id == id) sources.push_back(e.Param("source"));
        return sources;
    }
};

TEST_F(SpriteManagerTest, WorksOnlyWithTheClientOnAndTheTutorialDone) {
    struct Case {
        bool enable, tutorial, working;
    };
    // The four rows are the full truth table of an AND: the switch and the tutorial must both be
    // on. The login state is not set here.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                          Case{false, false, false}}) {
        BlockManager::inst().Init(c.enable);
        TGameData::SetHasFinishTutorial(c.tutorial);
        EXPECT_EQ(SpriteManager::IsRedPacketWorking(), c.working) << c.enable << c.tutorial;
    }
}

TEST_F(SpriteManagerTest, InitStartsTheLoginUntilLoggedIn) {
    EnableClient();
    Sprites().Init();
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 1u);
    BlockManager::inst().isLogin = true;
    // Requests add up over the whole test, so a count that stays at 1 means this second Init sent
    // nothing.
    Sprites().Init();
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 1u);
}

// Odds: rates are 0 except the one named, so a roll hits only at that rate.
TEST_F(SpriteManagerTest, TheOddsFollowTheBalanceStepsAndThePityCounterWorksBelowTheFirst) {
    struct Case {
        const char* name;
        std::int32_t totalCash;     // fen
        // A pointer to member lets a row name the rate it wants without a switch over the five
        // fields.
        double MonkeyConfig::*one;  // the rate set to 1 (null: all 0)
        const char* rolls;          // six calls of CheckChance(true, false): H hit, m miss
        int counterAfter;
    };
    // Below 90 yuan five misses in a row are followed by a certain hit, so six rolls at rate 0
    // read mmmmmH. From 90.00 up the same six rolls all miss. The first step begins strictly above
    // 90: 9000 fen still uses defaultRate, 9001 fen uses ControlStep1Value.
    const Case cases[] = {
        {"89.99: pity on the sixth", 8999, nullptr, "mmmmmH", 0},
        {"89.99: a hit resets the count", 8999, &MonkeyConfig::defaultRate, "HHHHHH", 0},
        {"90.00: no pity", 9000, nullptr, "mmmmmm", 0},
        {"90.00: the default rate (90 is not above 90)", 9000, &MonkeyConfig::defaultRate, "HHHHHH", 0},
        {"90.00: not step 1", 9000, &MonkeyConfig::ControlStep1Value, "mmmmmm", 0},
        {"90.01: step 1", 9001, &MonkeyConfig::ControlStep1Value, "HHHHHH", 0},
        {"96.50: step 2", 9650, &MonkeyConfig::ControlStep2Value, "HHHHHH", 0},
        {"98.50: step 3", 9850, &MonkeyConfig::ControlStep3Value, "HHHHHH", 0},
        {"99.50: step 4", 9950, &MonkeyConfig::ControlStep4Value, "HHHHHH", 0},
        {"99.50: not step 3", 9950, &MonkeyConfig::ControlStep3Value, "mmmmmm", 0},
    };
    // The free packet must be spent here, because a free one is granted without a roll and the
    // table would then show hits at rate 0.
    Ready();
    // The counter lives in the manager and is carried from row to row. Each row ends with it at 0,
    // so the next one starts its count afresh; a new row that ended mid-count would disturb the
    // one after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonkeyConfig& odds = MonkeyConfig::inst();
        // The comparison of member pointers is true for the named rate alone, which gets 1.0. With
        // a null pointer it matches none, so the five rates are all 0. This removes the randomness
        // from the rolls.
        for (double MonkeyConfig::*rate :
             {&MonkeyConfig::defaultRate, &MonkeyConfig::ControlStep1Value, &MonkeyConfig::ControlStep2Value,
              &MonkeyConfig::ControlStep3Value, &MonkeyConfig::ControlStep4Value})
            odds.*rate = rate == c.one ? 1.0 : 0.0;
        User().totalCash = c.totalCash;
        std::string rolls;
        for (int i = 0; i < 6; ++i)
            rolls += Sprites().CheckChance(true, false) ? 'H' : 'm';
        EXPECT_EQ(rolls, c.rolls);
        // At 89.99 the misses raise the counter until the sixth call hits and resets it. At 90.00
        // and above it is expected to stay at 0 even after six misses.
        EXPECT_EQ(Sprites().TryShowNumber(), c.counterAfter);
    }
}

TEST_F(SpriteManagerTest, NoRollForAnOldFreeOrForcedPacketAndNoneBeforeTheTutorial) {
    Ready();
    for (double MonkeyConfig::*rate : {&MonkeyConfig::defaultRate, &MonkeyConfig::ControlStep1Value})
        MonkeyConfig::inst().*rate = 0.0;
    // The first argument tells a new packet from one already waiting, the second forces the
    // result. An old packet and a forced one both pass although the rates were set to 0.
    EXPECT_TRUE(Sprites().CheckChance(false, false));
    EXPECT_TRUE(Sprites().CheckChance(true, true));
    TGameData::SetHasFreeRedPack(true);
    EXPECT_TRUE(Sprites().CheckChance(true, false));
    EXPECT_EQ(Sprites().TryShowNumber(), 0) << "no roll was made";
    TGameData::SetHasFinishTutorial(false);
    // The packet is old, forced and free at once, and still refused: the tutorial test has to come
    // before the three shortcuts.
    EXPECT_FALSE(Sprites().CheckChance(false, true));
}

TEST_F(SpriteManagerTest, WhatAPressOrATriggerOpens) {
    struct Case {
        const char* name;
        bool tutorial, login, canOpen, isNew, ignoreChance;
        std::int32_t redType;
        // True when a screen was opened at once. A packet that flies in yields false although it
        // does put a context on the stack.
        bool returns;
        std::vector<std::string> stack;
        std::vector<std::string> getSources;
        // Expected when a press meets an unfinished login; a new packet in the same state is
        // dropped silently.
        bool tip;
        // Stays true for a packet that still waits to be opened, as after the flight or after a
        // press on the button. The forced box leaves it false.
        bool unopenAfter;
    };
    // The last row must remain the forced box: its screen is left on the stack and examined after
    // the loop.
    const Case cases[] = {
        {"waiting packet, tutorial unfinished",
         false,
         true,
         true,
         false,
         false,
         0,
         false,
         {},
         {},
         false,
         false},
        {"press while not logged in", true, false, false, false, false, 0, false, {}, {}, true, false},
        {"new packet while not logged in", true, false, true, true, false, 0, false, {}, {}, false, false},
        {"press with nothing waiting",
         true,
         true,
         false,
         false,
         false,
         0,
         true,
         {"RedPackageView3"},
         {},
         false,
         false},
        {"press with a packet waiting",
         true,
         true,
         true,
         false,
         false,
         0,
         true,
         {"RedPackageView1"},
         {"ClickRedBtn"},
         false,
         true},
        {"new plain packet flies",
         true,
         true,
         true,
         true,
         false,
         0,
         false,
         {"RedPackageFly"},
         {"ClickSpot"},
         false,
         true},
        {"new forced box opens",
         true,
         true,
         true,
         true,
         true,
         1,
         true,
         {"RedPackageView1"},
         {"ClickSpot"},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The free packet makes the chance test pass, so the outcome does not hang on random odds.
        // The row's tutorial and login values follow, since Ready sets both to true.
        Ready(true);
        TGameData::SetHasFinishTutorial(c.tutorial);
        BlockManager::inst().isLogin = c.login;
        // The unopened flag, the stack and the event list are put back before the call, so that a
        // row sees its own effects and nothing left by the row before. The events are cleared last
        // because popping and the two frames come first.
        User().hasUnopenReward = false;
        UI::ContextManager::Instance().PopAll({});
        Frames(2);
        analytics_.events.clear();
        const bool returned = Sprites().TryShowRedPacket(
            c.canOpen, c.isNew, c.isNew ? "ClickSpot" : "ClickRedBtn", c.ignoreChance, c.redType);
        EXPECT_EQ(returned, c.returns);
        EXPECT_EQ(Stack(), c.stack);
        EXPECT_EQ(EventsNamed("RED_GET"), c.getSources);
        // The tip is compared with the expected text first and the resulting bool with the row, so
        // rows without this tip need not name what else may be shown.
        EXPECT_EQ(ShownTip() == "账号初始化中，请稍后", c.tip) << ShownTip();
        EXPECT_EQ(User().hasUnopenReward, c.unopenAfter);
    }
    // The stack owns the context, so this borrowed pointer holds until the next pop. An empty
    // stack or a context of another class gives null, which the assertion below reports.
    const auto* last =
        UI::ContextManager::Instance().Contexts().empty()
            ? nullptr
            : dynamic_cast<RedPackageContext1*>(UI::ContextManager::Instance().Contexts()[0].get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->redType, 1);
}

TEST_F(SpriteManagerTest, TriggersAreIgnoredOverARedPacketScreenAndAFlyingPacketIsNeverDoubled) {
    // With a free packet the first trigger cannot fail on the odds; what is tested is the state of
    // the screen on top.
    Ready(true);
    MsgTriggerRed::Send(0, false);
    EXPECT_FALSE(Sprites().IsCurStageTriggered()) << "a packet that flies is not a triggered screen";
    MsgTriggerRed::Send(0, false);  // the flying packet is on top: ignored
    RedPackageFlyContext::Push();   // and a direct second push does nothing
    EXPECT_EQ(Stack(), (std::vector<std::string>{"RedPackageFly"}));

    UI::ContextManager::Instance().PopAll({});
    RedPackageContext3::Push();
    // A forced trigger would open RedPackageView1 on an empty stack, as it does three lines on.
    // Here RedPackageView3 is on top and nothing is added.
    MsgTriggerRed::Send(1, true);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"RedPackageView3"}));
    UI::ContextManager::Instance().PopAll({});
    MsgTriggerRed::Send(1, true);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"RedPackageView1"}));
    EXPECT_TRUE(Sprites().IsCurStageTriggered());
    // An int in the payload must neither throw nor add a screen, so the stack keeps the one
    // context from before.
    Message::Send(MsgType::ON_TRIGGER_RED, std::any(42));  // not a trigger message
    EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(SpriteManagerTest, DismissShowsTheButtonByTheSwitchAndAnimatesItWhileThePacketWaits) {
    struct Case {
        // Two flags joined by a bar. When the first is true the animation becomes the opposite of
        // the second: "true|false" starts it, "true|true" stops it. The remaining two texts leave
        // a running animation running.
        const char* param;
        bool working, animBefore, animAfter, active;
    };
    RecordingButton* button = AttachButton();
    for (const Case& c :
         {Case{"true|false", true, false, true, true}, Case{"true|true", true, true, false, true},
          Case{"false|false", true, true, true, true}, Case{"true|false", false, false, true, false},
          Case{"", true, true, true, true}}) {
        SCOPED_TRACE(c.param);
        Ready();
        // Overrides the switch that Ready has just turned on. Visibility follows this switch,
        // while the animation follows the text: the fourth row hides the button and still sets
        // anim.
        BlockManager::inst().Init(c.working);
        button->anim = c.animBefore;
        Sprites().OnRedPacketDismiss(c.param, true);
        EXPECT_EQ(button->anim, c.animAfter);
        EXPECT_EQ(button->GetGameObject().ActiveSelf(), c.active);
    }
}

TEST_F(SpriteManagerTest, AButtonShowsTheBalanceAndFollowsTheLoginAnswer) {
    EnableClient();
    TGameData::SetHasFinishTutorial(true);
    User().totalCash = 250;
    User().hasUnopenReward = true;
    RecordingButton* button = AttachButton();
    // Attaching fills in the button at once, without a frame in between: 250 fen become 2.50元, and
    // the unopened reward starts the animation.
    EXPECT_EQ(button->shown, "2.50元");
    EXPECT_TRUE(button->anim);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_TRUE(RequestsTo(OPERATION::START_USER_ACCOUNT).empty()) << "attaching starts nothing";

    // Answers are handed out in the order they are queued: the login begun by Init gets the
    // refusal, the later direct Login gets the total of 1234 fen.
    AnswerEnvelope(OPERATION::START_USER_ACCOUNT, R"({"msg":"busy","code":500})");
    AnswerData(OPERATION::START_USER_ACCOUNT, R"({"token":"t","total":1234,"status":0,"redraw":10000})");
    Sprites().Init();
    Frames(3);
    EXPECT_EQ(button->shown, "2.50元") << "a failed login changes nothing";
    BlockManager::inst().Login();
    Frames(3);
    EXPECT_EQ(button->shown, "12.34元");

    // After the next frame the button pointer dangles and must not be used again. The manager has
    // to notice the loss on its own, as nobody detaches the button.
    engine::Destroy(&button->GetGameObject());
    Frames();
    EXPECT_FALSE(Sprites().HasRedPacketButton());
    Sprites().OnRedPacketRefreshAmount("3.00元");  // the destroyed button is not reached
    // This component does not implement IRedPackageButton, so the manager is expected to refuse it
    // and stay without a button.
    Sprites().AttachRedPacketButton(engine::GameObject::Create("Plain")->AddComponent<engine::Behaviour>());
    EXPECT_FALSE(Sprites().HasRedPacketButton());
}

TEST_F(SpriteManagerTest, TheButtonFollowsTheSwitchAndTheTutorial) {
    BlockManager::inst().Init(true);
    BlockManager::inst().isLogin = true;
    TGameData::SetHasFinishTutorial(false);
    RecordingButton* button = AttachButton();
    EXPECT_FALSE(button->GetGameObject().ActiveSelf()) << "hidden during the tutorial";
    // Setting the flag is enough; no Init or attach call follows, so the manager must react to the
    // change itself.
    TGameData::SetHasFinishTutorial(true);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf()) << "shown once it is finished";
    BlockManager::inst().Init(false);  // a configuration with blockAB set
    // The button is checked after this Init, which is the step that makes it follow the new
    // switch.
    Sprites().Init();
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
}

TEST_F(SpriteManagerTest, ResumingAScreenStartsTheLoginAndHidesTheButtonWhileRedPacketsAreOff) {
    NumberConfig config;
    config.isInited = true;
    NumberConfig::SetInstance(config);
    EnableClient(false);
    TGameData::SetHasFinishTutorial(true);
    auto* button = engine::GameObject::Create("RedBtn")->AddComponent<RecordingButton>();
    // The button is passed in directly here instead of being attached first, so resuming must also
    // adopt it; the label check further down depends on that.
    Sprites().OnRedPacketResumeUi(button);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());

    EnableClient(true);
    AnswerData(OPERATION::START_USER_ACCOUNT, R"({"token":"t","total":500,"status":0,"redraw":10000})");
    Sprites().OnRedPacketResumeUi(button);
    // Visible before a frame has run, so showing the button does not wait for the login answer.
    // The label follows later, when the 500 fen arrive as 5.00元.
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    Frames(3);
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 1u);
    EXPECT_EQ(button->shown, "5.00元");
    Sprites().OnRedPacketResumeUi(button);
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::START_USER_ACCOUNT).size(), 1u) << "logged in: nothing more";
}

TEST_F(SpriteManagerTest, APacketWonElsewhereIsBankedQueuedAndShown) {
    Ready();
    User().totalCash = 1000;
    // Zero means that no reward query has announced an amount, so the manager has to add the
    // packet to the balance itself.
    User().curRewardCash = 0;
    RecordingButton* button = AttachButton();
    std::vector<float> popups;
    MessageListener onGet([&](const std::any& v) { popups.push_back(std::any_cast<float>(v)); });
    Message::AddListener(MsgType::ON_GET_RED, onGet);
    // 0.29f lies slightly below 0.29, so multiplying by 100 in double precision and cutting off
    // would give 28. The balance of 1000 + 29 = 1029 requires rounding.
    Sprites().RewardRedPack(SpriteManager::RED_TYPE_WHEEL, 0.29f, "Wheel_3");
    // Removed straight after the call and before a frame runs, so the recorded 0.29 proves that
    // the pop-up message is sent synchronously.
    Message::RemoveListener(MsgType::ON_GET_RED, onGet);
    Frames();
    EXPECT_EQ(popups, (std::vector<float>{0.29f}));
    EXPECT_EQ(User().totalCash, 1029) << "0.29 yuan is 29 fen";
    EXPECT_EQ(button->shown, "10.29元");
    ASSERT_EQ(RequestsTo(OPERATION::PERFORM_REWARD).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(LastBody(OPERATION::PERFORM_REWARD))["type"], 2);

    // A packet whose amount a reward query announced is banked by the request and not again.
    User().curRewardCash = 31;
    Sprites().RewardRedPack(SpriteManager::RED_TYPE_WHEEL, 0.31f, "Wheel_0");
    Frames();
    // 1029 + 31 = 1060. Adding the announced amount a second time would give 1091.
    EXPECT_EQ(User().totalCash, 1060);
    EXPECT_EQ(button->shown, "10.60元");

    // Despite its name this sends the check-in request for the given day, as the CHECKIN body
    // shows.
    Sprites().SendLogin(3);
    Frames();
    ASSERT_EQ(RequestsTo(OPERATION::CHECKIN).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(LastBody(OPERATION::CHECKIN))["day"], 3);
}

TEST_F(SpriteManagerTest, TheSongTaskCoolDownCountsMinutesAndSeconds) {
    GameConfig::inst().taskTimeDt = 60000;
    const std::int64_t now = GameUtil::Time::GetMillisecondsByUtcNow();
    struct Case {
        std::int64_t lastTaskTime;
        const char* left;
    };
    // The time left is lastTaskTime + 60000 - now. For now + 1000 that is 61000 ms, shown as
    // 01:01. At now - 60000 nothing is left and the text is empty; at now - 59999 one millisecond
    // remains and reads 00:00. For now + 3600000 it is 61 minutes, shown as 01:00 because the hour
    // is dropped.
    for (const Case& c : {Case{now + 1000, "01:01"}, Case{now - 60000, ""}, Case{now - 59999, "00:00"},
                          Case{now + 3600000, "01:00"}}) {
        User().lastTaskTime = c.lastTaskTime;
        EXPECT_EQ(Sprites().GetTaskLeftTime(), c.left) << c.lastTaskTime - now;
        // Readiness goes with the empty text, not with 00:00: in the last millisecond the task is
        // still refused.
        EXPECT_EQ(Sprites().CanGetTask(), std::string(c.left).empty());
    }
    Sprites().ResetTaskTime();
    // Exact equality needs a clock that stands still between the reset and this read.
    EXPECT_EQ(User().lastTaskTime, GameUtil::Time::GetMillisecondsByUtcNow());
    EXPECT_FALSE(Sprites().CanGetTask());
}

TEST_F(SpriteManagerTest, EventsCarryTheirParametersInOrder) {
    BlockManager::inst().UserData().totalCash = 1234;
    SpriteManager::SendRedInitEvent(12.34f);
    // Of the five events this one reads the balance itself: storage is 1234, the fen set above,
    // while RED_INIT reports the 12.34 yuan it was given.
    SpriteManager::SendRedSaveFinishEvent(0.88f, "OPEN_RED", "success");
    SpriteManager::SendRedRedrawSendEvent("ClickRedraw");
    SpriteManager::SendRedOpenFinishEvent(0.5f, "ClickOpen_AD", "success");
    SpriteManager::SendRedSaveSendEvent(0.5f, "SAVE_RED");
    ASSERT_EQ(analytics_.events.size(), 5u);
    EXPECT_EQ(analytics_.events[0].id, "RED_INIT");
    EXPECT_EQ(analytics_.events[0].params, (platform::AnalyticsParams{{"storage", "12.34"}}));
    EXPECT_EQ(analytics_.events[1].id, "RED_SAVE_FINISH");
    // The parameters are compared as an ordered sequence, so swapping two of them in the sender
    // fails here even if the values are right.
    EXPECT_EQ(analytics_.events[1].params,
              (platform::AnalyticsParams{
                  {"msg", "success"}, {"reward", "0.88"}, {"storage", "1234"}, {"source", "OPEN_RED"}}));
    EXPECT_EQ(analytics_.events[2].params, (platform::AnalyticsParams{{"source", "ClickRedraw"}}));
    EXPECT_EQ(analytics_.events[3].params,
              (platform::AnalyticsParams{{"msg", "success"}, {"reward", "0.5"}, {"source", "ClickOpen_AD"}}));
    EXPECT_EQ(analytics_.events[4].params,
              (platform::AnalyticsParams{{"reward", "0.5"}, {"source", "SAVE_RED"}}));
}

}  // namespace
