// The battle screens as the player sees them: the lists and their rows, the tabs and what they ask
// the server for, the counts and the wait for a bought attempt, the duel and its result dialogs,
// the history, the robbed-player notice and the quiz scene's battle button. The server's answers
// are posted on the message bus as the client would post them; requests are held unanswered.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleContexts.h"
#include "game/battle/BattleDefine.h"
#include "game/battle/BattleGameView.h"
#include "game/battle/BattleHeart.h"
#include "game/battle/BattleMainView.h"
#include "game/battle/BattleManager.h"
#include "game/battle/RedBattleButton.h"
#include "game/config/TGameData.h"
#include "game/launch/GameSetup.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/server/BlockManager.h"
#include "game/server/UserSetting.h"
#include "game/ui/ContextManager.h"
#include "game/ui/DialogContext.h"
#include "game/ui/TipContext.h"
#include "game/ui/UIType.h"
#include "game/ui/support/ViewWorld.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/settings/Settings.h"

namespace {

using UI::UIType;

// Paths from the root of a view. Rows are reached by adding their name, such as /BattleItem0, and
// the records path serves both the revenge tab and the history view.
constexpr const char* LIST = "Panel/BattleList/Viewport/Content";
constexpr const char* RECORDS = "Panel/RecordList/Viewport/Content";

// Builds a group of at most six players, one for each name in the table. Amounts rise by 1000 fen
// per row, and even rows have result 1 and odd rows 0, so a test knows from the row whether a duel
// is won.
BattleInfos GroupOf(int size) {
    static const char* NAMES[] = {"甲", "乙", "丙", "丁", "戊", "己"};
    BattleInfos group{"我的战名", 77, 5, 3, {}};
    for (int i = 0; i < size; ++i)
        group.list.push_back({NAMES[i], 1000 * (i + 1), 150, i % 2 == 0 ? 1 : 0, false});
    return group;
}

// Opens the real views over a scripted HTTP client. A test posts the server's answer on the bus,
// lets frames run and then reads labels and objects by path. The manager, the message bus and the
// view stack are shared singletons, so helpers fetch them afresh instead of keeping references.
class BattleScreensTest : public ::testing::Test {
protected:
    BattleScreensTest() {
        world_.Config().LoadTables();
        // Starts from the services already in place and replaces two of them. The scope has to be
        // installed before the hooks and the managers are set up, so that these work with the
        // test's settings and client.
        services_ = platform::Services::Current();
        settings_.rewardServerOrigin = "https://api.test";
        services_.settings = &settings_;
        // A request without a scripted reply stays open. No failure answer can then arrive in the
        // middle of a test and mix with the ones posted by hand.
        http_.SetHoldUnmatched(true);
        services_.http = &http_;
        scope_ = std::make_unique<platform::ScopedServices>(services_);
        game::InstallGameHooks();
        // Red packets depend on the finished tutorial; the battle button at the end of this file
        // is hidden without it.
        TGameData::SetHasFinishTutorial(true);
        BlockManager::inst().Init(true);
        UserSetting::SetToken("tok");
        Battle().Init();
    }

