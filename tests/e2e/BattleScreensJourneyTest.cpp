// The world battle's screens against the real dev server over real HTTPS: the game's client and
// views in-process (headless, taps through the real hit test), the server's fixed cast and its
// robbery hook. One journey: the first group, a won and a lost robbery, the robbed-player notice
// after a robbery heartbeat, the revenge tab and a fight back, the history, the limits and the
// back key. Then the real program: the quiz scene's button and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>

#include "e2e/support/GameClientWorld.h"
#include "e2e/support/GameProgram.h"
#include "e2e/support/QuizObservation.h"
#include "engine/core/Layer.h"
#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/BattleContexts.h"
#include "game/battle/BattleDefine.h"
#include "game/battle/BattleHeart.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleResult.h"
#include "game/launch/GameSetup.h"
#include "game/launch/GlobalGameManager.h"
#include "game/server/BlockManager.h"
#include "game/server/MonkeyTools.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/LangProxy.h"
#include "game/ui/TipContext.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIType.h"

namespace e2e {
namespace {

using UI::UIType;

constexpr const char* LIST = "Panel/BattleList/Viewport/Content/BattleItem";
constexpr const char* RECORDS = "Panel/RecordList/Viewport/Content/";

class BattleScreensJourneyTest : public GameClientWorld {
protected:
    BattleScreensJourneyTest() {
        // The built text table and art beside the packaged templates, every game component, and
        // the UI as the program has it.
        resources_->Locator().AddResourcesDir(std::filesystem::path(LYRICANTO_BINARY_DIR) / "built-assets" /
                                              "Resources");
        game::RegisterGameComponents(engine::ComponentRegistry::Default());
        game::InstallGameHooks();
        engine::UiSystemOptions options;
        options.headless = true;
        options.width = 540;
        options.height = 960;
        auto made = engine::UiSystem::Create(*engine_, options);
        if (made) ui_ = std::move(made.Value());
        if (ui_) automation_ = std::make_unique<engine::UiAutomation>(*ui_);
        engine::GameObject* camera = engine::GameObject::Create("UICamera");
        camera->SetTag(engine::UI_CAMERA_TAG);
        camera->AddComponent<engine::Camera>()->cullingMask = ~engine::Layer::Bit(engine::Layer::OUT_UI);
        engine::GameObject::Create(UI::UIManager::CANVAS_ROOT_NAME)->rectTransform.StretchToParent();
        GlobalGameManager::Instance();  // the back key
        bool texts = false;
        LangProxy::Instance()->Init([&texts] { texts = true; });
        RunUntil([&] { return texts; });
    }
    ~BattleScreensJourneyTest() override {
        automation_.reset();
        ui_.reset();
    }

    BattleManager& Battle() { return *BattleManager::GetSingleton(); }
    UI::ContextManager& Stack() { return UI::ContextManager::Instance(); }
    int Cash() { return BlockManager::inst().UserData().totalCash; }
    engine::GameObject* Find(const UIType& type, const std::string& path) {
        engine::GameObject* view = UI::UIManager::Instance().GetLiveUI(type);
        return view ? view->Find(path) : nullptr;
    }
    std::string Label(const UIType& type, const std::string& path) {
        engine::GameObject* object = Find(type, path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none " + path + ">";
    }
    // Runs game time (the manual clock steps 1/60 s a frame) while HTTP answers come in.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine_->RunFrame();
            http_->WaitForActivity(1);
        }
    }
    bool Tap(const UIType& type, const std::string& path) {
        engine::GameObject* object = Find(type, path);
        EXPECT_NE(object, nullptr) << path;
        return object && automation_->Tap(*object).reachedTarget;
    }
    bool WaitFor(const UIType& type) {
        return RunUntil([&] { return Stack().GetUIType(type) != nullptr && Find(type, "Panel"); });
    }
    // A duel from the row's button to its result dialog; the dialog's text.
    std::string Duel(const UIType& screen, const std::string& rowButton, const UIType& dialog) {
        if (!Tap(screen, rowButton) || !WaitFor(UIType::BattleGameView)) return "<no duel>";
        Seconds(0.4);
        if (!Tap(UIType::BattleGameView, "Panel/BtnPause")) return "<no stop>";
        if (!WaitFor(dialog)) return "<no dialog>";
        Seconds(0.5);
        return Label(dialog, "Panel/Content");
    }
    void Back() {
        engine::Input::NoteBack();
        Seconds(0.5);
    }
    std::string ShownTip() const {
        for (const auto& context : UI::ContextManager::Instance().Contexts())
            if (const auto* tip = dynamic_cast<const UI::TipContext*>(context.get())) return tip->content;
        return {};
    }

