/*
 * Feeds argument lists to the command-line parser and checks what comes back: either an empty
 * error with the options filled in, or an error text that names the problem. The help text is
 * checked against a fixed list of options, so an option added to the parser has to be added to
 * that list by hand to be covered.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// The list starts at the first option, without a program name in front.
app::CommandLineResult Parse(std::vector<std::string> args) {
    return app::ParseCommandLine(args);
}

TEST(CommandLine, ReadsEveryOptionInBothForms) {
    // Mixes values given as the next argument (--frames 600) with values joined by an equals sign
    // (--fixed-step=0.5).
    auto r = Parse({"--headless", "--fast", "--frames", "600", "--fixed-step=0.5", "--seed", "42", "--window",
                    "720x1280", "--tz", "Asia/Shanghai", "--now", "2020-08-14T23:59:50", "--data-dir",
                    "/tmp/x", "--log-level=debug", "--print-saved-data"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fast);
    EXPECT_TRUE(o.printSavedData);
    EXPECT_EQ(o.frames, 600);
    EXPECT_DOUBLE_EQ(o.fixedStep, 0.5);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_EQ(o.timeZone, "Asia/Shanghai");
    EXPECT_EQ(o.now, "2020-08-14T23:59:50");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.logLevel, "debug");
}

TEST(CommandLine, HelpListsEveryOptionOnItsOwnLineAndTakesTheShortForm) {
    EXPECT_TRUE(Parse({"-h"}).options.help);
    EXPECT_TRUE(Parse({"--help"}).options.help);
    const std::string help = app::HelpText();
    for (const char* option :
         {"--data-dir", "--assets", "--settings", "--headless", "--script", "--fixed-step", "--fast", "--now",
          "--tz", "--seed", "--analytics-log", "--log-level", "--frames", "--window", "--print-saved-data",
          "--help", "--version"}) {
        // One line that starts with the option (after the indent) and says what it does.
        const std::string start = std::string(option == std::string("--help") ? "\n  -h, " : "\n  ") + option;
        // The leading newline in the search text ties the match to the start of a line, so an
        // option mentioned inside another one's description does not count.
        const auto at = help.find(start);
        ASSERT_NE(at, std::string::npos) << option;
        const auto end = help.find('\n', at + 1);
        // The length is counted from the newline before the line. For --tz the search text is 7
        // characters, so the line must reach past 17, which a bare option name does not.
        EXPECT_GT(end - at, start.size() + 10) << option;
    }
}

TEST(CommandLine, RejectsBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "-3"}, "--frames"},
        {{"--fixed-step", "0"}, "--fixed-step"},
        {{"--fixed-step", "1e300"}, "--fixed-step"},  // became nanoseconds with undefined behaviour
        {{"--window", "540by960"}, "--window"},
        {{"--now", "2020-08-14 00:00:00"}, "--now"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--script", "/nonexistent/script.txt"}, "cannot read the script file"},
        {{"--settings", "/nonexistent/settings.json"}, "cannot read the settings file"},
        {{"--headless=yes"}, "unknown option"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--script", "/tmp"}, "cannot read the script file"},  // a folder ran nothing and exited 0
    };
    // No expected text is empty, so input that is wrongly accepted, with an empty error, fails
    // here too.
    for (const auto& c : cases) {
        auto r = Parse(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << " gave: " << r.error;
    }
}

}  // namespace
