/*
 * Formats numbers under standard formats such as "F2" and custom ones such as "#,##0.00". Each
 * Append overload turns its value into a Decimal, a string of digits with a movable point, and
 * hands it to AppendStandard or AppendCustom; rounding, scaling and grouping are then done on
 * digits, not in floating point. The writers take the Decimal by value because they alter it.
 * Order matters inside them: scale first, then round, then write the sign, since rounding can
 * carry into a new digit or leave zero. Empty formats, NaN and infinities bypass all this and go
 * to ValueText.
 */
#include "game/util/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "game/util/ValueText.h"

namespace {

// Custom formats look at this many significant digits of a real first.
constexpr int DOUBLE_CUSTOM_DIGITS = 15;
// A float widened to double shows digits it never had: 0.1f becomes 0.10000000149. Seven digits
// bring it back to 0.1.
constexpr int FLOAT_CUSTOM_DIGITS = 7;
// Standard formats look at the value itself; this many digits resolve every rounding decision
// that a double can ask for in practice.
constexpr int EXACT_DIGITS = 41;

// A decimal number: value = 0.d1d2d3... x 10^point; no leading or trailing zero digits; no
// digits at all means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
    bool integer = false;  // came from an integer type (the D and X formats need one)
    // The raw value is kept for X, which prints the stored bits instead of the decimal digits;
    // isUnsigned tells which of the two fields was filled.
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    bool isUnsigned = false;

    bool IsZero() const { return digits.empty(); }
    char DigitAt(int index) const {  // index from the first digit; '0' outside
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)]
                                                                     : '0';
    }
};

// Restores the rules of Decimal after digits were set or cut. Removing a leading zero moves the
// point, removing a trailing one does not: "00120" with point 3 becomes "12" with point 1, still
// 1.2. Zero always ends with no digits and point 0.
void Normalize(Decimal& d) {
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
}

// The caller adds the sign and the raw value. 1200 is held as "12" with point 4; DigitAt supplies
// the two zeros when it is written.
Decimal FromUnsigned(std::uint64_t magnitude) {
    Decimal d;
    d.integer = true;
    std::string text = ValueText::Of(magnitude);
    d.digits = text;
    d.point = static_cast<int>(text.size());
    Normalize(d);
    return d;
}

// Needs a finite value: the code below looks for the 'e' of the exponent, and Append has already
// diverted NaN and infinity.
Decimal FromReal(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    double magnitude = std::fabs(value);
    if (magnitude == 0) return d;
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "%.*e", significant - 1, magnitude);
    std::string_view text(buffer);
    std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    // The exponent counts from after the first digit, the point from before it, hence the 1:
    // 1234.5 prints as 1.2345...e+03 and gets point 4.
    d.point = std::atoi(buffer + e + 1) + 1;
    Normalize(d);
    return d;
}

// Rounds half away from zero so that `keep` digits remain from the first one.
void RoundAtDigit(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value lies wholly below the first dropped place, so nothing can round up: 0.004 to one
    // decimal gives keep -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    // With keep 0 no digit stays, but the first one can still round up: 0.06 to one decimal has
    // point -1, drops its 6, and the carry below makes it 0.1.
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran past the first digit, so the number gains a place: 9.96 to one decimal
        // goes from "99" to "00" to "100" with point 2, which is 10.0.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    Normalize(d);
}

void RoundDecimals(Decimal& d, int decimals) {
    // RoundAtDigit counts from the first digit, not from the point. 12.345 has point 2, so one
    // decimal keeps three digits and gives 12.3.
    RoundAtDigit(d, d.point + decimals);
}

// Call this after rounding. -0.001 under F2 has no digits left by then and prints 0.00 without a
// minus; a negative zero loses its sign the same way.
void AppendSign(std::string& out, const Decimal& d) {
    if (d.negative && !d.IsZero()) out += '-';
}

