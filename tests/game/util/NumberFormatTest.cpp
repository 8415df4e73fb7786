/*
 * Checks the text NumberFormat::Format gives for doubles, floats and integers under custom
 * patterns and standard letter formats. The two large tests walk a table of value, format and
 * expected text, and print the value and format when a row fails. The rows pin down where rounding
 * differs: custom patterns round a value already cut to its significant digits, while standard
 * formats round the exact stored value.
 */
#include "game/util/NumberFormat.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct RealCase {
    double value;
    const char* format;
    const char* text;
};

// The percent sign multiplies by 100 first, so 0.256 becomes 25.6 and prints as 26%. A comma after
// the last digit place divides by 1000, so 1234000 prints as 1,234. After semicolons come the
// patterns for negatives and for zero, and a negative that rounds to zero loses its sign.
TEST(NumberFormat, CustomFormatsOfDoubles) {
    const RealCase cases[] = {
        {30.0, "0.00", "30.00"},
        {0.5, ".00", ".50"},  // whole yuan below 1 print no leading zero
        {12.3, ".00", "12.30"},
        {2.675, "0.00", "2.68"},  // 15 significant digits first, then half away from zero
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1.0, "0.##", "1"},
        {1.5, "0.##", "1.5"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.256, "0%", "26%"},
        {-0.001, "0.00", "0.00"},
        {-5.0, "0;(0)", "(5)"},
        {0.0, "0;(0);'zero'", "zero"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0 元", "#5 元"},
        {123456.0, "00", "123456"},
        {9.999, "0.00", "10.00"},
        {1234000.0, "#,##0,", "1,234"},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

// The digits after the letter set the precision. G3 turns to an exponent for 1234.5 because its
// four whole digits exceed three significant ones.
TEST(NumberFormat, StandardFormatsOfDoubles) {
    const RealCase cases[] = {
        {0.125, "F2", "0.13"},  // an exact half rounds away from zero
        {2.675, "F2", "2.67"},  // 2.675 is stored just below the half
        {1234.5, "N0", "1,235"},
        {1234.5678, "N", "1,234.57"},
        {0.5, "P1", "50.0 %"},
        {1.5, "E2", "1.50E+000"},
        {-1234.5, "e3", "-1.235e+003"},
        {1234.5, "G3", "1.23E+03"},
        {0.5, "G", "0.5"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {3.0, "F0", "3"},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberFormat, FloatsAreSeenAtTheirOwnPrecision) {
    // The same float and the same two decimals give two answers, so a pattern and an F format are
    // not interchangeable.
    EXPECT_EQ(NumberFormat::Format(1.005f, "0.00"), "1.01");  // 7 digits: 1.005000
    EXPECT_EQ(NumberFormat::Format(1.005f, "F2"), "1.00");    // the stored value is below the half
    EXPECT_EQ(NumberFormat::Format(0.1f, ""), "0.1");
    EXPECT_EQ(NumberFormat::Format(29.99f, "0.00"), "29.99");
}

TEST(NumberFormat, Integers) {
    // D5 counts digits only, so the sign of -42 comes on top and the text is six characters long.
    EXPECT_EQ(NumberFormat::Format(42, "D5"), "00042");
    EXPECT_EQ(NumberFormat::Format(-42, "D5"), "-00042");
    EXPECT_EQ(NumberFormat::Format(255, "X"), "FF");
    EXPECT_EQ(NumberFormat::Format(255, "x4"), "00ff");
    EXPECT_EQ(NumberFormat::Format(5, "00"), "05");
    EXPECT_EQ(NumberFormat::Format(1234567, "#,##0"), "1,234,567");
    EXPECT_EQ(NumberFormat::Format(3000, "0.00"), "3000.00");
    EXPECT_EQ(NumberFormat::Format(7, "G"), "7");
    // This value needs 63 bits and a double holds 53, so a detour through double would end in 808.
    EXPECT_EQ(NumberFormat::Format(9223372036854775807LL, "N0"), "9,223,372,036,854,775,807");
}

TEST(NumberFormat, RejectsWhatItCannotWrite) {
    EXPECT_THROW(NumberFormat::Format(1.5, "D2"), std::invalid_argument);
    EXPECT_THROW(NumberFormat::Format(1.5, "Q2"), std::invalid_argument);
}

}  // namespace