    std::unique_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::UiAutomation> automation_;
};

TEST_F(BattleScreensJourneyTest, RobRevengeHistoryAndTheLimits) {
    ASSERT_NE(ui_, nullptr);
    StartClient();

    // The battle screen opens on the opponent tab with the server's first group of five.
    Answers group(OPERATION::BATTLE_INFOS);
    BattleMainContext::Push(BattleMainContext::PAGE_BATTLE);
    ASSERT_TRUE(RunUntil([&] { return group.Count() > 0; })) << ShownTip();
    Seconds(0.5);
    ASSERT_TRUE(Battle().UserData().lastNetInfo.has_value());
    const std::vector<BattleUserInfo> opponents = Battle().UserData().lastNetInfo->list;
    ASSERT_EQ(opponents.size(), 5u);
    int winner = -1, loser = -1;
    for (int i = 0; i < 5; ++i) {
        const std::string row = LIST + std::to_string(i);
        EXPECT_EQ(Label(UIType::BattleMainView, row + "/Name"), opponents[i].name);
        EXPECT_EQ(Label(UIType::BattleMainView, row + "/Money"),
                  MonkeyTools::GetMoneyString(opponents[i].total, true));
        (opponents[i].result == 1 ? winner : loser) = i;
    }
    ASSERT_GE(winner, 0);
    ASSERT_GE(loser, 0);
    EXPECT_EQ(Label(UIType::BattleMainView, "Panel/BattleGroup/BattleCnt"), "今日剩余抢夺次数:5");

    // A won robbery: the server's credit in the win dialog and on the balance; the row says so.
    Answers start(OPERATION::BATTLE_START);
    const int before = Cash();
    const int credit = opponents[winner].credit;
    const std::string won =
        Duel(UIType::BattleMainView, LIST + std::to_string(winner) + "/BtnBattle", UIType::BattleWinView);
    EXPECT_EQ(won, "+" + MonkeyTools::GetMoneyString(credit, true));
    ASSERT_TRUE(RunUntil([&] { return start.Count() > 0; }));
    EXPECT_NE(start.LastAs<BattleResult>(), nullptr) << "the server accepted the report: " << ShownTip();
    EXPECT_EQ(Cash(), before + credit);
    Back();  // closes the result dialog
    EXPECT_EQ(Stack().GetUIType(UIType::BattleWinView), nullptr);
    EXPECT_NE(Stack().GetUIType(UIType::BattleMainView), nullptr);
    EXPECT_EQ(Label(UIType::BattleMainView, LIST + std::to_string(winner) + "/TxtBtnBattle"), "抢夺成功");
    EXPECT_EQ(Label(UIType::BattleMainView, "Panel/BattleGroup/BattleCnt"), "今日剩余抢夺次数:4");

    // A lost one: nothing is reported or paid.
    EXPECT_EQ(
        Duel(UIType::BattleMainView, LIST + std::to_string(loser) + "/BtnBattle", UIType::BattleFailedView),
        "+0.00元");
    ASSERT_TRUE(Tap(UIType::BattleFailedView, "Panel/BtnOk"));
    Seconds(0.5);
    EXPECT_EQ(Label(UIType::BattleMainView, LIST + std::to_string(loser) + "/TxtBtnBattle"), "抢夺失败");
    EXPECT_EQ(Cash(), before + credit);
    EXPECT_EQ(start.Count(), 1u);

    // Someone robs the player; the next heartbeat brings the notice, whose OK opens the battle tab.
    Back();  // the battle screen closes, no exit question
    EXPECT_EQ(Stack().GetUIType(UIType::BattleMainView), nullptr);
    EXPECT_EQ(Stack().GetUIType(UIType::ExitAffirmView), nullptr);
    ASSERT_EQ(TestHook("/__test/rob", ""), 200);
    Answers heart(OPERATION::BATTLE_HEART);
    const int rich = Cash();
    ASSERT_TRUE(Await(heart, [&] { Battle().SendHeartMsg(); }));
    ASSERT_NE(heart.LastAs<BattleHeart>(), nullptr);
    EXPECT_EQ(heart.LastAs<BattleHeart>()->status, BattleDefine::STATUS_DELETED);
    const BattleHeart robbery = *heart.LastAs<BattleHeart>();
    EXPECT_EQ(Cash(), rich - robbery.credit);
    ASSERT_TRUE(WaitFor(UIType::BattleNotifyView));
    Seconds(0.5);
    EXPECT_EQ(Label(UIType::BattleNotifyView, "Panel/Title"), "通知");
    EXPECT_EQ(
        Label(UIType::BattleNotifyView, "Panel/Content"),
        robbery.name + "抢走了你" + MonkeyTools::GetMoneyString(robbery.credit, true) + "，快去抢回来吧！");
    ASSERT_TRUE(Tap(UIType::BattleNotifyView, "Panel/BtnOk"));
    ASSERT_TRUE(WaitFor(UIType::BattleMainView));
    Seconds(0.5);

    // The revenge tab lists the robber; fighting back settles the entry.
    Answers revenge(OPERATION::REVENGE_INFOS);
    ASSERT_TRUE(Tap(UIType::BattleMainView, "Panel/Tabs/TgRevenge"));
    ASSERT_TRUE(RunUntil([&] { return revenge.Count() > 0; }));
    Seconds(0.3);
    const std::string entry = std::string(RECORDS) + "RevengeItem0";
    EXPECT_EQ(Label(UIType::BattleMainView, entry + "/Name"), robbery.name);
    EXPECT_EQ(Label(UIType::BattleMainView, entry + "/Money"),
              "-" + MonkeyTools::GetMoneyString(robbery.credit, true));
    EXPECT_TRUE(std::regex_match(Label(UIType::BattleMainView, entry + "/Time"),
                                 std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")))
        << Label(UIType::BattleMainView, entry + "/Time");
    const HistoryUserInfo robber = Battle().revengeHistorys->list.at(0);
    ASSERT_EQ(robber.backResult, 1) << "the cast's first robber can be beaten";
    const int robbed = Cash();
    EXPECT_EQ(Duel(UIType::BattleMainView, entry + "/BtnBattle", UIType::BattleWinView),
              "+" + MonkeyTools::GetMoneyString(robber.backCredit, true));
    ASSERT_TRUE(RunUntil([&] { return start.Count() > 1; }));
    EXPECT_NE(start.LastAs<BattleResult>(), nullptr) << "the server settled the fight back: " << ShownTip();
    EXPECT_EQ(Cash(), robbed + robber.backCredit);
    ASSERT_TRUE(Tap(UIType::BattleWinView, "Panel/BtnOk"));
    Seconds(0.5);
    EXPECT_EQ(Label(UIType::BattleMainView, entry + "/TxtBtnBattle"), "已抢回");
    EXPECT_EQ(Label(UIType::BattleMainView, "Panel/HistoryGroup/HistoryTxt"), "今日剩余抢夺次数:2");

    // The history lists the player's robbery.
    Answers history(OPERATION::BATTLE_HISTORY);
    ASSERT_TRUE(Tap(UIType::BattleMainView, "Panel/BtnHistory"));
    ASSERT_TRUE(RunUntil([&] { return history.Count() > 0; }));
    Seconds(0.5);
    EXPECT_EQ(Label(UIType::BattleHistoryView, "Panel/HistoryTxt"), "已成功抢夺1次");
    EXPECT_EQ(Label(UIType::BattleHistoryView, std::string(RECORDS) + "HistoryItem0/Name"),
              opponents[winner].name);
    EXPECT_EQ(Label(UIType::BattleHistoryView, std::string(RECORDS) + "HistoryItem0/Money"),
              "+" + MonkeyTools::GetMoneyString(credit, true));
    Back();
    EXPECT_EQ(Stack().GetUIType(UIType::BattleHistoryView), nullptr);

    // The limits: no attempt left, no extra count left.
    ASSERT_TRUE(Tap(UIType::BattleMainView, "Panel/Tabs/TgBattle"));
    ASSERT_TRUE(RunUntil([&] { return group.Count() > 1; }));
    Seconds(0.3);
    Battle().UserData().leftBattleCnt = 0;
    int open = 0;
    while (open == winner || open == loser)
        ++open;
    ASSERT_TRUE(Tap(UIType::BattleMainView, LIST + std::to_string(open) + "/BtnBattle"));
    Seconds(0.2);
    EXPECT_EQ(ShownTip(), "抢夺次数已用尽");
    EXPECT_EQ(Stack().GetUIType(UIType::BattleGameView), nullptr);
    Battle().UserData().leftAddCnt = 0;
    ASSERT_TRUE(Tap(UIType::BattleMainView, "Panel/BattleGroup/BtnAddCnt"));
    Seconds(0.2);
    EXPECT_EQ(ShownTip(), "已无可增加次数");

    // The back key closes the battle screen under the tip, without the exit question.
    Back();
    EXPECT_EQ(Stack().GetUIType(UIType::BattleMainView), nullptr);
    EXPECT_EQ(Stack().GetUIType(UIType::ExitAffirmView), nullptr);
}

// The real program, headless: the quiz scene's battle button, a duel, the back key on the result
// dialog, the two video buttons (the desktop ad stand-in rewards at once) and the back key on the
// battle screen.
TEST(BattleScreensProgramTest, TheQuizButtonDuelVideoButtonsAndTheBackKey) {
    using namespace quiz_observation;
    DevServerProcess server;
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    const GameProgram game(server, server.StateDir() / "game");
    const std::string screen = "CanvasRoot/BattleMainView";
    const std::string count = screen + "/Panel/BattleGroup/BattleCnt";
    const std::string firstRow = screen + "/Panel/BattleList/Viewport/Content/BattleItem0";
    const std::string wait = screen + "/Panel/BattleGroup/BtnAddCnt/AddTimeTxt";
    const std::filesystem::path opened = game.Folder() / "opened.json";
    const std::filesystem::path changed = game.Folder() / "changed.json";
    const GameProgram::Run run = game.RunScript(
        "wait 12\n"
        "tap QuizCanvas/QuizPage/BattleButton\n"
        "wait 2\n"
        "expect-active " +
            screen +
            " true\n"
            "expect-text " +
            count +
            " 今日剩余抢夺次数:5\n"
            "dump " +
            opened.string() +
            "\n"
            "tap " +
            firstRow +
            "/BtnBattle\n"
            "wait 0.5\n"
            "tap-text 停！\n"
            "wait 1.2\n"
            "key back\n"
            "wait 0.6\n"
            "expect-text " +
            count +
            " 今日剩余抢夺次数:4\n"
            "tap " +
            screen +
            "/Panel/BattleGroup/BtnChange\n"
            "wait 2\n"
            "dump " +
            changed.string() +
            "\n"
            "tap " +
            screen +
            "/Panel/BattleGroup/BtnAddCnt\n"
            "wait 2\n"
            "expect-text " +
            count +
            " 今日剩余抢夺次数:5\n"
            "expect-active " +
            wait +
            " true\n"
            "key back\n"
            "wait 0.6\n"
            "dump {DUMP}\n",
        game.Folder() / "data", "2026-03-02T10:00:00");
    ASSERT_EQ(run.status, 0) << run.output;

    // A new group after the change.
    const auto before = DumpedObjects(opened);
    const auto after = DumpedObjects(changed);
    EXPECT_NE(LabelOf(after, firstRow + "/Name"), LabelOf(before, firstRow + "/Name"));

    const auto objects = DumpedObjects(run.dump);
    EXPECT_FALSE(objects.at(screen).value("active", true)) << "the battle screen closed";
    for (const char* dialog :
         {"CanvasRoot/BattleWinView", "CanvasRoot/BattleFailedView", "CanvasRoot/ExitAffirmView"})
        EXPECT_TRUE(!objects.count(dialog) || !objects.at(dialog).value("active", true)) << dialog;
    EXPECT_EQ(LabelOf(objects, wait).rfind("19:5", 0), 0u) << LabelOf(objects, wait);

    const auto events = GameProgram::ReadEvents(run.analyticsLog);
    auto count_of = [&](const std::string& id) {
        return std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.id == id; });
    };
    EXPECT_EQ(count_of("OPEN_BATTLE_MAIN"), 2) << "the screen and the duel";
    EXPECT_EQ(count_of("BATTLE_NORMAL_START"), 1);
    EXPECT_EQ(count_of("BATTLE_NORMAL_WIN") + count_of("BATTLE_NORMAL_LOSS"), 1);
}

}  // namespace
}  // namespace e2e
