// A configuration document with a member the game cannot read: that member keeps its built-in
// default and the failure goes to the exception reports of the event-analytics service.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/support/DevServerProcess.h"
#include "e2e/support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

fs::path BrokenDocument() {
    const fs::path file =
        fs::temp_directory_path() / ("lyricanto-broken-config-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"intAdTimeDt":"soon"})";
    return file;
}

TEST(RemoteConfigReportTest, AnUnreadableDocumentIsReportedAsACaughtFailure) {
    const fs::path document = BrokenDocument();
    DevServerProcess server({"--config", document.string()});
    ASSERT_FALSE(server.Origin().empty()) << server.Errors();
    GameProgram game(server, server.StateDir() / "game");

    const GameProgram::Run run = game.RunScript("wait 6\n", game.Folder() / "data", "2026-03-02T10:00:00");
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(run.analyticsLog);
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find(R"("call":"exception","message":"NumberConfig members of the wrong type: )"),
              std::string::npos)
        << log.str();
    fs::remove(document);
}

}  // namespace
