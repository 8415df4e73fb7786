// Cash-out: threshold, review, approval (by command and by delay), history.
#include <gtest/gtest.h>

#include <sstream>

#include "devserver/ApproveCommand.h"
#include "devserver/support/RunningServer.h"

namespace {

using devtest::RunningServer;
using nlohmann::json;

// Balances count hundredths of a yuan, so 200 is the 2.00元 that the messages show.
constexpr int THRESHOLD = 200;

json Reward(int type) {
    return {{"type", type}, {"version", 100}, {"lang", "zh"}};
}

// The defaults are the same on every call, so repeated requests match the account and name that
// the first cash-out bound. A test passes other values to break that match.
json Redraw(const std::string& alipay = "pay@example.test", const std::string& name = "张三") {
    return {{"version", 100}, {"payNumber", alipay}, {"phoneNumber", "13800000000"}, {"name", name}};
}

// Options() is called while the server member is being built and reads the state folder, so the
// folder has to stay declared before the server, and the server before the token.
class CashOutApiTest : public ::testing::Test {
protected:
    devserver::ServeOptions Options() {
        auto options = devtest::TestOptions(state.Path());
        options.economy.redrawThreshold = THRESHOLD;
        return options;
    }

    // Banks packets until the balance reaches the threshold; returns the balance.
    int FillUp() {
        int total = 0;
        // Boxes first (100 a day), then plain packets and wheel slots once a kind's daily limit is used up.
        for (int i = 0; i < 200 && total < THRESHOLD; ++i) {
            // Takes the first kind whose award is still granted, banks it and starts over from
            // type 1. A refused award means that kind is used up, so the next is tried.
            for (int type : {1, 0, 2}) {
                if (server.Call("award/wheel", Reward(type), token).code != 200) continue;
                // The award has to come before the credit request of the same type, which banks it
                // and returns the new balance.
                total = server.Call("credit/wheel", Reward(type), token).data["total"];
                break;
            }
        }
        return total;
    }

    int Approve(std::vector<std::string> orders, bool all = false, bool refuse = false) {
        devserver::ApproveOptions options;
        // The command works on the server's state folder while that server is running, and the
        // server has to notice the change by itself.
        options.stateDir = state.Path();
        options.orders = std::move(orders);
        options.all = all;
        options.refuse = refuse;
        // Both streams are emptied first, so a check on the text sees this run and not an earlier
        // one.
        out.str("");
        err.str("");
        return devserver::ApproveCommand::Run(options, out, err);
    }

    // Logs in again (as the game does at each start), which also renews the token.
    int Status() {
        const auto login = server.Call("user/start", {{"uuid", "device-c"}});
        token = login.data["token"];
        // As the tests below show: 0 with no cash-out, 1 under review, 2 paid, 3 refused, and 4
        // when the threshold is reached again after a paid one.
        return login.data["status"];
    }

