// The daily bonuses of the task tab as a player meets them: the real program, headless, against
// the real dev server, its wall clock set with --now. The afternoon windows follow the hour of
// the start; the daily gold comes back after midnight.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

const std::string CONTENT = "QuizCanvas/TaskPage/Scroll/Viewport/Content/";
const std::string AFTERNOON = CONTENT + "Daily/Afternoon/";
// Run puts this before every script, so a script starts with the task tab already open.
const std::string OPEN_TAB = "wait 12\ntap QuizCanvas/TabBar/Tab2\nwait 1\n";

std::string Window(int w, const std::string& state) {
    return "expect-text " + AFTERNOON + "Windows/Window" + std::to_string(w) + "/State " + state + "\n";
}

// The one button carries no window number: w must be the window open at the run's clock time, or
// the state check looks at the wrong one.
std::string ClaimAfternoon(int w) {
    return "tap " + AFTERNOON + "Button\nwait 0.2\nexpect-text QuizCanvas/TipToast/Text 领取成功\n" +
           Window(w, "已领取");
}

class TaskTabJourneyTest : public ::testing::Test {
protected:
    TaskTabJourneyTest() : game_(server_, server_.StateDir() / "game") {}

    // Returns -1 when the saved data is not valid JSON, and 0 when it parses but holds no
    // goldNumber entry yet.
    long Gold(const fs::path& data) const {
        const auto saved = nlohmann::json::parse(game_.SavedData(data), nullptr, false);
        if (saved.is_discarded()) return -1;
        for (const auto& entry : saved["preferences"])
            if (entry.value("key", "") == "goldNumber") return entry["value"].get<long>();
        return 0;
    }
    // Each call is a new start of the game at the given time; passing the same data folder again
    // carries claims and gold over.
    void Run(const std::string& script, const fs::path& data, const std::string& now) {
        const GameProgram::Run run = game_.RunScript(OPEN_TAB + script, data, now);
        ASSERT_EQ(run.status, 0) << now << "\n" << run.output;
    }

    // Must stay declared before game_, whose initializer uses server_.
    DevServerProcess server_;
    GameProgram game_;
};

TEST_F(TaskTabJourneyTest, TheAfternoonButtonClaimsTheWindowOfTheHourAnEarlierOneUnclaimedHasExpired) {
    ASSERT_FALSE(server_.Origin().empty()) << server_.Errors();
    const fs::path early = game_.Folder() / "early";
    Run(Window(0, "x8000") + ClaimAfternoon(0) + Window(1, "x8000"), early, "2026-03-02T14:30:00");
    EXPECT_EQ(Gold(early), 8000);
    // Same folder, 21:00: window 0 stays claimed, window 1 lapsed unclaimed, and the button now
    // pays window 2, so 8000 + 8000 = 16000.
    Run(Window(0, "已领取") + Window(1, "已过期") + ClaimAfternoon(2), early, "2026-03-02T21:00:00");
    EXPECT_EQ(Gold(early), 16000);

    // A new folder starts without claims. At exactly 15:00 window 0 has already expired, so its
    // end is exclusive.
    const fs::path late = game_.Folder() / "late";
    Run(Window(0, "已过期") + Window(1, "x8000") + ClaimAfternoon(1), late, "2026-03-02T15:00:00");
    EXPECT_EQ(Gold(late), 8000);
}

TEST_F(TaskTabJourneyTest, TheDailyGoldClaimedAtOneMinuteToMidnightIsThereAgainAfterMidnight) {
    ASSERT_FALSE(server_.Origin().empty()) << server_.Errors();
    const fs::path data = game_.Folder() / "player";
    const std::string claim = "tap " + CONTENT + "Daily/DailyGold/Button\nwait 3\n";
    Run(claim, data, "2026-03-02T23:59:00");
    EXPECT_EQ(Gold(data), 2000);
    // Only 90 seconds later but on the next date: a second 2000 makes 4000, where a refused claim
    // would leave 2000.
    Run(claim, data, "2026-03-03T00:00:30");
    EXPECT_EQ(Gold(data), 4000);
}

}  // namespace