void AppendIntegerPart(std::string& out, const Decimal& d, bool grouped) {
    if (d.point <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < d.point; ++i) {
        // Commas are placed by the count of digits still to come: 1234567 gets them before indexes
        // 1 and 4, giving 1,234,567.
        if (grouped && i > 0 && (d.point - i) % 3 == 0) out += ',';
        out += d.DigitAt(i);
    }
}

void AppendFraction(std::string& out, const Decimal& d, int decimals) {
    if (decimals <= 0) return;
    out += '.';
    // A negative point makes the first indexes negative, and DigitAt answers those with '0'. 0.05
    // is "5" with point -1, so two decimals read indexes -1 and 0 and give 05.
    for (int i = 0; i < decimals; ++i)
        out += d.DigitAt(d.point + i);
}

void AppendExponent(std::string& out, int exponent, int minDigits, bool upper) {
    out += upper ? 'E' : 'e';
    out += exponent < 0 ? '-' : '+';
    std::string text = ValueText::Of(std::abs(exponent));
    for (int i = static_cast<int>(text.size()); i < minDigits; ++i)
        out += '0';
    out += text;
}

[[noreturn]] void Reject(std::string_view format, const char* why) {
    throw std::invalid_argument(std::string("number format \"") + std::string(format) + "\": " + why);
}

// ---- standard formats -------------------------------------------------------------------------

bool IsStandard(std::string_view format) {
    if (format.empty() || !((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z')))
        return false;
    // One letter and at most nine digits, so the precision read later with atoi fits an int.
    // Whatever fails these tests, such as "0.00" or "dd", is treated as a custom format.
    if (format.size() > 10) return false;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
    }
    return true;
}

void AppendGeneralDigits(std::string& out, const Decimal& d, int precision, bool upper) {
    AppendSign(out, d);
    if (d.IsZero()) {
        out += '0';
        return;
    }
    const int count = static_cast<int>(d.digits.size());
    // Exponent form is used when the integer part needs more digits than the precision, or below
    // 0.0001. 12345 under G3 becomes 1.23E+04; 0.0001 has point -3 and stays fixed, while 0.00001
    // has point -4 and becomes 1E-05.
    if (d.point > precision || d.point < -3) {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        AppendExponent(out, d.point - 1, 2, upper);
        return;
    }
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
        return;
    }
    for (int i = 0; i < d.point; ++i)
        out += d.DigitAt(i);
    if (count > d.point) {
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(d.point));
    }
}

