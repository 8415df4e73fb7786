// The global log switch and the forced level the command line sets.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Checks which log calls get past the static switch, how a forced level changes that, and how
// level names are parsed. The fixture captures lines as pairs of level and text. Its destructor
// turns logging back on and drops the forced level, because both are global state that would
// otherwise leak into later tests.
class LogTest : public ::testing::Test {
protected:
    ~LogTest() override {
        Log::SetEnabled(true);
        Log::ClearForcedLevel();
    }
    coretest::LogCapture capture;
};

TEST_F(LogTest, SwitchOffSilencesEverything) {
    LogInfo("before {}", 1);
    Log::SetEnabled(false);
    LogDebug("debug");
    LogError("error {}", 2);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].second, "before 1");
}

TEST_F(LogTest, ForcedLevelOverridesTheSwitch) {
    Log::ForceLevel(LogLevel::Warning);
    Log::SetEnabled(false);  // what the launch does
    LogInfo("info");
    LogWarning("warning {}", "kept");
    LogError("error");
    // Info ranks below the forced Warning and is dropped; the other two arrive although the switch
    // is off.
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_EQ(capture.lines[0], (std::pair{LogLevel::Warning, std::string("warning kept")}));
    Log::ClearForcedLevel();
    LogError("silent again");
    EXPECT_EQ(capture.lines.size(), 2u);
}

TEST(LogParseTest, LevelNames) {
    EXPECT_EQ(Log::ParseLevel("DEBUG"), LogLevel::Debug);
    EXPECT_EQ(Log::ParseLevel("warn"), LogLevel::Warning);
    EXPECT_EQ(Log::ParseLevel("off"), LogLevel::Off);
    EXPECT_EQ(Log::ParseLevel("loud"), std::nullopt);
}

}  // namespace