    devtest::TempFolder state;
    RunningServer server{Options()};
    std::string token = server.Login("device-c");
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CashOutApiTest, OnlyAtTheThresholdThenUnderReviewUntilApprovedThenInTheHistory) {
    const auto early = server.Call("user/redraw", Redraw(), token);
    EXPECT_EQ(early.code, 403);
    EXPECT_EQ(early.msg, "红包余额达到2.00元方可提现");

    // FillUp stops at or above the threshold, so the equality also says that the last packet does
    // not carry the balance past 200.
    ASSERT_EQ(FillUp(), THRESHOLD);
    EXPECT_EQ(Status(), 0);
    const auto redraw = server.Call("user/redraw", Redraw(), token);
    ASSERT_EQ(redraw.code, 200) << redraw.msg;
    EXPECT_EQ(redraw.data["status"], 1);
    EXPECT_EQ(redraw.data["total"], 0);
    EXPECT_EQ(redraw.data["credit"], 0);
    EXPECT_FALSE(redraw.data["text"].get<std::string>().empty());
    EXPECT_EQ(Status(), 1);
    EXPECT_EQ(server.Call("user/redraw", Redraw(), token).code, 409) << "one cash-out at a time";
    EXPECT_TRUE(server.Call("user/history", Reward(0), token).data.empty()) << "not paid yet";

    ASSERT_EQ(Approve({}, true), 0) << err.str();
    EXPECT_NE(out.str().find("approved "), std::string::npos);
    EXPECT_NE(out.str().find("2.00元"), std::string::npos);
    EXPECT_EQ(Status(), 2);
    const auto history = server.Call("user/history", Reward(0), token);
    ASSERT_EQ(history.data.size(), 1u);
    const std::string order = history.data[0]["redrawM"];
    EXPECT_EQ(order.size(), 18u);
    // The time is in milliseconds; a current time in seconds is about a thousand times smaller and
    // would fail.
    EXPECT_GT(history.data[0]["bonusT"].get<int64_t>(), 1'600'000'000'000);

    EXPECT_EQ(Approve({order}), 1) << "already paid";
    EXPECT_EQ(Approve({"no-such-order"}), 1);
    // Approving all with nothing waiting counts as success, whereas naming an order that cannot be
    // approved exits with 1.
    EXPECT_EQ(Approve({}, true), 0);
    EXPECT_NE(out.str().find("no cash-out is waiting"), std::string::npos);

    // Back at the threshold after a paid cash-out: state 4.
    ASSERT_EQ(FillUp(), THRESHOLD);
    EXPECT_EQ(Status(), 4);
}

TEST_F(CashOutApiTest, TheFirstCashOutBindsTheAlipayAccountAndName) {
    ASSERT_EQ(FillUp(), THRESHOLD);
    ASSERT_EQ(server.Call("user/redraw", Redraw(), token).code, 200);
    ASSERT_EQ(Approve({}, true), 0);
    ASSERT_EQ(FillUp(), THRESHOLD);
    // Each request differs from the bound details in one field. Both refusals leave the balance
    // alone, so the matching request below can still go through.
    EXPECT_EQ(server.Call("user/redraw", Redraw("other@example.test"), token).msg,
              "一台手机只可绑定一个支付宝账号");
    EXPECT_EQ(server.Call("user/redraw", Redraw("pay@example.test", "李四"), token).msg,
              "提现账号姓名绑定后不可更改");
    EXPECT_EQ(server.Call("user/redraw", Redraw(), token).code, 200);
    // A cash-out is already under review by now, yet the answer is 400 and not 409, so missing
    // details are checked before that.
    for (const json& incomplete : {Redraw(""), Redraw("pay@example.test", "")})
        EXPECT_EQ(server.Call("user/redraw", incomplete, token).code, 400);
}

TEST_F(CashOutApiTest, ARefusedCashOutIsRefunded) {
    ASSERT_EQ(FillUp(), THRESHOLD);
    ASSERT_EQ(server.Call("user/redraw", Redraw(), token).code, 200);
    // The second flag refuses what is waiting instead of approving it.
    ASSERT_EQ(Approve({}, true, true), 0);
    EXPECT_NE(out.str().find("refused "), std::string::npos);
    const auto login = server.Call("user/start", {{"uuid", "device-c"}});
    token = login.data["token"];
    EXPECT_EQ(login.data["status"], 3);
    // The request had taken the balance to 0, so the full 200 has come back.
    EXPECT_EQ(login.data["total"], THRESHOLD);
    EXPECT_TRUE(server.Call("user/history", Reward(0), token).data.empty());
}

// Needs a review delay in its options, here 3,600,000 ms or one hour, so it builds its own server
// instead of using the fixture.
TEST(CashOutDelayTest, ACashOutIsPaidOnceTheReviewDelayHasPassed) {
    devtest::TempFolder state;
    auto options = devtest::TestOptions(state.Path());
    options.economy.redrawThreshold = THRESHOLD;
    options.economy.approveAfterMs = 3600 * 1000;
    RunningServer server(options);
    std::string token = server.Login("device-d");
    auto status = [&] {
        const auto login = server.Call("user/start", {{"uuid", "device-d"}});
        token = login.data["token"];
        return login.data["status"].get<int>();
    };
    for (int i = 0; i < 200; ++i) {
        server.Call("award/wheel", Reward(0), token);
        if (server.Call("credit/wheel", Reward(0), token).data["total"] >= THRESHOLD) break;
    }
    const auto redraw = server.Call("user/redraw", Redraw(), token);
    ASSERT_EQ(redraw.code, 200);
    // Taken from the server's clock, which the hook below moves. The payment is expected 3,600,000
    // ms after this, not 3,700,000, although it is first seen after 3700 seconds.
    const int64_t requested = server.Server().Clock().NowMs();

    // 3500 seconds is 100 short of the delay, so the cash-out is still under review; the next 200
    // make 3700 and pass it.
    ASSERT_EQ(server.Hook("POST", "clock", "3500")->status, 200);
    EXPECT_EQ(status(), 1);
    ASSERT_EQ(server.Hook("POST", "clock", "200")->status, 200);
    EXPECT_EQ(status(), 2);
    const auto history = server.Call("user/history", Reward(0), token);
    ASSERT_EQ(history.data.size(), 1u);
    // Dated at the end of the wait, not when it was noticed.
    EXPECT_NEAR(history.data[0]["bonusT"].get<int64_t>(), requested + 3600 * 1000, 2000);
}

}  // namespace
