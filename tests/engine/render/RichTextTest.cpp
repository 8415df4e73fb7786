// Markup the game's labels use, parsed into the shown characters and their looks.
#include <gtest/gtest.h>

#include "engine/render/text/RichText.h"

namespace engine {
namespace {

// The markup, the characters that should remain visible, and the number of stretches with a look
// of their own.
struct RichCase {
    const char* markup;
    const char* plain;
    size_t spans;
};

class RichTextCases : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextCases, ShownCharactersAndSpanCount) {
    const RichCase& c = GetParam();
    ParsedText parsed;
    // The colour, size and style passed in are the base look, which applies wherever no tag is
    // open. The flag turns markup on.
    ParseRichText(c.markup, true, Color::White(), 30.0f, FONT_STYLE_NORMAL, parsed);
    EXPECT_EQ(parsed.plain, c.plain);
    EXPECT_EQ(parsed.spans.size(), c.spans);
}

// In the nested size and colour case, 大 is size 50, 红 is size 50 and red, and 小 has the base look,
// which makes three spans. A rejected tag does not split the text, so those cases give one span,
// and empty input gives none.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(RichCase{"金币 <color=red>+100</color>", "金币 +100", 2},
                      RichCase{"<color=#FF8800>橙</color>色", "橙色", 2},
                      RichCase{"<size=50>大<color=red>红</color></size>小", "大红小", 3},
                      RichCase{"<b>粗</b><i>斜</i>", "粗斜", 2},
                      // Not tags: shown as typed.
                      RichCase{"a<b", "a<b", 1},
                      RichCase{"<colour=red>x</colour>", "<colour=red>x</colour>", 1},
                      RichCase{"<color=nosuch>x</color>", "<color=nosuch>x</color>", 1},
                      RichCase{"<size=-3>x</size>", "<size=-3>x</size>", 1},
                      // A closing tag that does not match the open one stays text; an unclosed tag runs on.
                      RichCase{"<color=red>x</size>y", "x</size>y", 1},
                      RichCase{"<color=red>open", "open", 1}, RichCase{"", "", 0}));

// Each closing tag brings back the look that was in force before its opening tag. Spans 1 and 3
// look alike but stay separate because the red R stands between them.
TEST(RichText, NestedTagsRestoreTheOuterLook) {
    ParsedText p;
    ParseRichText("<color=#00FF00>g<size=50>G<color=red>R</color>G</size>g</color>n", true, Color::White(),
                  30.0f, FONT_STYLE_NORMAL, p);
    ASSERT_EQ(p.plain, "gGRGgn");
    ASSERT_EQ(p.spans.size(), 6u);
    const Color green = Color::FromBytes(0, 255, 0);
    EXPECT_EQ(p.spans[0].color, green);
    EXPECT_EQ(p.spans[0].size, 30.0f);
    EXPECT_EQ(p.spans[1].size, 50.0f);
    EXPECT_EQ(p.spans[2].color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(p.spans[2].size, 50.0f);
    EXPECT_EQ(p.spans[3].color, green);
    EXPECT_EQ(p.spans[3].size, 50.0f);
    EXPECT_EQ(p.spans[4].color, green);
    EXPECT_EQ(p.spans[4].size, 30.0f);
    EXPECT_EQ(p.spans[5].color, Color::White());
}

TEST(RichText, OffTakesMarkupLiterally) {
    ParsedText p;
    ParseRichText("<color=red>x</color>", false, Color::White(), 30.0f, FONT_STYLE_NORMAL, p);
    EXPECT_EQ(p.plain, "<color=red>x</color>");
    EXPECT_EQ(StripRichText("<color=red>领取</color>奖励"), "领取奖励");
}

// Six digits mean full opacity, so 474B4F packs to 0x474B4FFF, and the leading # is optional.
// Packed() puts red in the top byte and alpha in the lowest. A wrong number of digits or a non-hex
// digit yields no colour.
TEST(Color, HexAndNames) {
    EXPECT_EQ(Color::FromHex("#F6F6F6FF")->Packed(), 0xF6F6F6FFu);
    EXPECT_EQ(Color::FromHex("474B4F")->Packed(), 0x474B4FFFu);
    EXPECT_FALSE(Color::FromHex("#12345").has_value());
    EXPECT_FALSE(Color::FromHex("#GG0000").has_value());
    EXPECT_EQ(Color::FromName("Orange")->Packed(), 0xFFA500FFu);
}

}  // namespace
}  // namespace engine
