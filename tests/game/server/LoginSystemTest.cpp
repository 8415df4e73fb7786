// The check-in calendar cache.
#include <gtest/gtest.h>

#include <vector>

#include "game/config/TGameData.h"
#include "game/launch/Message.h"
#include "game/launch/MsgType.h"
#include "game/server/BaseConfig.h"
#include "game/server/BlockManager.h"
#include "game/server/LoginSystem.h"
#include "game/server/support/ClientWorld.h"

namespace {

class LoginSystemTest : public ClientWorld {
protected:
    LoginSystem& Login() { return *LoginSystem::Instance(); }
    // Each row is interval, status, type, credit, in that order. In the tests below status 1 is a
    // day already checked in and status 2 the day that can be checked in now.
    static std::vector<CheckinInfo> Days(std::vector<std::array<int, 4>> rows) {
        std::vector<CheckinInfo> days;
        for (auto [interval, status, type, credit] : rows)
            days.push_back({interval, status, type, credit});
        return days;
    }
};

// The calendar's amount overrides the server's 0 and 7 on the first two rows, whose types are 1
// and 2. GetTodoInfo picks the row with status 2, so its interval is 1.
TEST_F(LoginSystemTest, NonRedDaysShowTheCalendarAmounts) {
    Login().OnCheckHistory(std::any(Days({{0, 1, 1, 0}, {1, 2, 2, 7}, {2, 3, 0, 58}, {9, 3, 3, 5}})));
    ASSERT_TRUE(Login().CheckinInfos.has_value());
    const auto& days = *Login().CheckinInfos;
    EXPECT_EQ(days[0].credit, 20000);
    EXPECT_EQ(days[1].credit, 20000);
    EXPECT_EQ(days[2].credit, 58);  // a red-packet day keeps the server's amount
    EXPECT_EQ(days[3].credit, -1);  // outside the calendar: no amount, and no read past the table
    EXPECT_FALSE(Login().HasCheckInComplete());
    ASSERT_TRUE(Login().GetTodoInfo().has_value());
    EXPECT_EQ(Login().GetTodoInfo()->interval, 1);
    EXPECT_TRUE(Login().IsLoadingSuccess());
}

TEST_F(LoginSystemTest, AllCheckedIsCompleteWithNothingToDo) {
    Login().OnCheckHistory(std::any(Days({{0, 1, 0, 58}, {1, 1, 1, 0}, {2, 1, 0, 88}})));
    EXPECT_TRUE(Login().HasCheckInComplete());
    EXPECT_FALSE(Login().GetTodoInfo().has_value());
    EXPECT_FALSE(Login().HasCheckIn());
}

// The second RequestData sends nothing because the first is still open.
TEST_F(LoginSystemTest, OneRequestAtATimeAndAFailedAnswerClearsTheList) {
    EnableClient();
    Login().RequestData();
    Login().RequestData();
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::CHECKIN_HISTORY).size(), 1u);

    // Handing over a list directly stands in for the answer and ends the open request, so the next
    // RequestData is accepted.
    Login().OnCheckHistory(std::any(Days({{0, 2, 1, 0}})));
    Login().RequestData();
    EXPECT_TRUE(Login().isRequesting);
    // The earlier list does not count as loaded while a new request is open.
    EXPECT_FALSE(Login().IsLoadingSuccess());
    AnswerRaw(OPERATION::CHECKIN_HISTORY, {0, "", "Connection refused"});
    Frames(3);
    EXPECT_FALSE(Login().isRequesting);
    // A failure empties the list; the old days are not kept.
    EXPECT_FALSE(Login().CheckinInfos.has_value());
    EXPECT_FALSE(Login().HasCheckInComplete());
}

TEST_F(LoginSystemTest, NewDayAsksAgainAndCheckInNeedsRedPackets) {
    EnableClient();
    // The first access creates the instance that listens for the message, so it has to come before
    // Send.
    Login();  // awake: listening
    Message::Send(MsgType::TOMORROW_COMMING);
    Frames();
    EXPECT_EQ(RequestsTo(OPERATION::CHECKIN_HISTORY).size(), 1u);

    // One day is open from here on, so the checks below turn only on the tutorial flag and then on
    // Init(false), either of which is enough to withhold the check-in.
    Login().OnCheckHistory(std::any(Days({{0, 2, 1, 0}})));
    TGameData::SetHasFinishTutorial(false);
    EXPECT_FALSE(Login().HasCheckIn());
    TGameData::SetHasFinishTutorial(true);
    EXPECT_TRUE(Login().HasCheckIn());
    BlockManager::inst().Init(false);
    EXPECT_FALSE(Login().HasCheckIn());
}

}  // namespace
