// The red-packet screens as a player meets them: the real program, headless, against the real
// dev server, every screen reached with open-view. A threshold of 3 fen (a dev-server option)
// makes the balance reach it after three packets of 1 fen each; the cash-out and its approval are
// checked in the server's own state and through its approve command.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"
#include "e2e/support/QuizObservation.h"
#include "e2e/support/ServerState.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* NOW = "2026-03-02T10:00:00";
constexpr const char* WALLET = "CanvasRoot/RedPackageView3/Panel/";
constexpr const char* OPEN = "CanvasRoot/RedPackageView1/Panel/";
constexpr const char* RECEIVED = "CanvasRoot/RedPackageView2/Panel/";
constexpr const char* FORM = "CanvasRoot/RedPackageView5/Panel/";
constexpr const char* TIP = "CanvasRoot/TipView/Panel/Text";

// One packet opened from the open screen and banked with OK: the server's credit is shown first.
// (A hidden view keeps its last texts, so the received screen is awaited by time, not by text.)
std::string OpenAndBank(const std::string& credit) {
    return std::string("open-view RedPackageView1 redType=0\nwait 0.5\n") + "tap " + OPEN + "OpenBtn\n" +
           "wait 1.5\nexpect-active CanvasRoot/RedPackageView2 true\n" + "expect-text " + RECEIVED +
           "Note/Amount " + credit + "\n" + "tap " + RECEIVED + "OkBtn\nwait 1\n" + "tap " + WALLET +
           "CloseBtn\nwait 0.5\n";
}

// The cash-outs the server recorded: order, pay number, phone, holder, state.
std::vector<std::vector<std::string>> CashOuts(const fs::path& stateDir) {
    return server_state::Rows(stateDir,
                              "SELECT order_no, pay_number, phone, holder_name, state FROM cash_outs", 5);
}

class RedPacketScreensTest : public ::testing::Test {
protected:
    RedPacketScreensTest() : game_(server_, server_.StateDir() / "game") {}
    // The cash-out answer comes 2 s late, so the tip shown before it can be read.
    DevServerProcess server_{{"--redraw-threshold", "3", "--fault", "PERFORM_REDRAW=slow:2000@1"}};
    GameProgram game_;
};

