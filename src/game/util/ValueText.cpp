/*
 * Writes numbers as text without a format. Integers go straight through to_chars. A real is first
 * checked for NaN, infinity and zero, then reduced to its shortest round-trip digits and the
 * position of the decimal point, from which AppendGeneral lays out fixed or scientific notation.
 */
#include "game/util/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Precision thresholds of the general form: beyond them a number switches to scientific
// notation (so 1e15 reads "1E+15", 1e14 "100000000000000").
constexpr int DOUBLE_PRECISION = 15;
constexpr int FLOAT_PRECISION = 7;

// Parses to_chars' scientific output "d.dddde+XX" into bare digits and the exponent of 0.d1d2...
int SplitScientific(std::string_view text, std::string& digits) {
    digits.clear();
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    int exponent = 0;
    if (i < text.size()) exponent = std::atoi(std::string(text.substr(i + 1)).c_str());
    // At least one digit stays, because AppendGeneral reads digits[0].
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return exponent + 1;
}

// Without a precision argument to_chars gives the fewest digits that read back to the same F. A
// float must therefore not be widened first: 0.1f as a double would need many more digits than
// "0.1".
template <class F>
int Shortest(F value, std::string& digits) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    return SplitScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), digits);
}

template <class F>
bool AppendSpecial(std::string& out, F value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    // Zero has no leading non-zero digit to place, so it ends here; signbit is needed because -0.0
    // < 0 is false.
    if (value == 0) {
        out += std::signbit(value) ? "-0" : "0";
        return true;
    }
    return false;
}

}  // namespace

std::string ValueText::Of(float value) {
    std::string out;
    Append(out, value);
    return out;
}

std::string ValueText::Of(double value) {
    std::string out;
    Append(out, value);
    return out;
}

void ValueText::AppendSigned(std::string& out, std::int64_t value) {
    // The longest 64-bit integer takes 20 characters, sign included. to_chars adds no terminator,
    // so result.ptr marks the end.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void ValueText::AppendUnsigned(std::string& out, std::uint64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

int ValueText::ShortestDigits(double value, std::string& digits) {
    return Shortest(value, digits);
}
int ValueText::ShortestDigits(float value, std::string& digits) {
    return Shortest(value, digits);
}

void ValueText::Append(std::string& out, float value) {
    if (AppendSpecial(out, value)) return;
    // Kept per thread so that repeated calls reuse its capacity.
    thread_local std::string digits;
    int point = Shortest(value, digits);
    AppendGeneral(out, value < 0, digits, point, FLOAT_PRECISION);
}

void ValueText::Append(std::string& out, double value) {
    if (AppendSpecial(out, value)) return;
    thread_local std::string digits;
    int point = Shortest(value, digits);
    AppendGeneral(out, value < 0, digits, point, DOUBLE_PRECISION);
}

void ValueText::AppendGeneral(std::string& out, bool negative, std::string_view digits, int point,
                              int precision) {
    if (negative) out += '-';
    const int count = static_cast<int>(digits.size());
    // A number with more digits than the precision stays fixed as long as its point lies within
    // them: a 17-digit whole double is written out in full, while 1e15 has one digit and point 16,
    // above 15, and turns scientific.
    const int limit = count > precision ? count : precision;
    if (point > limit || point < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits.substr(1));
        }
        int exponent = point - 1;
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = std::abs(exponent);
        // The exponent has at least two digits: "1E-05", but "1E+100".
        if (magnitude < 10) out += '0';
        AppendSigned(out, magnitude);
        return;
    }
    // Digits "5" with point -1 give "0.05".
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out.append(digits);
        return;
    }
    // Digits "12" with point 4 give "1200".
    if (point >= count) {
        out.append(digits);
        out.append(static_cast<std::size_t>(point - count), '0');
        return;
    }
    out.append(digits.substr(0, static_cast<std::size_t>(point)));
    out += '.';
    out.append(digits.substr(static_cast<std::size_t>(point)));
}