// `shortest` writes a real in its round-trip form (G and R without precision).
template <class Shortest>
void AppendStandard(std::string& out, Decimal d, std::string_view format, Shortest shortest) {
    const char letter = format[0];
    const bool upper = letter >= 'A' && letter <= 'Z';
    const bool hasPrecision = format.size() > 1;
    // -1 marks a missing precision, so the padding loops of D and X add nothing and G takes its
    // form without precision.
    const int precision = hasPrecision ? std::atoi(std::string(format.substr(1)).c_str()) : -1;
    switch (upper ? letter : static_cast<char>(letter - 'a' + 'A')) {
        case 'D': {
            if (!d.integer) Reject(format, "D needs an integer");
            AppendSign(out, d);
            // The precision counts digits without the sign: -42 under D5 gives -00042. Zero has
            // point 0 but still prints one digit, so it is counted as 1.
            int count = d.IsZero() ? 1 : d.point;
            for (int i = count; i < precision; ++i)
                out += '0';
            if (d.IsZero()) {
                out += '0';
            } else {
                AppendIntegerPart(out, d, false);
            }
            return;
        }
        case 'X': {
            if (!d.integer) Reject(format, "X needs an integer");
            // A negative value shows its 64-bit two's complement form. FormatArg widens signed
            // integers to 64 bits, so even an int of -1 prints sixteen F digits.
            std::uint64_t bits = d.isUnsigned ? d.unsignedValue : static_cast<std::uint64_t>(d.signedValue);
            char buffer[32];
            std::snprintf(buffer, sizeof(buffer), upper ? "%llX" : "%llx",
                          static_cast<unsigned long long>(bits));
            std::string text(buffer);
            for (int i = static_cast<int>(text.size()); i < precision; ++i)
                out += '0';
            out += text;
            return;
        }
        case 'F':
        case 'N': {
            int decimals = hasPrecision ? precision : 2;
            RoundDecimals(d, decimals);
            AppendSign(out, d);
            AppendIntegerPart(out, d, letter == 'N' || letter == 'n');
            AppendFraction(out, d, decimals);
            return;
        }
        case 'P': {
            int decimals = hasPrecision ? precision : 2;
            // Moving the point two places multiplies by 100 exactly, and it must precede the
            // rounding so that the decimals refer to the percentage: 0.1234 under P1 gives 12.3 %.
            // Zero is left alone to keep its point at 0.
            if (!d.IsZero()) d.point += 2;
            RoundDecimals(d, decimals);
            AppendSign(out, d);
            AppendIntegerPart(out, d, true);
            AppendFraction(out, d, decimals);
            out += " %";
            return;
        }
        case 'E': {
            int decimals = hasPrecision ? precision : 6;
            // One digit stands before the point, hence the extra 1. Rounding can raise the
            // exponent, so that is read from d.point only afterwards: 9.996 under E2 gives
            // 1.00E+001.
            RoundAtDigit(d, decimals + 1);
            AppendSign(out, d);
            out += d.DigitAt(0);
            if (decimals > 0) {
                out += '.';
                for (int i = 1; i <= decimals; ++i)
                    out += d.DigitAt(i);
            }
            AppendExponent(out, d.IsZero() ? 0 : d.point - 1, 3, upper);
            return;
        }
        case 'G':
        case 'R': {
            // R ignores its precision, and G0 counts as G. Integers write all their digits here;
            // only reals go through shortest, because the Decimal holds far more digits than a
            // round trip needs.
            if (letter == 'R' || letter == 'r' || precision <= 0) {
                if (d.integer) {
                    AppendSign(out, d);
                    if (d.IsZero()) {
                        out += '0';
                    } else {
                        AppendIntegerPart(out, d, false);
                    }
                } else {
                    shortest(out);
                }
                return;
            }
            RoundAtDigit(d, precision);
            AppendGeneralDigits(out, d, precision, upper);
            return;
        }
        default:
            Reject(format, "unknown standard format");
    }
}

// ---- custom formats ---------------------------------------------------------------------------

// Picks the section for the value: positive;negative;zero. Returns whether the section chosen
// already accounts for the sign (a negative section is written without '-').
std::string_view PickSection(std::string_view format, const Decimal& d, bool& signInSection) {
    // Semicolons inside quotes or after a backslash do not split. Under "0;(0);-" the value -5
    // takes the second section and prints (5), and 0 takes the third and prints a dash. An empty
    // second or third section falls back to the first.
    std::string_view sections[3];
    int count = 0;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size() && count < 3; ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections[count++] = format.substr(start, i - start);
            start = i + 1;
        }
    }
    // The last section runs to the end of the format. Once a third semicolon has closed the third
    // section, the text after it is ignored.
    if (count < 3) sections[count++] = format.substr(start);
    signInSection = false;
    if (d.IsZero() && count == 3 && !sections[2].empty()) return sections[2];
    if (d.negative && !d.IsZero() && count >= 2 && !sections[1].empty()) {
        signInSection = true;
        return sections[1];
    }
    return sections[0];
}

