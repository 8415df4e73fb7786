/*
 * Feeds script text to ParseScript and checks what comes back: a list of commands on success, or
 * an error text that names the line at fault. ParseScript takes the whole text at once and runs
 * nothing, so these tests need no engine or clock. They first pin which field of a command holds
 * which argument, then the rules for quotes, hashes and backslashes, then the messages for
 * malformed lines. An empty error is the sign of success, and it is asserted before any command is
 * indexed.
 */
#include "engine/automation/Script.h"

#include <gtest/gtest.h>

namespace {

using engine::automation::CommandKind;
using engine::automation::ParseScript;

TEST(Script, ParsesEveryCommand) {
    auto script = ParseScript(
        "# a comment\n"
        "frames 3\n"
        "wait 1.5\n"
        "wait-until Canvas/Title \"猜 歌\" 4\n"
        "wait-until Canvas/Title 开始\n"
        "tap Canvas/Start   # trailing comment\n"
        "tap-text 开始 游戏\n"
        "type Canvas/Name  张 三 \n"
        "key back\n"
        "app pause\napp resume\napp quit\n"
        "clock set 2020-08-14T23:59:50\n"
        "clock advance 20\n"
        "expect-text Canvas/Gold \"1 0\"\n"
        "expect-active Canvas/Panel false\n"
        "screenshot out.png\n"
        "dump tree.json\n"
        "log hello world\n"
        "open-view RedPackageDialog \"content=余额 不足\" redType=0 empty=\n");
    ASSERT_EQ(script.error, "");
    const auto& c = script.commands;
    // The size must be asserted first, since the checks below index up to c[18].
    ASSERT_EQ(c.size(), 19u);
    EXPECT_EQ(c[0].kind, CommandKind::Frames);
    EXPECT_EQ(c[0].number, 3);
    // Lines count from 1 and comment lines count too: frames stands on the second line, although
    // it is the first command.
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[2].text, "猜 歌");
    // The last word is taken as the time limit, not as part of the awaited text.
    EXPECT_EQ(c[2].number, 4);
    EXPECT_EQ(c[3].number, 10);  // the default limit
    EXPECT_EQ(c[4].path, "Canvas/Start");
    EXPECT_EQ(c[5].text, "开始 游戏");
    EXPECT_EQ(c[6].path, "Canvas/Name");
    // Blanks around the text are dropped, while the one between its words stays.
    EXPECT_EQ(c[6].text, "张 三");
    EXPECT_EQ(c[7].kind, CommandKind::KeyBack);
    EXPECT_EQ(c[10].kind, CommandKind::AppQuit);
    // A clock time travels in path, the field that holds the object's path for tap or type.
    EXPECT_EQ(c[11].path, "2020-08-14T23:59:50");
    EXPECT_EQ(c[12].number, 20);
    EXPECT_EQ(c[13].text, "1 0");
    EXPECT_FALSE(c[14].flag);
    EXPECT_EQ(c[17].text, "hello world");
    EXPECT_EQ(c[18].kind, CommandKind::OpenView);
    EXPECT_EQ(c[18].path, "RedPackageDialog");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Quotes around a whole NAME=VALUE word let its value hold a blank. A value may be empty, but
    // the order of the pairs is kept.
    EXPECT_EQ(c[18].values, (Pairs{{"content", "余额 不足"}, {"redType", "0"}, {"empty", ""}}));
}