    BattleManager& Battle() { return *BattleManager::GetSingleton(); }
    UI::ContextManager& Stack() { return UI::ContextManager::Instance(); }
    engine::GameObject* View(const UIType& type) { return world_.View(type); }
    // Gives null both when the view is not open and when the path leads nowhere, so the helpers
    // built on it need just one check.
    engine::GameObject* Find(const UIType& type, const std::string& path) {
        engine::GameObject* view = View(type);
        return view ? view->Find(path) : nullptr;
    }
    // The marker for a missing label differs from an empty text, so a wrong path cannot pass for a
    // label that is blank.
    std::string Label(const UIType& type, const std::string& path) {
        engine::GameObject* object = Find(type, path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Asks for the whole chain of parents: a row that is active itself still counts as hidden
    // while its tab is closed.
    bool Shown(const UIType& type, const std::string& path) {
        engine::GameObject* object = Find(type, path);
        return object && object->ActiveInHierarchy();
    }
    // Counts requests by a part of their address, whether or not they were answered.
    int Requests(const std::string& path) const {
        int n = 0;
        for (const auto& r : http_.Requests())
            n += r.request.url.find(path) != std::string::npos ? 1 : 0;
        return n;
    }
    std::string ShownTip() const {
        for (const auto& context : UI::ContextManager::Instance().Contexts())
            if (const auto* tip = dynamic_cast<const UI::TipContext*>(context.get())) return tip->content;
        return {};
    }
    // Null when no such dialog is on the stack. The stack keeps ownership, so the pointer is
    // fetched again for each check rather than stored.
    const UI::DialogContext* Dialog(const UIType& type) {
        return dynamic_cast<const UI::DialogContext*>(Stack().GetUIType(type).get());
    }
    // The group as the server hands it out after a change of group.
    void AnswerGroup(const BattleInfos& group) {
        // Without the reset the manager would keep the players it holds and take over just the
        // limits from the answer.
        Battle().UserData().lastNetInfo.reset();
        Message::Send(OPERATION::BATTLE_INFOS, std::any(group));
        world_.Frames();
    }
    void OpenBattleScreen(int page) {
        BattleMainContext::Push(page);
        // Waits for the view to be created, then lets a little more time pass so that it is ready
        // for taps.
        ASSERT_TRUE(world_.RunUntil([&] { return View(UIType::BattleMainView) != nullptr; }));
        world_.RunSeconds(0.4);
    }
    // Needs the battle screen to be open, since the view is used without a check for null.
    BattleMainView& MainView() { return *View(UIType::BattleMainView)->GetComponent<BattleMainView>(); }
    // The rows under a list's content that are shown.
    std::vector<std::string> ShownRows(const char* content) {
        std::vector<std::string> names;
        engine::GameObject* list = Find(UIType::BattleMainView, content);
        if (!list) return names;
        // Looks at the row's own flag, so that the result does not depend on which tab is open.
        for (const auto& child : list->Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }

    // The order of the members matters for the teardown. The scope is last and goes first, taking
    // the services out of use while the client and the settings they point to still exist. The
    // world is destroyed after them.
    ViewWorld world_;
    platform::Services services_;
    platform::Settings settings_;
    platform::ScriptedHttpClient http_;
    std::unique_ptr<platform::ScopedServices> scope_;
};

TEST_F(BattleScreensTest, ListRowsAreMadeOnceReusedAndSurplusRowsHidden) {
    OpenBattleScreen(BattleMainContext::PAGE_BATTLE);
    struct Case {
        int entries;
        std::size_t made;
        std::vector<std::string> shown;
    };
    // Traces the pool of rows: 3 entries make 3 rows, 5 add two more, 2 keep all five and hide
    // three, and 5 again show the hidden ones without making new ones.
    const std::vector<Case> cases = {
        {3, 3, {"BattleItem0", "BattleItem1", "BattleItem2"}},
        {5, 5, {"BattleItem0", "BattleItem1", "BattleItem2", "BattleItem3", "BattleItem4"}},
        {2, 5, {"BattleItem0", "BattleItem1"}},
        {5, 5, {"BattleItem0", "BattleItem1", "BattleItem2", "BattleItem3", "BattleItem4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        // Passing true asks for a new group and drops the old one. The next answer is then taken
        // with its players, where otherwise the list would stay at three. The rows are checked
        // without running a frame, so the screen must fill them while the message is being
        // handled.
        MainView().SendRefreshCmd(true);
        Message::Send(OPERATION::BATTLE_INFOS, std::any(GroupOf(c.entries)));
        EXPECT_EQ(MainView().battleItemList.size(), c.made);
        EXPECT_EQ(Find(UIType::BattleMainView, LIST)->Children().size(), c.made);
        EXPECT_EQ(ShownRows(LIST), c.shown);
        // Filled in order: the last row shown holds the last entry.
        const std::string last = std::string(LIST) + "/" + c.shown.back() + "/Name";
        EXPECT_EQ(Label(UIType::BattleMainView, last), GroupOf(c.entries).list.back().name);
    }
}

TEST_F(BattleScreensTest, RowsShowMoneyNamesTimesAndTheOutcomeInsteadOfTheButton) {
    OpenBattleScreen(BattleMainContext::PAGE_BATTLE);
    // Two of the three are marked as attacked, one for each result. The third keeps its button and
    // shows what an open row looks like.
    BattleInfos group = GroupOf(3);
    group.list[0].hasBattle = true;  // won (result 1)
    group.list[1].hasBattle = true;  // lost (result 0)
    AnswerGroup(group);
    const std::string row = std::string(LIST) + "/BattleItem";
    EXPECT_EQ(Label(UIType::BattleMainView, row + "0/Money"), "10.00元");
    EXPECT_EQ(Label(UIType::BattleMainView, row + "0/Name"), "甲");
    EXPECT_FALSE(Shown(UIType::BattleMainView, row + "0/BtnBattle"));
    EXPECT_EQ(Label(UIType::BattleMainView, row + "0/TxtBtnBattle"), "抢夺成功");
    EXPECT_EQ(Label(UIType::BattleMainView, row + "1/TxtBtnBattle"), "抢夺失败");
    EXPECT_TRUE(Shown(UIType::BattleMainView, row + "2/BtnBattle"));
    // The outcome text of an open row is switched off as a component; its object stays, so the
    // check asks the component.
    EXPECT_FALSE(
        Find(UIType::BattleMainView, row + "2/TxtBtnBattle")->GetComponent<engine::Text>()->Enabled());

    // 2024-03-10 23:59:00 UTC is 2024-03-11 07:59:00 in the world's zone (UTC+8).
    HistoryInfos revenge{0,
                         0,
                         {{BattleDefine::TYPE_DELETED, 45, 1710115140000, "海鸥", 1, 68},
                          {BattleDefine::TYPE_FIGHT_BACK, 80, 1710115200000, "月亮", 1, 50},
                          {BattleDefine::TYPE_FIGHT_BACK, 35, 1710115260000, "小熊", 0, 0}}};
    Message::Send(OPERATION::REVENGE_INFOS, std::any(revenge));
    Message::Send(MsgType::BATTLE_REFRESH_UI);
    const std::string entry = std::string(RECORDS) + "/RevengeItem";
    // Amounts are kept in fen and shown in yuan: 45 becomes 0.45, with a minus because it was
    // taken from the player.
    EXPECT_EQ(Label(UIType::BattleMainView, entry + "0/Money"), "-0.45元");
    EXPECT_EQ(Label(UIType::BattleMainView, entry + "0/Time"), "2024-03-11 07:59:00");
    // The battle tab is the open one, so Shown would be false for every row here. The row's own
    // flag tells whether its button was hidden.
    EXPECT_TRUE(Find(UIType::BattleMainView, entry + "0/BtnBattle")->ActiveSelf());
    // A settled entry has no button whatever the result. The text beside it tells the two apart:
    // result 1 reads as won back, result 0 as failed.
    EXPECT_FALSE(Find(UIType::BattleMainView, entry + "1/BtnBattle")->ActiveSelf());
    EXPECT_EQ(Label(UIType::BattleMainView, entry + "1/TxtBtnBattle"), "已抢回");
    EXPECT_EQ(Label(UIType::BattleMainView, entry + "2/TxtBtnBattle"), "抢夺失败");
}

TEST_F(BattleScreensTest, EachTabAsksOnlyForItsOwnList) {
    // Opening on the revenge tab must ask for the history and leave the group alone. The switch of
    // tab below then adds the one request for the group and does not repeat the first.
    OpenBattleScreen(BattleMainContext::PAGE_REVENGE);
    EXPECT_EQ(Requests("world/history"), 1);
    EXPECT_EQ(Requests("world/user"), 0);
    EXPECT_TRUE(Shown(UIType::BattleMainView, "Panel/RecordList"));
    EXPECT_FALSE(Shown(UIType::BattleMainView, "Panel/BattleList"));

    ASSERT_TRUE(world_.Tap(Find(UIType::BattleMainView, "Panel/Tabs/TgBattle")));
    world_.Frames();
    EXPECT_EQ(Requests("world/user"), 1);
    EXPECT_EQ(Requests("world/history"), 1);
    EXPECT_TRUE(Shown(UIType::BattleMainView, "Panel/BattleList"));
    EXPECT_TRUE(Shown(UIType::BattleMainView, "Panel/BattleGroup"));
    EXPECT_FALSE(Shown(UIType::BattleMainView, "Panel/RecordList"));

    // A failed answer leaves the list as it was.
    AnswerGroup(GroupOf(2));
    // With false the held group stays. The answer without a value stands for a failed request, and
    // the two rows must still be there.
    MainView().SendRefreshCmd(false);
    Message::Send(OPERATION::BATTLE_INFOS);
    EXPECT_EQ(ShownRows(LIST).size(), 2u);
}

TEST_F(BattleScreensTest, CountsAndTheWaitForABoughtAttempt) {
    // The group comes before the screen opens, so the first count shown is already the 5 from the
    // answer.
    AnswerGroup(GroupOf(5));
    OpenBattleScreen(BattleMainContext::PAGE_BATTLE);
    EXPECT_EQ(Label(UIType::BattleMainView, "Panel/BattleGroup/BattleCnt"), "今日剩余抢夺次数:5");
    EXPECT_TRUE(Shown(UIType::BattleMainView, "Panel/BattleGroup/BtnAddCnt/Label"));
    EXPECT_FALSE(Shown(UIType::BattleMainView, "Panel/BattleGroup/BtnAddCnt/AddTimeTxt"));

    Battle().AddBattleCnt();  // what the video's reward does
    world_.RunSeconds(1.0);
    EXPECT_EQ(Label(UIType::BattleMainView, "Panel/BattleGroup/BattleCnt"), "今日剩余抢夺次数:6");
    // While the wait runs, the time takes the place of the label and the button cannot be pressed.
    // Twenty minutes less the second that has passed gives 19:59.
    EXPECT_EQ(Label(UIType::BattleMainView, "Panel/BattleGroup/BtnAddCnt/AddTimeTxt"), "19:59");
    EXPECT_FALSE(Shown(UIType::BattleMainView, "Panel/BattleGroup/BtnAddCnt/Label"));
    EXPECT_FALSE(Find(UIType::BattleMainView, "Panel/BattleGroup/BtnAddCnt")
                     ->GetComponent<engine::Button>()
                     ->Interactable());
    EXPECT_TRUE(Find(UIType::BattleMainView, "Panel/BattleGroup/BtnChange")
                    ->GetComponent<engine::Button>()
                    ->Interactable())
        << "changing the group has no wait";

    // The second already run and these twenty minutes are more than the wait, so the label returns
    // on the next frame.
    world_.Config().Clock().Advance(20 * 60);
    world_.Frames();
    EXPECT_TRUE(Shown(UIType::BattleMainView, "Panel/BattleGroup/BtnAddCnt/Label"));
    EXPECT_FALSE(Shown(UIType::BattleMainView, "Panel/BattleGroup/BtnAddCnt/AddTimeTxt"));

    // The wait and the number of purchases are separate limits. With the wait over the button can
    // be pressed again, and it is the tap that tells the player there is nothing left to add.
    Battle().UserData().leftAddCnt = 0;
    ASSERT_TRUE(world_.Tap(Find(UIType::BattleMainView, "Panel/BattleGroup/BtnAddCnt")));
    world_.Frames();
    EXPECT_EQ(ShownTip(), "已无可增加次数");
}

TEST_F(BattleScreensTest, WithNoAttemptsLeftARowOpensNoDuel) {
    AnswerGroup(GroupOf(2));
    // Has to follow the answer, because the first group of a player sets this count to 5. The
    // request sent by the opening screen is held, so nothing fills it up again.
    Battle().UserData().leftBattleCnt = 0;
    OpenBattleScreen(BattleMainContext::PAGE_BATTLE);
    ASSERT_TRUE(world_.Tap(Find(UIType::BattleMainView, std::string(LIST) + "/BattleItem0/BtnBattle")));
    world_.Frames(3);
    EXPECT_EQ(ShownTip(), "抢夺次数已用尽");
    // The check comes before the duel is opened, so no battle view may be on the stack, not even
    // for a moment behind the tip.
    EXPECT_EQ(Stack().GetUIType(UIType::BattleGameView), nullptr);
}

// The player's timing does not decide the duel. The result came with the group, and the tap on
// pause merely makes the cursor stop on the side that fits it.
TEST_F(BattleScreensTest, TheDuelEndsInTheServersOutcome) {
    struct Case {
        int row;
        bool won;
        const UIType* dialog;
        const char* content;
        const char* rowText;
    };
    AnswerGroup(GroupOf(2));  // 甲 wins 150 fen, 乙 loses
    OpenBattleScreen(BattleMainContext::PAGE_BATTLE);
    int left = 5;
    // Both duels run on the same open screen, so the second also proves that the first was closed
    // properly. The attempts go from 5 to 4 and then to 3, lost duel included.
    for (const Case& c : {Case{0, true, &UIType::BattleWinView, "+1.50元", "抢夺成功"},
                          Case{1, false, &UIType::BattleFailedView, "+0.00元", "抢夺失败"}}) {
        SCOPED_TRACE(c.content);
        const std::string row = std::string(LIST) + "/BattleItem" + std::to_string(c.row);
        ASSERT_TRUE(world_.Tap(Find(UIType::BattleMainView, row + "/BtnBattle")));
        ASSERT_TRUE(world_.RunUntil([&] { return Shown(UIType::BattleGameView, "Panel"); }));
        world_.RunSeconds(0.3);
        EXPECT_EQ(Label(UIType::BattleGameView, "Panel/Left/NameLeft"), "我的战名");
        EXPECT_EQ(Label(UIType::BattleGameView, "Panel/Right/NameRight"), c.row == 0 ? "甲" : "乙");

        // The cursor runs on, through both halves of the bar.
        auto& duel = *View(UIType::BattleGameView)->GetComponent<BattleGameView>();
        // The middle of the bar is x = 0. The left half reaches down to minus its width and the
        // right half up to its width, and each half's width is read from its own image.
        const float right = duel.rightImg->rectTransform.sizeDelta.x;
        const float leftWidth = duel.leftImg->rectTransform.sizeDelta.x;
        float lowest = 0, highest = 0;
        // Samples the cursor over forty frames and keeps both extremes. It has to pass the middle
        // of either half, which a cursor that stands still or stays on one side would not do.
        for (int i = 0; i < 40; ++i) {
            world_.Frames();
            const float x = duel.cursor->rectTransform.anchoredPosition.x;
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
        EXPECT_LT(lowest, -leftWidth / 2);
        EXPECT_GT(highest, right / 2);

        ASSERT_TRUE(world_.Tap(Find(UIType::BattleGameView, "Panel/BtnPause")));
        world_.Frames();
        const float rest = duel.cursor->rectTransform.anchoredPosition.x;
        // A win must stop within the right half and a loss within the left; the middle itself is
        // allowed for both.
        EXPECT_TRUE(c.won ? rest >= 0 && rest <= right : rest >= -leftWidth && rest <= 0) << rest;
        // Two steps of 0.3 seconds lie on either side of the half second: after the first there is
        // no dialog, after the second there is. The cursor is compared exactly, since it must not
        // move at all in between.
        world_.RunSeconds(0.3);
        EXPECT_EQ(Stack().GetUIType(*c.dialog), nullptr) << "the report waits half a second";
        EXPECT_EQ(duel.cursor->rectTransform.anchoredPosition.x, rest) << "and the cursor rests";
        world_.RunSeconds(0.3);
        ASSERT_NE(Dialog(*c.dialog), nullptr);
        EXPECT_EQ(Dialog(*c.dialog)->content, c.content);
        EXPECT_EQ(Stack().GetUIType(UIType::BattleGameView), nullptr) << "the duel has closed";
        // The context is on the stack before its view can be judged, so the label, the active flag
        // and the opacity are read after the dialog has had time to appear.
        world_.RunSeconds(0.5);
        EXPECT_EQ(Label(*c.dialog, "Panel/Content"), c.content);
        EXPECT_TRUE(View(*c.dialog)->ActiveSelf());
        EXPECT_EQ(View(*c.dialog)->GetComponent<engine::CanvasGroup>()->alpha, 1.0f) << "the dialog is seen";
        // Counts the local number down as part of the check. The label below is compared with the
        // new value, so this line must stay ahead of it.
        EXPECT_EQ(Battle().UserData().leftBattleCnt, --left);
        EXPECT_EQ(Label(UIType::BattleMainView, "Panel/BattleGroup/BattleCnt"),
                  "今日剩余抢夺次数:" + std::to_string(left));
        EXPECT_EQ(Label(UIType::BattleMainView, row + "/TxtBtnBattle"), c.rowText);

        // The dialog has to be gone before the next round taps a row of the screen beneath it.
        ASSERT_TRUE(world_.Tap(Find(*c.dialog, "Panel/BtnOk")));
        world_.RunSeconds(0.5);
        EXPECT_EQ(Stack().GetUIType(*c.dialog), nullptr);
    }
    EXPECT_EQ(Requests("world/add"), 1) << "only the won robbery is reported";
}

TEST_F(BattleScreensTest, AFightBackSettlesTheRevengeEntry) {
    // Brings the five attempts without which the fight back would be refused with a tip.
    AnswerGroup(GroupOf(1));
    // The player lost 45 and can win back 68; the result 1 makes this duel a win, and the dialog
    // shows the 68.
    HistoryInfos revenge{0, 0, {{BattleDefine::TYPE_DELETED, 45, 1710115140000, "海鸥", 1, 68}}};
    Message::Send(OPERATION::REVENGE_INFOS, std::any(revenge));
    OpenBattleScreen(BattleMainContext::PAGE_REVENGE);
    const std::string entry = std::string(RECORDS) + "/RevengeItem0";
    ASSERT_TRUE(world_.Tap(Find(UIType::BattleMainView, entry + "/BtnBattle")));
    ASSERT_TRUE(world_.RunUntil([&] { return Shown(UIType::BattleGameView, "Panel"); }));
    world_.RunSeconds(0.2);
    // A new revenge list arrives during the duel: the result still settles the entry held now.
    Message::Send(OPERATION::REVENGE_INFOS, std::any(revenge));
    ASSERT_TRUE(world_.Tap(Find(UIType::BattleGameView, "Panel/BtnPause")));
    // Longer than the half second between the stop of the cursor and the report.
    world_.RunSeconds(0.7);
    ASSERT_NE(Dialog(UIType::BattleWinView), nullptr);
    EXPECT_EQ(Dialog(UIType::BattleWinView)->content, "+0.68元");
    // Read from the list held now, the one that came in during the duel. Settling just the entry
    // that was tapped would leave this one open, and the row would offer the same fight again.
    EXPECT_EQ(Battle().revengeHistorys->list.at(0).type, BattleDefine::TYPE_FIGHT_BACK);
    EXPECT_EQ(Label(UIType::BattleMainView, entry + "/TxtBtnBattle"), "已抢回");
    EXPECT_FALSE(Find(UIType::BattleMainView, entry + "/BtnBattle")->ActiveSelf());
    EXPECT_EQ(Requests("world/add"), 1);
}

TEST_F(BattleScreensTest, TheHistoryCountsAndListsThePlayersRobberies) {
    OpenBattleScreen(BattleMainContext::PAGE_BATTLE);
    ASSERT_TRUE(world_.Tap(Find(UIType::BattleMainView, "Panel/BtnHistory")));
    ASSERT_TRUE(world_.RunUntil([&] { return View(UIType::BattleHistoryView) != nullptr; }));
    // The battle tab asked for the group and not for the history, so this one request was made by
    // the history screen.
    EXPECT_EQ(Requests("world/history"), 1);
    // The total of 3 is larger than the two entries listed. The headline has to show the server's
    // number, not the length of the list. The entries come newest first, to prove that they are
    // sorted.
    HistoryInfos history{3,
                         0,
                         {{BattleDefine::TYPE_FIGHT, 150, 1710115200000, "乙", 0, 0},
                          {BattleDefine::TYPE_FIGHT, 120, 1710115140000, "甲", 0, 0}}};
    Message::Send(OPERATION::BATTLE_HISTORY, std::any(history));
    world_.RunSeconds(0.4);
    EXPECT_EQ(Label(UIType::BattleHistoryView, "Panel/HistoryTxt"), "已成功抢夺3次");
    const std::string rows = std::string(RECORDS) + "/HistoryItem";
    EXPECT_EQ(Label(UIType::BattleHistoryView, rows + "0/Name"), "甲") << "oldest first";
    EXPECT_EQ(Label(UIType::BattleHistoryView, rows + "0/Money"), "+1.20元");
    // The later of the two robberies, at midnight UTC, reads 08:00 in the zone eight hours ahead.
    EXPECT_EQ(Label(UIType::BattleHistoryView, rows + "1/Time"), "2024-03-11 08:00:00");
}

TEST_F(BattleScreensTest, TheRobbedNoticeOpensTheBattleScreenOnItsBattleTab) {
    BattleHeart heart;
    heart.status = BattleDefine::STATUS_DELETED;
    heart.name = "海鸥";
    heart.credit = 45;
    // The heartbeat alone has to bring up the notice, with no battle screen open before it. Its
    // text joins the name and the credit, 45 fen shown as 0.45.
    Message::Send(OPERATION::BATTLE_HEART, std::any(heart));
    ASSERT_TRUE(world_.RunUntil([&] { return View(UIType::BattleNotifyView) != nullptr; }));
    world_.RunSeconds(0.4);
    EXPECT_EQ(Label(UIType::BattleNotifyView, "Panel/Title"), "通知");
    EXPECT_EQ(Label(UIType::BattleNotifyView, "Panel/Content"), "海鸥抢走了你0.45元，快去抢回来吧！");
    world_.Screenshot("battle-notice");
    ASSERT_TRUE(world_.Tap(Find(UIType::BattleNotifyView, "Panel/BtnOk")));
    // Waits for the context and not for the view, because the page to open on is stored in the
    // context.
    ASSERT_TRUE(world_.RunUntil([&] { return Stack().GetUIType(UIType::BattleMainView) != nullptr; }));
    const auto* main =
        dynamic_cast<const BattleMainContext*>(Stack().GetUIType(UIType::BattleMainView).get());
    EXPECT_EQ(main->page, BattleMainContext::PAGE_BATTLE);
}

// The button is hidden by its scale, 0 instead of 1, and follows the tutorial flag from one frame
// to the next.
TEST_F(BattleScreensTest, TheBattleButtonShowsOnlyWhileRedPacketsWorkAndOpensAfterLogin) {
    engine::GameObject* object = engine::GameObject::Create("BattleButton");
    auto* button = object->AddComponent<RedBattleButton>();
    world_.Frames();
    EXPECT_EQ(object->rectTransform.localScale.x, 1.0f);
    TGameData::SetHasFinishTutorial(false);
    world_.Frames();
    EXPECT_EQ(object->rectTransform.localScale.x, 0.0f);
    // Put back so that the login is the one thing that differs between the two clicks below.
    TGameData::SetHasFinishTutorial(true);

    BlockManager::inst().isLogin = false;
    button->OnClick();
    // Gives a screen opened by mistake the time to reach the stack before the check for none.
    world_.Frames(2);
    EXPECT_EQ(Stack().GetUIType(UIType::BattleMainView), nullptr) << "nothing before login";
    BlockManager::inst().isLogin = true;
    button->OnClick();
    ASSERT_TRUE(world_.RunUntil([&] { return Stack().GetUIType(UIType::BattleMainView) != nullptr; }));
    EXPECT_EQ(dynamic_cast<const BattleMainContext*>(Stack().GetUIType(UIType::BattleMainView).get())->page,
              BattleMainContext::PAGE_BATTLE);
}

}  // namespace