// Works in two passes over the section. The first only counts placeholders and scale marks,
// because the number of decimals must be known before rounding and the number of integer digits
// before the first one is written. The second pass copies the literals and drops the prepared
// digits into the placeholders. Example: 1234.5 under "#,##0.00" prepares "1234" and "50" and
// prints 1,234.50.
void AppendCustom(std::string& out, Decimal d, std::string_view format) {
    bool signInSection = false;
    std::string_view section = PickSection(format, d, signInSection);

    // First pass: the shape of the number the section asks for.
    int intPlaceholders = 0, firstIntZero = -1, decPlaceholders = 0, lastDecZero = 0;
    // A power of ten to add to the point: '%' adds 2, and a comma that ends the integer
    // placeholders takes away 3.
    int scaleShift = 0;
    bool seenPoint = false, grouping = false, pendingComma = false;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        switch (c) {
            case '\\':
                ++i;
                break;
            case '\'':
            case '"':
                quote = c;
                break;
            case '0':
            case '#':
                if (seenPoint) {
                    ++decPlaceholders;
                    if (c == '0') lastDecZero = decPlaceholders;
                } else {
                    // A comma's meaning depends on what follows. Another integer placeholder makes
                    // it a grouping mark; the point or the end of the section makes it a division,
                    // so 1234567 under "0," prints 1235. A comma ahead of the first placeholder
                    // does nothing.
                    if (pendingComma && intPlaceholders > 0) grouping = true;
                    pendingComma = false;
                    if (c == '0' && firstIntZero < 0) firstIntZero = intPlaceholders;
                    ++intPlaceholders;
                }
                break;
            case ',':
                if (!seenPoint) pendingComma = true;
                break;
            case '.':
                if (!seenPoint && pendingComma) scaleShift -= 3;
                pendingComma = false;
                seenPoint = true;
                break;
            case '%':
                scaleShift += 2;
                break;
            default:
                break;
        }
    }
    if (!seenPoint && pendingComma) scaleShift -= 3;  // commas right of the digits divide by 1000

    // Scaling comes before rounding so that the decimals apply to the number shown: 0.1256 under
    // "0.0%" becomes 12.56, then 12.6%.
    if (!d.IsZero()) d.point += scaleShift;
    RoundDecimals(d, decPlaceholders);

    std::string integerDigits;
    for (int i = 0; i < d.point; ++i)
        integerDigits += d.DigitAt(i);
    // From the first '0' on, each integer placeholder demands a digit, even a '#': "0##" has a
    // minimum of three, so 5 prints 005. Without a '0' the integer part may be empty, and 0.5
    // under "#.##" prints .5.
    const int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    if (static_cast<int>(integerDigits.size()) < minInt)
        integerDigits.insert(0, static_cast<std::size_t>(minInt) - integerDigits.size(), '0');
    std::string fraction;
    for (int i = 0; i < decPlaceholders; ++i)
        fraction += d.DigitAt(d.point + i);
    // Zeros are trimmed only past the last '0' placeholder: 1.5 under "0.0##" prepares "500" and
    // keeps "5", while under "0.00" it keeps "50".
    while (static_cast<int>(fraction.size()) > lastDecZero && fraction.back() == '0')
        fraction.pop_back();

    // The sign precedes the whole section, literals included, and is decided after rounding, so a
    // value rounded to zero has none.
    if (!signInSection && d.negative && !d.IsZero()) out += '-';

    const int intCount = static_cast<int>(integerDigits.size());
    auto emitIntDigit = [&](int index) {
        // Padding zeros are already part of integerDigits and are grouped too: 5 under "0,000"
        // prints 0,005.
        if (grouping && index > 0 && (intCount - index) % 3 == 0) out += ',';
        out += integerDigits[static_cast<std::size_t>(index)];
    };
    // Integer digits beyond the placeholders all go where the first placeholder stands (or
    // before the point when the section has no integer placeholders).
    bool integerWritten = intPlaceholders > 0;
    int intSeen = 0, decSeen = 0;
    seenPoint = false;
    quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out += c;
            }
            continue;
        }
        switch (c) {
            case '\\':
                // The escaped character is copied without being read as a placeholder or quote. A
                // backslash at the very end prints nothing.
                if (i + 1 < section.size()) out += section[++i];
                break;
            case '\'':
            case '"':
                quote = c;
                break;
            case '0':
            case '#':
                if (seenPoint) {
                    // Positions trimmed from the fraction print nothing, but decSeen still
                    // advances, so literals between decimal placeholders keep their place.
                    if (decSeen < static_cast<int>(fraction.size()))
                        out += fraction[static_cast<std::size_t>(decSeen)];
                    ++decSeen;
                } else {
                    // Digits line up with the placeholders from the right. 1234 under "0-0" has
                    // first = 2, so the first placeholder writes 1, 2 and 3, the second writes 4,
                    // and the result is 123-4. With fewer digits than placeholders, first is
                    // negative and that placeholder stays empty.
                    int first = intCount - intPlaceholders + intSeen;
                    if (intSeen == 0) {
                        for (int k = 0; k < first; ++k)
                            emitIntDigit(k);
                    }
                    if (first >= 0) emitIntDigit(first);
                    ++intSeen;
                }
                break;
            case ',':
                break;
            case '.':
                // Only the first point counts; later ones are dropped.
                if (seenPoint) break;
                seenPoint = true;
                if (!integerWritten) {
                    for (int k = 0; k < intCount; ++k)
                        emitIntDigit(k);
                    integerWritten = true;
                }
                // No point is left standing alone: 3 under "0.##" prints 3.
                if (!fraction.empty()) out += '.';
                break;
            default:
                // The '%' that scaled the value in the first pass is printed here like other
                // literals.
                out += c;
                break;
        }
    }
    if (!integerWritten) {
        for (int k = 0; k < intCount; ++k)
            emitIntDigit(k);
    }
}

}  // namespace

