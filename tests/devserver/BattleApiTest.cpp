// The world battle: groups, robberies, heartbeat robberies, revenge and histories.
#include <gtest/gtest.h>

#include "devserver/support/RunningServer.h"

namespace {

using devtest::RunningServer;
using nlohmann::json;

// Plays one device against a server of its own. The members are built in the order they are
// declared, and each needs the one before: the server keeps its state in the folder, and the token
// comes from a login on the server. Moving one would use another before it exists.
class BattleApiTest : public ::testing::Test {
protected:
    // Not a plain read: each call moves on to the next group of opponents, so a test that needs
    // the same group twice has to keep the first answer.
    json Group() {
        const auto answer = server.Call("world/user", {{"version", 100}}, token);
        EXPECT_EQ(answer.code, 200);
        return answer.data;
    }
    // Sends the group's signature and the opponent's name and credit back as the client would.
    // Tests alter one of these in a copy to see the server refuse it.
    devtest::Envelope Fight(const json& group, const json& opponent) {
        return server.Call("world/add",
                           {{"type", 0},
                            {"sig", group["sig"]},
                            {"credit", opponent["credit"]},
                            {"name", opponent["name"]},
                            {"version", 100}},
                           token);
    }
    // Logs in again (as the game does at each start), which also renews the token.
    int Total() {
        const auto login = server.Call("user/start", {{"uuid", "device-b"}});
        token = login.data["token"];
        return login.data["total"];
    }
    json History(int type) {
        return server.Call("world/history", {{"type", type}, {"version", 100}}, token).data;
    }

