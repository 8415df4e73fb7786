// Line breaking with the real CJK font: where lines break decides what a player reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/TextLayout.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto face = LocateFont();
        ASSERT_TRUE(face) << face.ErrorMessage();
        auto lib = FontLibrary::Open(*face);
        ASSERT_TRUE(lib) << lib.ErrorMessage();
        fonts = std::move(lib.Value()).release();
    }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }

    // The shown lines of `text` wrapped at `wrap` pixels (font size 20).
    std::vector<std::string> Lines(const std::string& text, int wrap) {
        ParseRichText(text, true, Color::White(), 20.0f, FONT_STYLE_NORMAL, parsed);
        TextLayoutParams params;
        params.wrapWidth = wrap;
        params.baseSize = 20.0f;
        layouter.Layout(parsed, params, *fonts, result);
        std::vector<std::string> lines(result.lines.size());
        for (const LaidOutRun& r : result.runs)
            lines[r.line] += parsed.plain.substr(r.begin, r.end - r.begin);
        for (std::string& l : lines) {
            while (!l.empty() && l.back() == ' ')
                l.pop_back();
        }
        return lines;
    }

    static inline FontLibrary* fonts = nullptr;
    ParsedText parsed;
    TextLayouter layouter;
    TextLayoutResult result;
};

TEST_F(TextLayoutTest, ChineseWrapsBetweenAnyCharactersButNotBeforeClosingPunctuation) {
    // Each ideograph is 20 px at size 20: five fit in 100 px.
    const auto lines = Lines("一二三四五，六七", 100);
    // "五，" would overflow: the comma may not start a line, so it takes its character along.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "一二三四");
    EXPECT_EQ(lines[1], "五，六七");
    EXPECT_EQ(Lines("一二三四，五六", 100)[0], "一二三四，");
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndSplitsOverlongWords) {
    auto lines = Lines("hello world again", 70);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "hello");
    EXPECT_EQ(lines[2], "again");
    lines = Lines("abcdefghijklmnopqrstuvwxyz", 60);
    EXPECT_GT(lines.size(), 2u);
    for (const LaidOutLine& l : result.lines)
        EXPECT_LE(l.width, 60);
}

TEST_F(TextLayoutTest, NewlinesAndNoWrap) {
    EXPECT_EQ(Lines("一\n\n二", 0).size(), 3u);
    EXPECT_EQ(Lines("一二三四五六七八九十", 0).size(), 1u);
    // A colour change inside a word does not open a break.
    const auto lines = Lines("ab<color=red>cd</color>ef gh", 60);
    EXPECT_EQ(lines[0], "abcdef");
}

TEST_F(TextLayoutTest, BiggerRunMakesItsLineTaller) {
    Lines("小", 0);
    const int small = result.height;
    Lines("小<size=40>大</size>", 0);
    EXPECT_GT(result.height, small * 3 / 2);
}

}  // namespace
}  // namespace engine