void NumberFormat::Append(std::string& out, double value, std::string_view format) {
    if (format.empty() || std::isnan(value) || std::isinf(value)) {
        ValueText::Append(out, value);
        return;
    }
    if (IsStandard(format)) {
        AppendStandard(out, FromReal(value, EXACT_DIGITS), format,
                       [value](std::string& text) { ValueText::Append(text, value); });
    } else {
        // Cutting to 15 digits first can change a tie. 2.675 is stored slightly below that value,
        // so "0.00" sees 2.675 and gives 2.68, while F2 sees 2.67499... and gives 2.67.
        AppendCustom(out, FromReal(value, DOUBLE_CUSTOM_DIGITS), format);
    }
}

void NumberFormat::Append(std::string& out, float value, std::string_view format) {
    if (format.empty() || std::isnan(value) || std::isinf(value)) {
        ValueText::Append(out, value);
        return;
    }
    if (IsStandard(format)) {
        // Widening to double is exact, so the digits are those of the float. The lambda keeps the
        // float itself, so that G and R write it and not the widened value.
        AppendStandard(out, FromReal(static_cast<double>(value), EXACT_DIGITS), format,
                       [value](std::string& text) { ValueText::Append(text, value); });
    } else {
        AppendCustom(out, FromReal(static_cast<double>(value), FLOAT_CUSTOM_DIGITS), format);
    }
}

void NumberFormat::Append(std::string& out, std::int64_t value, std::string_view format) {
    // Negating after the cast to unsigned is defined for each input, even the lowest int64, whose
    // magnitude of 9223372036854775808 does not fit the signed type.
    Decimal d =
        FromUnsigned(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    d.negative = value < 0;
    d.signedValue = value;
    if (format.empty()) {
        ValueText::Append(out, value);
    } else if (IsStandard(format)) {
        AppendStandard(out, d, format, [value](std::string& text) { ValueText::Append(text, value); });
    } else {
        AppendCustom(out, d, format);
    }
}

void NumberFormat::Append(std::string& out, std::uint64_t value, std::string_view format) {
    Decimal d = FromUnsigned(value);
    // Directs X to unsignedValue, since the upper half of the range does not fit signedValue.
    d.isUnsigned = true;
    d.unsignedValue = value;
    if (format.empty()) {
        ValueText::Append(out, value);
    } else if (IsStandard(format)) {
        AppendStandard(out, d, format, [value](std::string& text) { ValueText::Append(text, value); });
    } else {
        AppendCustom(out, d, format);
    }
}