    devtest::TempFolder state;
    RunningServer server{devtest::TestOptions(state.Path())};
    std::string token = server.Login("device-b");
};

TEST_F(BattleApiTest, GroupsComeInTurnUnderOneSignatureADay) {
    const json first = Group();
    EXPECT_TRUE(first["id"].get<std::string>().starts_with("歌友"));
    EXPECT_EQ(first["dayCount"], 5);
    EXPECT_EQ(first["videoCount"], 3);
    ASSERT_EQ(first["list"].size(), 5u);
    for (const auto& opponent : first["list"]) {
        EXPECT_FALSE(opponent["name"].get<std::string>().empty());
        EXPECT_GT(opponent["total"].get<int>(), 0);
        EXPECT_FALSE(opponent["hasBattle"].get<bool>());
    }
    // The signature belongs to the day and not to the group, so the second group has other
    // opponents under the same one.
    const json second = Group();
    EXPECT_EQ(second["sig"], first["sig"]);
    EXPECT_NE(second["list"][0]["name"], first["list"][0]["name"]);

    // The hook takes seconds and moves the server's clock forward by 86400, which lands on the
    // next day whatever the time was.
    ASSERT_EQ(server.Hook("POST", "clock", std::to_string(24 * 3600))->status, 200);
    EXPECT_NE(Group()["sig"], first["sig"]) << "a new day, a new signature";
}

TEST_F(BattleApiTest, OnlyFixedWinsPayAndEachOnce) {
    const json group = Group();
    json win;
    json loss;
    // Each opponent carries its outcome in advance. The loop keeps the last of each kind, and both
    // stay null, failing the checks below, if the group has only one kind.
    for (const auto& opponent : group["list"]) {
        if (opponent["result"] == 1)
            win = opponent;
        else
            loss = opponent;
    }
    ASSERT_FALSE(win.is_null());
    ASSERT_FALSE(loss.is_null());

    const auto won = Fight(group, win);
    ASSERT_EQ(won.code, 200) << won.msg;
    EXPECT_EQ(won.data["status"], 1);
    EXPECT_EQ(won.data["credit"], win["credit"]);
    EXPECT_EQ(won.data["total"], win["credit"]);
    // The device started with nothing, so the balance after a fresh login is exactly the one win.
    EXPECT_EQ(Total(), win["credit"].get<int>());
    EXPECT_EQ(Fight(group, win).code, 409) << "the same opponent once a day";

    EXPECT_EQ(Fight(group, loss).code, 400) << "a fixed loss pays nothing";
    // Each of the next requests changes a single field of one that is otherwise right, so the code
    // it gets can be put down to that field.
    json inflated = win;
    inflated["credit"] = win["credit"].get<int>() * 10;
    EXPECT_EQ(Fight(group, inflated).code, 400) << "only the fixed amount";
    json stranger = win;
    stranger["name"] = "无名氏";
    EXPECT_EQ(Fight(group, stranger).code, 404);
    json stale = group;
    stale["sig"] = 42;
    EXPECT_EQ(Fight(stale, win).code, 400);
    EXPECT_EQ(server.Call("world/add", {{"type", 5}}, token).code, 400);

    const json history = History(0);
    // Just the paid win is recorded; the repeat, the loss and the altered requests left no entry.
    EXPECT_EQ(history["totalBattle"], 1);
    ASSERT_EQ(history["list"].size(), 1u);
    EXPECT_EQ(history["list"][0]["name"], win["name"]);
    EXPECT_EQ(history["list"][0]["type"], 0);
    EXPECT_GT(history["list"][0]["time"].get<int64_t>(), 0);

    // Offered again later the same day, it shows as already fought.
    bool seenAgain = false;
    // Groups come round in turn, so the beaten opponent turns up again within a few calls. The
    // name is compared because every other field could be shared.
    for (int i = 0; i < 6 && !seenAgain; ++i) {
        const json offered = Group();
        for (const auto& opponent : offered["list"]) {
            if (opponent["name"] != win["name"]) continue;
            EXPECT_TRUE(opponent["hasBattle"].get<bool>());
            seenAgain = true;
        }
    }
    EXPECT_TRUE(seenAgain);
}

TEST_F(BattleApiTest, HeartbeatsSometimesReportARobberyThatCanBeFoughtBack) {
    // A balance worth robbing first.
    const json group = Group();
    // Fights every opponent that is a fixed win and skips the losses, which would be answered with
    // 400.
    for (const auto& opponent : group["list"]) {
        if (opponent["result"] != 1) continue;
        ASSERT_EQ(Fight(group, opponent).code, 200);
    }
    const int before = Total();
    ASSERT_GT(before, 200);

    json robbery;
    int safe = 0;
    // Stops at the first robbery. A second one would take another 45 and upset the sums below.
    for (int i = 0; i < 60 && robbery.is_null(); ++i) {
        const auto heart = server.Call("world/heart", {{"version", 100}}, token);
        ASSERT_EQ(heart.code, 200);
        if (heart.data["status"] == 11) {
            robbery = heart.data;
        } else {
            EXPECT_EQ(heart.data["status"], 10);
            ++safe;
        }
    }
    ASSERT_FALSE(robbery.is_null()) << "no robbery in 60 heartbeats";
    EXPECT_GT(safe, 0) << "not every heartbeat is a robbery";
    EXPECT_EQ(robbery["name"], "路过的海鸥");
    EXPECT_EQ(robbery["credit"], 45);
    EXPECT_EQ(Total(), before - 45);

    const json revenge = History(1);
    ASSERT_EQ(revenge["list"].size(), 1u);
    const json entry = revenge["list"][0];
    EXPECT_EQ(entry["type"], 1);
    EXPECT_EQ(entry["backResult"], 1);
    EXPECT_EQ(entry["backCredit"], 68);

    // Revenge uses type 2 and the name from the history entry, with the signature of the group
    // fetched earlier.
    auto back = [&](int credit) {
        return server.Call("world/add",
                           {{"type", 2}, {"sig", group["sig"]}, {"credit", credit}, {"name", entry["name"]}},
                           token);
    };
    // The refused amount must not use up the entry, as the right amount is accepted straight
    // after.
    EXPECT_EQ(back(999).code, 400) << "only the fixed amount";
    const auto fought = back(68);
    ASSERT_EQ(fought.code, 200) << fought.msg;
    EXPECT_EQ(fought.data["status"], 1);
    // Losing 45 and winning back 68 leaves the balance 23 above where it stood before the robbery.
    EXPECT_EQ(Total(), before - 45 + 68);
    EXPECT_EQ(back(68).code, 404) << "once per entry";
    const json after = History(1);
    // The robbery's own entry turns from type 1 into type 2; no second entry is looked for.
    EXPECT_EQ(after["list"][0]["type"], 2);
    EXPECT_EQ(after["totalRevenge"], 1);
}

TEST_F(BattleApiTest, TheRobberyHookRobsNowAndTheNextHeartbeatReportsIt) {
    // Returns how many were robbed, which is 0 while the only device has no balance and 1 once it
    // has one.
    auto rob = [&] { return json::parse(server.Hook("POST", "rob")->body)["robbed"]; };
    EXPECT_EQ(rob(), 0) << "nothing to take yet";

    const json group = Group();
    for (const auto& opponent : group["list"]) {
        if (opponent["result"] == 1) {
            ASSERT_EQ(Fight(group, opponent).code, 200);
        }
    }
    const int before = Total();
    EXPECT_EQ(rob(), 1);
    // Reading the balance logs in again, and the robbery still has to be waiting for the heartbeat
    // after that.
    EXPECT_EQ(Total(), before - 45) << "taken at once";
    ASSERT_EQ(History(1)["list"].size(), 1u);
    EXPECT_EQ(History(1)["list"][0]["name"], "路过的海鸥");

    const auto reported = server.Call("world/heart", {{"version", 100}}, token);
    EXPECT_EQ(reported.data["status"], 11);
    EXPECT_EQ(reported.data["name"], "路过的海鸥");
    EXPECT_EQ(reported.data["credit"], 45);
    EXPECT_EQ(Total(), before - 45) << "the report takes nothing more";
}

// The robbery test sees one within 60 heartbeats on a filled balance; here the balance is empty,
// so all 30 have to come back with status 10.
TEST_F(BattleApiTest, NothingToRobNoRobbery) {
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(server.Call("world/heart", {{"version", 100}}, token).data["status"], 10);
    EXPECT_TRUE(History(1)["list"].empty());
}

}  // namespace
