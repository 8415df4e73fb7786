// The lottery screen as a player meets it: the real program, headless, against the real dev
// server, the screen opened with open-view. The first spin of a new player is free and lands on
// the red packet, whose amount the server announces before the pointer turns, banks as a wheel
// packet and the reward pop-up shows; a failed announcement makes the start button report the
// network error and ask again.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"
#include "e2e/support/QuizObservation.h"
#include "e2e/support/ServerState.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* NOW = "2026-03-02T10:00:00";
constexpr const char* LOTTERY = "CanvasRoot/LotteryView/Panel/";

// "type:credit" of every packet the server banked, in order.
std::vector<std::string> Banked(const fs::path& stateDir) {
    return server_state::Column(stateDir, "SELECT type || ':' || credit FROM banked_packets ORDER BY id");
}

std::string Path(const char* part) {
    return std::string(LOTTERY) + part;
}

TEST(LotteryJourneyTest, TheFirstSpinIsFreeLandsOnTheServersRedPacketAndLeavesNineOfTen) {
    DevServerProcess server;
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    GameProgram game(server, server.StateDir() / "game");
    const GameProgram::Run run = game.RunScript(
        "wait 12\nopen-view LotteryView\nwait 1\n"
        "expect-text " +
            Path("Count") + " 剩余次数10/10\nexpect-active " + Path("StartBtn/Free") +
            " true\n"
            "tap " +
            Path("StartBtn") +
            "\nwait 3\n"
            "expect-active CanvasRoot/LotteryView false\n"
            "dump {DUMP}\n"
            "open-view LotteryView\nwait 1\n"
            "expect-text " +
            Path("Count") + " 剩余次数9/10\nexpect-active " + Path("StartBtn/Ad") + " true\n",
        game.Folder() / "player", NOW);
    ASSERT_EQ(run.status, 0) << run.output;

    const auto dump = quiz_observation::DumpedObjects(run.dump);
    ASSERT_EQ(dump.count(Path("Wheel/Arrow")), 1u);
    EXPECT_EQ(dump.at(Path("Wheel/Arrow"))["rotationZ"], -1470.0) << "the red packet's slot, four turns on";

    const std::vector<std::string> banked = Banked(server.StateDir() / "state");
    ASSERT_EQ(banked.size(), 1u);
    ASSERT_EQ(banked[0].rfind("2:", 0), 0u) << banked[0] << ": a wheel packet";
    const int credit = std::stoi(banked[0].substr(2));
    char shown[32];
    std::snprintf(shown, sizeof shown, "%d.%02d元", credit / 100, credit % 100);
    EXPECT_EQ(quiz_observation::LabelOf(dump, "QuizCanvas/QuizPage/RedBtn/Balance"), shown)
        << "the balance grows once by the packet";
    EXPECT_EQ(quiz_observation::LabelOf(dump, "CanvasRoot/RewardView/Panel/OneItem/Amount"), shown)
        << "the reward pop-up is up";

    std::vector<GameProgram::Event> spins;
    for (const GameProgram::Event& e : GameProgram::ReadEvents(run.analyticsLog)) {
        if (e.id.rfind("LOTTERY_", 0) == 0) spins.push_back(e);
        EXPECT_NE(e.id, "AD_RequireREWARD") << "the first spin needs no video";
    }
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].id, "LOTTERY_1_GET_REWARD");
    EXPECT_EQ(spins[0].Param("ItemType"), "9");
    EXPECT_DOUBLE_EQ(std::stod(spins[0].Param("ItemValue")), credit / 100.0);
}

TEST(LotteryJourneyTest, AFailedAnnouncementReportsTheNetworkErrorAndAsksAgain) {
    DevServerProcess server({"--fault", "QUERY_REWARD=code:500:busy@1"});
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    GameProgram game(server, server.StateDir() / "game");
    const GameProgram::Run run = game.RunScript(
        "wait 12\nopen-view LotteryView\nwait 1\n"
        "tap " +
            Path("StartBtn") +
            "\nwait 0.2\n"
            "expect-text CanvasRoot/TipView/Panel/Text 网络异常，请检查网络后重试\n"
            "expect-active CanvasRoot/LotteryView true\n"
            "wait 1\ntap " +
            Path("StartBtn") + "\nwait 3\nexpect-active CanvasRoot/LotteryView false\n",
        game.Folder() / "player", NOW);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> banked = Banked(server.StateDir() / "state");
    ASSERT_EQ(banked.size(), 1u) << "the second announcement is paid";
    EXPECT_EQ(banked[0].rfind("2:", 0), 0u);
}

}  // namespace
