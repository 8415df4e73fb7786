// The command line and its defaults, which must equal the game's built-in settings.
#include <gtest/gtest.h>

#include "devserver/CommandLine.h"
#include "platform/settings/DevServerPaths.h"
#include "platform/settings/Settings.h"

namespace {

using devserver::CommandLine;

// Parses an empty command line and compares the result with the constants the game is built with.
// A default changed on one side only would leave the game calling the wrong address or unable to
// read the answers.
TEST(OptionsTest, DefaultsAreTheGamesDefaults) {
    auto line = CommandLine::Parse({});
    ASSERT_TRUE(line) << line.ErrorMessage();
    const auto& options = line->serve;
    EXPECT_EQ(options.Origin(options.port), platform::Settings::DEFAULT_ORIGIN);
    EXPECT_EQ(options.Origin(options.port) + "/songs/", platform::Settings::DEFAULT_SONG_STORE);
    EXPECT_EQ(options.key, platform::Settings::DEFAULT_CIPHER_KEY);
    EXPECT_EQ(options.iv, platform::Settings::DEFAULT_CIPHER_IV);
    // The game looks for the CA file at a fixed path, so the default state folder joined with the
    // file name must give exactly that path.
    EXPECT_EQ(options.stateDir / platform::DevServerPaths::CA_FILE_NAME, platform::DevServerPaths::CaFile());
    EXPECT_EQ(options.host, "127.0.0.1") << "loopback unless asked otherwise";
    EXPECT_FALSE(options.testHooks);
    // These two look at the disk, so they also fail when the data files are moved without changing
    // the defaults.
    EXPECT_TRUE(std::filesystem::exists(options.configFile)) << options.configFile;
    EXPECT_TRUE(std::filesystem::exists(options.songsDir / "musicname.csv")) << options.songsDir;
}

TEST(OptionsTest, HelpAndVersionAreModesOfTheirOwn) {
    EXPECT_EQ(CommandLine::Parse({"-h"})->mode, CommandLine::Mode::Help);
    EXPECT_EQ(CommandLine::Parse({"--version"})->mode, CommandLine::Mode::Version);
    EXPECT_NE(CommandLine::Usage().find("--version"), std::string::npos);
}

TEST(OptionsTest, EveryOptionIsRead) {
    // An empty message would hide which option was lost, so the values are checked one by one
    // below. The fault is given without --test-hooks, on purpose.
    auto line = CommandLine::Parse({"--state-dir",
                                    "/tmp/s",
                                    "--host",
                                    "localhost",
                                    "--port",
                                    "0",
                                    "--songs",
                                    "/tmp/m",
                                    "--config",
                                    "/tmp/c.json",
                                    "--key",
                                    "k",
                                    "--iv",
                                    "0123456789abcdef",
                                    "--quoted-answers",
                                    "--encrypt-config",
                                    "--redraw-threshold",
                                    "3000",
                                    "--approve-after",
                                    "90",
                                    "--seed",
                                    "5",
                                    "--fault",
                                    "CHECKIN=code:500"});
    ASSERT_TRUE(line) << line.ErrorMessage();
    const auto& options = line->serve;
    EXPECT_EQ(options.stateDir, "/tmp/s");
    // The host comes from --host, but the port is the argument: 1234 appears although --port was
    // 0.
    EXPECT_EQ(options.Origin(1234), "https://localhost:1234");
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.songsDir, "/tmp/m");
    EXPECT_EQ(options.configFile, "/tmp/c.json");
    EXPECT_EQ(options.key, "k");
    EXPECT_TRUE(options.quotedAnswers);
    EXPECT_TRUE(options.encryptConfig);
    EXPECT_EQ(options.economy.redrawThreshold, 3000);
    // The option is given in seconds and kept in milliseconds: 90 becomes 90000. The threshold
    // above is kept as written.
    EXPECT_EQ(options.economy.approveAfterMs, 90000);
    EXPECT_EQ(options.seed, 5u);
    ASSERT_EQ(options.faults.size(), 1u);
    EXPECT_TRUE(options.testHooks) << "a fault turns the test hooks on";

    // A leading approve selects another mode. It takes its own --state-dir, and the remaining
    // words become the orders, in the order given.
    auto approve = CommandLine::Parse({"approve", "--state-dir", "/tmp/s", "A1", "B2"});
    ASSERT_TRUE(approve);
    EXPECT_EQ(approve->mode, CommandLine::Mode::Approve);
    EXPECT_EQ(approve->approve.orders, (std::vector<std::string>{"A1", "B2"}));
}

TEST(OptionsTest, MistakesAreRefusedWithoutShowingSecrets) {
    // The IVs have 12 and 23 characters where the test above passes 16, and 70000 is beyond the
    // highest port, 65535. Test hooks are refused on a host that is not loopback, and approve
    // needs either order names or --all, not neither and not both.
    const std::vector<std::vector<std::string>> bad = {
        {"--iv", "secret-short"},
        {"--iv", "secret-iv-much-too-long"},
        {"--key", ""},
        {"--port", "70000"},
        {"--port"},
        {"--redraw-threshold", "0"},
        {"--fault", "CHECKIN=melt"},
        {"--host", "0.0.0.0", "--test-hooks"},
        {"--bogus"},
        {"approve"},
        {"approve", "--all", "A1"},
    };
    for (const auto& arguments : bad) {
        auto line = CommandLine::Parse(arguments);
        ASSERT_FALSE(line) << arguments[0];
        // Both bad IVs contain the word "secret", so finding it in the message would mean that the
        // value was echoed. For the same reason the assertion above prints only the first
        // argument, the option's name.
        EXPECT_EQ(line.ErrorMessage().find("secret"), std::string::npos) << line.ErrorMessage();
    }
}

}  // namespace