// A hash starts a comment only outside quotes and at the start of a word, so a#b stays whole.
// Blanks between quoted words are kept as written, which is why the type case expects two of them
// between its hashes.
TEST(Script, AHashInsideQuotesIsTextAndDragAndScrollTakeNumbers) {
    const struct {
        const char* line;
        CommandKind kind;
        const char* path;
        const char* text;
    } cases[] = {
        {"tap-text \"第#1首\"", CommandKind::TapText, "", "第#1首"},
        {"log \"a # b\"   # a comment", CommandKind::Log, "", "a # b"},
        {"expect-text A/B 还需 \"#2\" 首", CommandKind::ExpectText, "A/B", "还需 #2 首"},
        {"type A/Name \"#\"  \"#\" # two words, then a comment", CommandKind::Type, "A/Name", "#  #"},
        {"wait-until A/B \"# 1\" 3", CommandKind::WaitUntil, "A/B", "# 1"},
        {"tap-text a#b", CommandKind::TapText, "", "a#b"},
    };
    for (const auto& c : cases) {
        auto script = ParseScript(c.line);
        ASSERT_EQ(script.error, "") << c.line;
        ASSERT_EQ(script.commands.size(), 1u) << c.line;
        EXPECT_EQ(script.commands[0].kind, c.kind) << c.line;
        EXPECT_EQ(script.commands[0].path, c.path) << c.line;
        EXPECT_EQ(script.commands[0].text, c.text) << c.line;
    }
    auto moves = ParseScript("drag Canvas/List 0 -640.5\nscroll Canvas/List -3\n");
    ASSERT_EQ(moves.error, "");
    ASSERT_EQ(moves.commands.size(), 2u);
    EXPECT_EQ(moves.commands[0].kind, CommandKind::Drag);
    EXPECT_EQ(moves.commands[0].path, "Canvas/List");
    EXPECT_EQ(moves.commands[0].dx, 0.0);
    EXPECT_EQ(moves.commands[0].dy, -640.5);
    EXPECT_EQ(moves.commands[1].kind, CommandKind::Scroll);
    EXPECT_EQ(moves.commands[1].number, -3.0);
}

// Once the C++ escapes are resolved, the first line reads log "tail \\" two, followed by the
// comment. Inside quotes the two backslashes stand for one, so the next quote closes the word
// instead of being escaped by the backslash before it.
TEST(Script, AQuotedWordEndingInABackslashKeepsTheTrailingCommentOut) {
    // The rest of the line once ran on past the closing quote of "a\\" into the comment.
    auto script = ParseScript("log \"tail \\\\\" two  # not part of it\nlog x \"q\\\\\"  # nor this\n");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].text, "tail \\ two");
    EXPECT_EQ(script.commands[1].text, "x q\\");
}

TEST(Script, NamesTheLineOfAMistake) {
    // Each pair holds a script and a fragment its error must contain. The first two spell out the
    // layout, line number, offending line and then reason; the others give only the part that
    // tells one mistake from another.
    const std::pair<const char*, const char*> cases[] = {
        {"frames 2\njump 3\n", "line 2: jump 3: unknown command jump"},
        {"frames two\n", "line 1: frames two: not a number of seconds"},
        {"frames 1.5\n", "whole number"},
        // Numbers that would not fit the integer or float they become.
        {"frames 1e300\n", "whole number"},
        {"clock advance 1e300\n", "at most 1e10 seconds"},
        {"drag A 1e39 0\n", "two numbers"},
        {"scroll A -1e39\n", "number of lines"},
        {"wait -1\n", "not a number of seconds"},
        {"key home\n", "the only key is back"},
        {"expect-active A maybe\n", "true or false"},
        {"tap\n", "usage: tap PATH"},
        {"log \"open\n", "unclosed quote"},
        {"clock rewind 3\n", "set or advance"},
        {"open-view\n", "usage: open-view UITYPE"},
        {"open-view RedPackageView1 redType\n", "not NAME=VALUE: redType"},
        {"open-view RedPackageView1 =0\n", "not NAME=VALUE: =0"},
        {"drag A 10\n", "usage: drag PATH DX DY"},
        {"drag A up 10\n", "two numbers"},
        {"scroll A lots\n", "number of lines"},
    };
    for (const auto& [text, expected] : cases) {
        auto script = ParseScript(text);
        // A script that parses by mistake fails here as well, because no fragment is found in an
        // empty error.
        EXPECT_NE(script.error.find(expected), std::string::npos) << text << " gave: " << script.error;
    }
}

}  // namespace