TEST_F(RedPacketScreensTest, PacketsToTheThresholdThenACashOutItsReviewAndItsHistory) {
    ASSERT_FALSE(server_.Origin().empty()) << server_.Errors();
    const fs::path data = game_.Folder() / "player";
    const std::string wallet = std::string(WALLET);
    const GameProgram::Run first = game_.RunScript(
        "wait 12\n"
        // Below the threshold: the quiz's red-packet button opens the wallet with the balance, and
        // withdraw explains the server's threshold.
        "expect-text QuizCanvas/QuizPage/RedBtn/Balance 0.00元\n"
        "tap QuizCanvas/QuizPage/RedBtn\nwait 0.5\n"
        "expect-text " +
            wallet +
            "Balance 0.00元\n"
            "expect-text " +
            wallet +
            "Hint 余额满0.03元可提现\n"
            "tap " +
            wallet +
            "WithdrawBtn\nwait 0.5\n"
            "expect-text CanvasRoot/RedDialogView/Panel/Content 红包余额达到0.03元方可提现\n"
            "tap CanvasRoot/RedDialogView/Panel/BtnOk\nwait 0.5\n"
            "tap " +
            wallet +
            "CloseBtn\nwait 0.5\n"
            // Three packets of 1 fen: the first free, the others after a video.
            + OpenAndBank("0.01元") + OpenAndBank("0.01元") +
            "open-view RedPackageView1 redType=0\nwait 0.5\ntap " + OPEN +
            "OpenBtn\n"
            "wait 1.5\ntap " +
            RECEIVED +
            "OkBtn\nwait 1\n"
            "expect-text " +
            wallet +
            "Already 0.01元已存入\n"
            "expect-text " +
            wallet +
            "Balance 0.03元\n"
            "expect-text QuizCanvas/QuizPage/RedBtn/Balance 0.03元\n"
            // At the threshold: the form, which wants the name, then the account, then confirms.
            "tap " +
            wallet +
            "WithdrawBtn\nwait 0.5\n"
            "tap " +
            FORM + "ContinueBtn\nwait 0.2\nexpect-text " + TIP +
            " 请输入姓名\n"
            "type " +
            FORM +
            "NameRow/Name 张三\n"
            "tap " +
            FORM + "ContinueBtn\nwait 0.2\nexpect-text " + TIP +
            " 请输入支付宝账号\n"
            "type " +
            FORM +
            "ZfbRow/Zfb pay@example.test\n"
            "type " +
            FORM +
            "ContactRow/Contact 13800000000\n"
            "tap " +
            FORM +
            "ContinueBtn\nwait 0.5\n"
            "expect-text CanvasRoot/DialogView/Panel/Content "
            "一台手机只可绑定一个支付宝账号，绑定之后不可更改，请确认是否正确。\n"
            "tap CanvasRoot/DialogView/Panel/BtnOk\nwait 0.3\n"
            "expect-text " +
            TIP +
            " 提现成功,正在审核中\n"
            "wait 3\nexpect-text " +
            std::string(TIP) +
            " 提现申请已提交，请耐心等待审核\n"
            // Under review: the wallet's withdraw opens the notice.
            "open-view RedPackageView3\nwait 0.5\ntap " +
            wallet +
            "WithdrawBtn\nwait 0.5\n"
            "expect-active CanvasRoot/RedPackageView4 true\n"
            "expect-text CanvasRoot/RedPackageView4/Panel/Review/Text "
            "你有一笔0元提现正在审核处理中，若账号有误请联系support@lyricanto.test\n",
        data, NOW);
    ASSERT_EQ(first.status, 0) << first.output;

    // The first packet opens without a video, the others each after one.
    std::vector<std::string> opens;
    for (const GameProgram::Event& e : GameProgram::ReadEvents(first.analyticsLog)) {
        if (e.id == "RED_OPEN_SEND" || e.id == "RED_OPEN_FINISH")
            opens.push_back(e.id + ":" + e.Param("source"));
        if (e.id == "AD_RequireREWARD") opens.push_back("video");
    }
    EXPECT_EQ(opens, (std::vector<std::string>{
                         "RED_OPEN_SEND:ClickOpen_Free", "RED_OPEN_FINISH:ClickOpen_Free", "video",
                         "RED_OPEN_SEND:ClickOpen_AD", "RED_OPEN_FINISH:ClickOpen_AD", "video",
                         "RED_OPEN_SEND:ClickOpen_AD", "RED_OPEN_FINISH:ClickOpen_AD"}));
    EXPECT_EQ(server_state::Column(server_.StateDir() / "state",
                                   "SELECT type || ':' || credit FROM banked_packets ORDER BY id"),
              (std::vector<std::string>{"0:1", "0:1", "0:1"}))
        << "each OK banked a plain packet";
    auto cashOuts = CashOuts(server_.StateDir() / "state");
    ASSERT_EQ(cashOuts.size(), 1u);
    EXPECT_EQ(std::vector<std::string>(cashOuts[0].begin() + 1, cashOuts[0].end()),
              (std::vector<std::string>{"pay@example.test", "13800000000", "张三", "1"}));

    // Approved: after a restart the history button shows and lists the order; the bound fields
    // come back read-only.
    ASSERT_EQ(server_.ApproveAll(), 0);
    const GameProgram::Run second = game_.RunScript(
        "wait 12\nopen-view RedPackageView3\nwait 0.5\n"
        "expect-active " +
            wallet +
            "HistoryBtn true\n"
            "tap " +
            wallet +
            "HistoryBtn\nwait 1.5\n"
            "expect-active CanvasRoot/RedRedrawHistoryView true\n"
            "dump {DUMP}\n",
        data, NOW);
    ASSERT_EQ(second.status, 0) << second.output;
    const auto history = quiz_observation::DumpedObjects(second.dump);
    const std::string row = "CanvasRoot/RedRedrawHistoryView/Panel/List/Content/" + cashOuts[0][0] + "/Card/";
    ASSERT_EQ(history.count(row + "Order"), 1u) << "the order's row";
    EXPECT_EQ(quiz_observation::LabelOf(history, row + "Order"), "订单号：" + cashOuts[0][0]);
    const std::string date = quiz_observation::LabelOf(history, row + "Date");
    EXPECT_TRUE(std::regex_match(date, std::regex("日期：20\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d")))
        << date;
    EXPECT_EQ(CashOuts(server_.StateDir() / "state")[0][4], "2");

    const GameProgram::Run third =
        game_.RunScript("wait 12\nopen-view RedPackageView5\nwait 0.5\ndump {DUMP}\n", data, NOW);
    ASSERT_EQ(third.status, 0) << third.output;
    const auto form = quiz_observation::DumpedObjects(third.dump);
    for (const auto& [field, text, readOnly] :
         {std::tuple{"ZfbRow/Zfb", "pay@example.test", true}, std::tuple{"NameRow/Name", "张三", true},
          std::tuple{"ContactRow/Contact", "13800000000", true}}) {
        const auto node = form.find(std::string(FORM) + field);
        ASSERT_NE(node, form.end()) << field;
        EXPECT_EQ(node->second["inputText"], text) << field;
        EXPECT_EQ(node->second["readOnly"], readOnly) << field;
    }
}

TEST(RedPacketFailureTest, AFailedQueryClosesTheOpenScreenAndSendsNoFinish) {
    DevServerProcess server({"--fault", "QUERY_REWARD=code:500:busy@1"});
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    GameProgram game(server, server.StateDir() / "game");
    const GameProgram::Run run =
        game.RunScript(std::string("wait 12\nopen-view RedPackageView1 redType=0\nwait 0.5\ntap ") + OPEN +
                           "OpenBtn\nwait 1\nexpect-active CanvasRoot/RedPackageView1 false\nexpect-active "
                           "CanvasRoot/RedPackageView2 false\n",
                       game.Folder() / "player", NOW);
    ASSERT_EQ(run.status, 0) << run.output;
    int sent = 0, finished = 0;
    for (const GameProgram::Event& e : GameProgram::ReadEvents(run.analyticsLog)) {
        sent += e.id == "RED_OPEN_SEND";
        finished += e.id == "RED_OPEN_FINISH";
    }
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(finished, 0);
}

}  // namespace
