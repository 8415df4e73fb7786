/*
 * Checks how ValueText turns floats, doubles, booleans and integers into text. Floating values
 * must come out with the fewest digits that read back to the same value at their own width, and
 * move to exponent form outside a fixed range. Append must give the same kind of text at the end
 * of an existing string.
 */
#include "game/util/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Plain digits reach 16777216, while 1e8 and 0.00001 switch to an exponent of at least two digits.
// Negative zero keeps its sign.
TEST(ValueText, FloatsUseTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {2.5f, "2.5"},
        {0.1f, "0.1"},
        {0.1f + 0.2f, "0.3"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {1e8f, "1E+08"},
        {123456789.0f, "1.2345679E+08"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-1.5f, "-1.5"},
        {100.0f, "100"},
        {-0.0f, "-0"},
        {0.0f, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueText::Of(c.value), c.text) << c.text;
}

// Doubles stay plain up to 1e14 and switch at 1e15. Widening 0.1f to double exposes the float's
// error, so the overload chosen changes the text.
TEST(ValueText, DoublesUseTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1 + 0.2, "0.30000000000000004"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.5e-7, "1.5E-07"},
        {123.456, "123.456"},
        {-2.0, "-2"},
        {1e-300, "1E-300"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueText::Of(c.value), c.text) << c.text;
}

TEST(ValueText, SpecialValuesBooleansAndIntegers) {
    EXPECT_EQ(ValueText::Of(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(ValueText::Of(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(ValueText::Of(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(ValueText::Of(true), "True");
    EXPECT_EQ(ValueText::Of(false), "False");
    EXPECT_EQ(ValueText::Of(-12), "-12");
    // The magnitude of this minimum does not fit in the signed type, so it cannot be printed by
    // negating it first.
    EXPECT_EQ(ValueText::Of(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ValueText::Of(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

TEST(ValueText, AppendKeepsWhatTheBufferHeld) {
    std::string buffer = "x=";
    ValueText::Append(buffer, 2.5f);
    ValueText::Append(buffer, true);
    EXPECT_EQ(buffer, "x=2.5True");
}

}  // namespace
