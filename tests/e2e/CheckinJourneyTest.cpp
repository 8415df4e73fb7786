// The seven-day check-in as a player meets it on the task tab: the real program, headless,
// against the real dev server. Each start fetches the server's list; a day is claimed from the
// panel; the dev server's clock is moved a day forward between starts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"
#include "e2e/support/ServerState.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* NOW = "2026-03-02T10:00:00";
const std::string PANEL = "QuizCanvas/TaskPage/Scroll/Viewport/Content/DailyCheck/";

// The day's claim: the panel before and after, with the tip of a gold day.
std::string ClaimDay(const std::string& signedBefore, const std::string& leftBefore,
                     const std::string& signedAfter, bool goldDay, const std::string& atStart = "") {
    return "wait 12\n" + atStart +
           "tap QuizCanvas/TabBar/Tab2\nwait 1\n"
           "expect-text " +
           PANEL + "Signed " + signedBefore + "\nexpect-text " + PANEL + "Left/Text " + leftBefore +
           "\nexpect-text " + PANEL + "BtnSign/Label 领取\ntap " + PANEL + "BtnSign\nwait 0.2\n" +
           (goldDay ? "expect-text QuizCanvas/TipToast/Text 领取成功\n" : "") + "expect-text " + PANEL +
           "Signed " + signedAfter + "\nexpect-text " + PANEL + "BtnSign/Label 已领取\nwait 2\n";
}

// The claims the server recorded: "interval:type:credit", oldest first.
std::vector<std::string> Checkins(const fs::path& stateDir) {
    return server_state::Column(stateDir,
                                "SELECT interval || ':' || type || ':' || credit FROM checkins ORDER BY day");
}

// A stored preference of the game's data folder.
nlohmann::json Stored(const GameProgram& game, const fs::path& data, const std::string& key) {
    const auto saved = nlohmann::json::parse(game.SavedData(data), nullptr, false);
    if (saved.is_discarded()) return {};
    for (const auto& entry : saved["preferences"])
        if (entry.value("key", "") == key) return entry["value"];
    return {};
}

class CheckinJourneyTest : public ::testing::Test {
protected:
    CheckinJourneyTest() : game_(server_, server_.StateDir() / "game") {}

    // Moves the server's clock (its days) forward.
    long AdvanceServerDays(int days) {
        platform::CurlHttpClient http(server_.CaFile().string());
        long status = 0;
        bool done = false;
        http.Send(platform::HttpRequest::Post(server_.Origin() + "/__test/clock",
                                              std::to_string(days * 86400), 5000),
                  [&](platform::HttpResponse&& response) {
                      status = response.status;
                      done = true;
                  });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            http.WaitForActivity(5);
            http.Poll();
        }
        return status;
    }

    DevServerProcess server_;
    GameProgram game_;
};

TEST_F(CheckinJourneyTest,
       GoldDaysPayTheirGoldARedPacketDayRaisesTheBalanceAndEachNextDayComesWithTheServersClock) {
    ASSERT_FALSE(server_.Origin().empty()) << server_.Errors();
    const fs::path data = game_.Folder() / "player";
    const fs::path state = server_.StateDir() / "state";

    GameProgram::Run run =
        game_.RunScript(ClaimDay("已签到0日", "还剩3天领取红包", "已签到1日", true), data, NOW);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Stored(game_, data, "goldNumber"), 20000) << "the day's gold, not the server's credit";
    EXPECT_EQ(Checkins(state), (std::vector<std::string>{"0:1:20000"}))
        << "the claim reached the server as day 0";

    // The same server day: nothing more to claim at the next start.
    run = game_.RunScript("wait 12\ntap QuizCanvas/TabBar/Tab2\nwait 1\nexpect-text " + PANEL +
                              "BtnSign/Label 已领取\nexpect-text " + PANEL + "Signed 已签到1日\n",
                          data, NOW);
    ASSERT_EQ(run.status, 0) << run.output;

    ASSERT_EQ(AdvanceServerDays(1), 200);
    run = game_.RunScript(ClaimDay("已签到1日", "还剩2天领取红包", "已签到2日", true), data, NOW);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Stored(game_, data, "goldNumber"), 40000);

    // Day 3 is a red packet: the shown server balance rises by its credit.
    ASSERT_EQ(AdvanceServerDays(1), 200);
    run = game_.RunScript(ClaimDay("已签到2日", "还剩1天领取红包", "已签到3日", false,
                                   "expect-text QuizCanvas/QuizPage/RedBtn/Balance 0.00元\n") +
                              "expect-text QuizCanvas/QuizPage/RedBtn/Balance 0.58元\n",
                          data, NOW);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Stored(game_, data, "goldNumber"), 40000);
    EXPECT_EQ(Checkins(state), (std::vector<std::string>{"0:1:20000", "1:2:20000", "2:0:58"}));
}

}  // namespace
