// Red packets: query, bank, and the balance they build, through real HTTPS.
#include <gtest/gtest.h>

#include "devserver/support/RunningServer.h"

namespace {

using devtest::RunningServer;
using nlohmann::json;

// The tests below use type 0 for plain packets, 1 for boxes and 2 for wheel slots.
json Reward(int type) {
    return {{"type", type}, {"version", 100}, {"lang", "zh"}};
}

class RedPacketApiTest : public ::testing::Test {
protected:
    devtest::TempFolder state;
    RunningServer server{devtest::TestOptions(state.Path())};
    // Tests log in again with this same uuid to read the account's totals and counters.
    std::string token = server.Login("device-r");
};

TEST_F(RedPacketApiTest, APendingPacketKeepsItsAmountUntilBankedOnce) {
    const auto query = server.Call("award/wheel", Reward(0), token);
    ASSERT_EQ(query.code, 200);
    const int credit = query.data["credit"];
    EXPECT_GT(credit, 0);
    // Asking for a packet only makes it pending; the balance moves when it is banked.
    EXPECT_EQ(query.data["total"], 0);
    EXPECT_EQ(query.data["type"], 0);
    EXPECT_EQ(query.data["status"], 0);
    EXPECT_EQ(server.Call("award/wheel", Reward(0), token).data["credit"], credit)
        << "asking again gives the same";

    const auto bank = server.Call("credit/wheel", Reward(0), token);
    ASSERT_EQ(bank.code, 200);
    EXPECT_EQ(bank.data["credit"], credit);
    EXPECT_EQ(bank.data["total"], credit);

    // Banking with nothing pending is a success that pays 0, so a repeated request cannot pay
    // twice.
    const auto twice = server.Call("credit/wheel", Reward(0), token);
    EXPECT_EQ(twice.code, 200);
    EXPECT_EQ(twice.data["credit"], 0) << "nothing pending: nothing paid";
    EXPECT_EQ(twice.data["total"], credit);

    const auto login = server.Call("user/start", {{"uuid", "device-r"}});
    EXPECT_EQ(login.data["total"], credit);
    // Two queries and two bank requests were sent, yet both counters stand at 1: the repeats do
    // not count.
    EXPECT_EQ(login.data["videoCount"], 1);
    EXPECT_EQ(login.data["candy"], 1);
}

TEST_F(RedPacketApiTest, EachKindHasItsOwnPendingPacket) {
    // Both packets are pending at once and are banked in the opposite order, so a single shared
    // slot would pay the wrong amount.
    const int wheel = server.Call("award/wheel", Reward(2), token).data["credit"];
    const int box = server.Call("award/wheel", Reward(1), token).data["credit"];
    const auto bankBox = server.Call("credit/wheel", Reward(1), token);
    EXPECT_EQ(bankBox.data["credit"], box);
    const auto bankWheel = server.Call("credit/wheel", Reward(2), token);
    EXPECT_EQ(bankWheel.data["credit"], wheel);
    EXPECT_EQ(bankWheel.data["total"], box + wheel);
}

TEST_F(RedPacketApiTest, UnknownKindsAreRefused) {
    // The last record holds the text "0" instead of a number, and is refused like a kind out of
    // range.
    for (const json& record : {Reward(3), Reward(-1), json{{"type", "0"}}}) {
        const auto answer = server.Call("award/wheel", record, token);
        EXPECT_EQ(answer.code, 400) << record.dump();
        EXPECT_EQ(server.Call("credit/wheel", record, token).code, 400) << record.dump();
    }
}

TEST_F(RedPacketApiTest, TheDailyLimitsAreEnforcedUntilTheNextDay) {
    // Wheel slots: 20 a day (plain packets 50, boxes 100 go the same way).
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(server.Call("award/wheel", Reward(2), token).code, 200) << i;
        ASSERT_EQ(server.Call("credit/wheel", Reward(2), token).code, 200) << i;
    }
    // The 21st query is already refused, before there is anything to bank, and the login below
    // still counts 20.
    const auto refused = server.Call("award/wheel", Reward(2), token);
    EXPECT_EQ(refused.code, 429);
    EXPECT_EQ(server.Call("award/wheel", Reward(1), token).code, 200) << "each kind has its own limit";
    EXPECT_EQ(server.Call("user/start", {{"uuid", "device-r"}}).data["wheelCount"], 20);

    // The clock hook takes seconds to move forward; 86400 is a full day, so the count starts
    // afresh whatever the time is now. The token from before the jump still works.
    ASSERT_EQ(server.Hook("POST", "clock", std::to_string(24 * 60 * 60))->status, 200);
    EXPECT_EQ(server.Call("award/wheel", Reward(2), token).code, 200);
}

TEST(RedPacketThresholdTest, PacketsFillTheBalanceUpToTheThresholdAndSaySo) {
    devtest::TempFolder state;
    auto options = devtest::TestOptions(state.Path());
    // Amounts are in hundredths, so 300 is the 3.00元 in the final text. It must be set before the
    // server is built from these options.
    options.economy.redrawThreshold = 300;
    RunningServer server(options);
    const std::string token = server.Login("device-t");
    int total = 0;
    std::vector<int> credits;
    std::string text;
    // The bound of 200 ends the loop if the packets become too small to ever reach the threshold.
    for (int i = 0; i < 200 && total < 300; ++i) {
        credits.push_back(server.Call("award/wheel", Reward(0), token).data["credit"]);
        const auto bank = server.Call("credit/wheel", Reward(0), token);
        total = bank.data["total"];
        text = bank.data["text"];
        // The balance may land on the threshold but not pass it, so the last packet has to fit
        // into what is left.
        ASSERT_LE(total, 300);
    }
    EXPECT_EQ(total, 300);
    EXPECT_EQ(text, "红包余额已满3.00元，可以提现了");
    // Packets get smaller as the balance fills up, so the first must be larger than the last.
    EXPECT_GT(credits.front(), credits.back());
}

}  // namespace
