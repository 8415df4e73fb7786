// The seven-day check-in against the server's clock, through real HTTPS.
#include <gtest/gtest.h>

#include "devserver/support/RunningServer.h"

namespace {

using devtest::RunningServer;

constexpr int DAY_SECONDS = 24 * 3600;

class CheckinApiTest : public ::testing::Test {
protected:
    // Joins the seven states into one string, a digit per day: 1 checked, 2 claimable, 3 later.
    std::string Statuses() {
        const auto history =
            server.Call("user/checkinhistory", {{"type", 0}, {"version", 100}, {"lang", "zh"}}, token);
        EXPECT_EQ(history.code, 200);
        std::string text;
        for (const auto& day : history.data)
            text += std::to_string(day["checkStatus"].get<int>());
        return text;
    }
    devtest::Envelope CheckIn(int day) { return server.Call("credit/checkin", {{"day", day}}, token); }
    // Logs in again (as the game does at each start), which also renews the token.
    int Total() {
        const auto login = server.Call("user/start", {{"uuid", "device-k"}});
        token = login.data["token"];
        return login.data["total"];
    }
    void NextDay(int days = 1) {
        ASSERT_EQ(server.Hook("POST", "clock", std::to_string(days * DAY_SECONDS))->status, 200);
    }

    devtest::TempFolder state;
    RunningServer server{devtest::TestOptions(state.Path())};
    std::string token = server.Login("device-k");
};

TEST_F(CheckinApiTest, OneDayADayAlongTheServerDate) {
    const auto history = server.Call("user/checkinhistory", {{"type", 0}}, token);
    ASSERT_EQ(history.data.size(), 7u);
    EXPECT_EQ(history.data[2]["type"], 0);
    EXPECT_EQ(history.data[2]["credit"], 58);
    EXPECT_EQ(history.data[0]["interval"], 0);
    EXPECT_EQ(Statuses(), "2333333");

    // Days count from 0, so on the first day only index 0 can be claimed.
    EXPECT_EQ(CheckIn(1).code, 400) << "only today's day";
    ASSERT_EQ(CheckIn(0).code, 200);
    EXPECT_EQ(CheckIn(0).code, 409);
    EXPECT_EQ(Statuses(), "1333333");

    NextDay();
    EXPECT_EQ(Statuses(), "1233333");
    ASSERT_EQ(CheckIn(1).code, 200);
    NextDay();
    // Taken after the clock has moved and just before the check-in, so the difference is the
    // payment for that day alone.
    const int before = Total();
    const auto red = CheckIn(2);
    ASSERT_EQ(red.code, 200);
    EXPECT_EQ(red.data["credit"], 58);
    EXPECT_EQ(Total(), before + 58) << "red-packet days pay into the balance";
    EXPECT_EQ(Statuses(), "1113333");

    // Two days on, the last check-in is no longer yesterday's, so the streak of three is lost and
    // the week starts over.
    NextDay(2);  // a day missed
    EXPECT_EQ(Statuses(), "2333333");
}

TEST_F(CheckinApiTest, AFullWeekEndsTheCycle) {
    for (int day = 0; day < 7; ++day) {
        ASSERT_EQ(CheckIn(day).code, 200) << day;
        // The clock stays put after the seventh check-in, because the completed week shows only on
        // that same day; the next day opens a new cycle.
        if (day < 6) NextDay();
    }
    EXPECT_EQ(Statuses(), "1111111");
    // Only the three red-packet days pay into the balance, 334 in total; the gold days add nothing
    // to it.
    EXPECT_EQ(Total(), 58 + 88 + 188);
    NextDay();
    EXPECT_EQ(Statuses(), "2333333");
}

}  // namespace
