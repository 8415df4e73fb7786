/*
 * Checks the UTF-8 decoder against byte sequences at the edges of the valid ranges and just
 * outside them, where a refused sequence yields one U+FFFD for each of its bytes.
 */
#include "engine/render/text/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    // Next moves pos forward itself; the loop ends because even a refused byte is stepped over.
    for (size_t pos = 0; pos < text.size();)
        out.push_back(engine::utf8::Next(text, pos));
    return out;
}

TEST(Utf8, DecodesShortestFormsAndRefusesEveryOtherForm) {
    struct Case {
        const char* bytes;
        std::vector<char32_t> decoded;
    };
    const Case cases[] = {
        {"\xC2\x80", {0x80}},
        {"\xE0\xA0\x80", {0x800}},
        {"\xF0\x90\x80\x80", {0x10000}},
        {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"\xC0\x80", {0xFFFD, 0xFFFD}},              // overlong NUL
        {"\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},  // overlong "/"
        {"\xF0\x80\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},              // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // beyond U+10FFFF
        {"\xE5\xA5", {0xFFFD, 0xFFFD}},                          // cut off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        // The bytes convert to a string_view that ends at the first zero byte, so a case cannot
        // contain one.
        EXPECT_EQ(Decode(c.bytes), c.decoded);
    }
}

}  // namespace
