// The lottery screen as a player meets it: the real program, headless, against the real dev
// server, the screen opened with open-view. The first spin of a new player is free and lands on
// the red packet, whose amount the server announces before the pointer turns, banks as a wheel
// packet and the reward pop-up shows; a failed announcement makes the start button report the
// network error and ask again.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* NOW = "2026-03-02T10:00:00";
constexpr const char* LOTTERY = "CanvasRoot/LotteryView/Panel/";

const json* Node(const json& dump, const std::string& path) {
    std::function<const json*(const json&)> walk = [&](const json& node) -> const json* {
        if (node.value("path", "") == path) return &node;
        if (!node.contains("children")) return nullptr;
        for (const json& child : node["children"])
            if (const json* found = walk(child)) return found;
        return nullptr;
    };
    for (const json& scene : dump["scenes"])
        if (scene.contains("objects"))
            for (const json& object : scene["objects"])
                if (const json* found = walk(object)) return found;
    return nullptr;
}

// "type:credit" of every packet the server banked, in order.
std::vector<std::string> Banked(const fs::path& stateDir) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((stateDir / "devserver.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT type || ':' || credit FROM banked_packets ORDER BY id", -1, &query,
                           nullptr);
        while (query && sqlite3_step(query) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return rows;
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

    std::ifstream in(run.dump);
    const json dump = json::parse(in);
    const json* arrow = Node(dump, Path("Wheel/Arrow"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ((*arrow)["rotationZ"], -1470.0) << "the red packet's slot, four turns on";

    const std::vector<std::string> banked = Banked(server.StateDir() / "state");
    ASSERT_EQ(banked.size(), 1u);
    ASSERT_EQ(banked[0].rfind("2:", 0), 0u) << banked[0] << ": a wheel packet";
    const int credit = std::stoi(banked[0].substr(2));
    const json* balance = Node(dump, "QuizCanvas/QuizPage/RedBtn/Balance");
    ASSERT_NE(balance, nullptr);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%d.%02d元", credit / 100, credit % 100);
    EXPECT_EQ((*balance)["text"], shown) << "the balance grows once by the packet";
    const json* popup = Node(dump, "CanvasRoot/RewardView/Panel/OneItem/Amount");
    ASSERT_NE(popup, nullptr) << "the reward pop-up is up";
    EXPECT_EQ((*popup)["text"], shown);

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
