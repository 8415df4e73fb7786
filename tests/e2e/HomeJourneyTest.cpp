// The framework home screen played from a script against the real dev server: opened by name,
// its start leads into a quiz that takes an answer, and from the third app start the start
// invites a rating first. And the interstitial on return after a long absence, with the remote
// configuration lowering the time away that earns one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"
#include "e2e/support/QuizObservation.h"

namespace {

constexpr const char* NOW = "2026-03-02T10:00:00";

std::vector<std::string> SourcesOf(const std::vector<GameProgram::Event>& events, const std::string& id) {
    std::vector<std::string> sources;
    for (const auto& e : events)
        if (e.id == id) sources.push_back(e.Param("source"));
    return sources;
}

TEST(HomeJourneyTest, TheThirdStartFromHomeInvitesARatingThenPlaysAQuizThatTakesAnAnswer) {
    DevServerProcess server;
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    const GameProgram game(server, server.StateDir() / "game");
    const std::filesystem::path data = game.Folder() / "data";
    for (int start = 1; start <= 2; ++start) {
        const GameProgram::Run early = game.RunScript("wait 12\n", data, NOW);  // through the launch
        ASSERT_EQ(early.status, 0) << early.output;
    }
    const GameProgram::Run run = game.RunScript(
        "wait 12\n"
        "open-view HomeView\n"
        "wait 1\n"
        "expect-active CanvasRoot/HomeView true\n"
        "tap CanvasRoot/HomeView/BtnStart\n"
        "wait 8\n"
        "expect-active CanvasRoot/HomeView false\n"
        "tap QuizCanvas/QuizPage/Answer0\n"
        "wait 4.3\n",
        data, NOW);
    ASSERT_EQ(run.status, 0) << run.output;
    const auto events = GameProgram::ReadEvents(run.analyticsLog);
    EXPECT_EQ(SourcesOf(events, "GotoRate"), std::vector<std::string>{"LaunchHome"});
    EXPECT_EQ(SourcesOf(events, "GameStart"), std::vector<std::string>{"HomeStart"});
    EXPECT_EQ(quiz_observation::StoredInt(game.SavedData(data), "thisDayRightMusic"), 1)
        << "the quiz reached from home took the answer";
}

TEST(HomeJourneyTest, ALongAbsenceEndsInAnInterstitialAShortOneDoesNot) {
    // The dev server's configuration, with interstitials from the first level and five minutes
    // away earning one.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lyricanto-home-resume-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    nlohmann::json config = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(LYRICANTO_SOURCE_DIR) / "data/devserver/android_config.json"));
    config["APP_RESUME_TIME_AD"] = 300;
    config["adConfig"]["cdt123Level"] = 0;
    const std::filesystem::path configFile = folder / "config.json";
    std::ofstream(configFile) << config.dump();
    DevServerProcess server({"--config", configFile.string()});
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    const GameProgram game(server, server.StateDir() / "game");

    struct Case {
        const char* what;
        int secondsAway;
        int interstitials;
    };
    for (const Case& c : {Case{"a minute", 60, 0}, Case{"ten minutes", 600, 1}}) {
        SCOPED_TRACE(c.what);
        const GameProgram::Run run = game.RunScript(
            "wait 12\napp pause\nclock advance " + std::to_string(c.secondsAway) + "\napp resume\nwait 2\n",
            game.Folder() / c.what, NOW);
        ASSERT_EQ(run.status, 0) << run.output;
        const auto events = GameProgram::ReadEvents(run.analyticsLog);
        const auto asked = SourcesOf(events, "AD_RequireINT_NORMAL");
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "AppResume"), c.interstitials);
        EXPECT_EQ(SourcesOf(events, "AD_ShowINT_NORMAL").size(), static_cast<size_t>(c.interstitials));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
