#pragma once
// The text a value shows when the game prints it without a format: the forms that stored data,
// analytics records and log lines of the game have always carried.
//   integers  decimal ("-12")
//   floats    the shortest text that reads back to the same 32- or 64-bit value ("2.5", "0.1",
//             "1E+15", "1E-05"); "NaN", "Infinity", "-Infinity"
//   booleans  "True" / "False"
// The Append forms write into a caller's buffer and allocate only when it must grow.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include "game/util/TypeConcepts.h"

class ValueText {
public:
    static std::string Of(bool value) { return value ? "True" : "False"; }
    template <WholeNumber I>
    static std::string Of(I value) {
        std::string out;
        Append(out, value);
        return out;
    }
    static std::string Of(float value);
    static std::string Of(double value);

    static void Append(std::string& out, bool value) { out += value ? "True" : "False"; }
    template <WholeNumber I>
    static void Append(std::string& out, I value) {
        if constexpr (std::is_signed_v<I>) {
            AppendSigned(out, static_cast<std::int64_t>(value));
        } else {
            AppendUnsigned(out, static_cast<std::uint64_t>(value));
        }
    }
    static void Append(std::string& out, float value);
    static void Append(std::string& out, double value);

    // The shortest round-trip digits of a finite, non-zero value: `digits` gets them without
    // sign or point, the result is the decimal exponent of the first digit (value =
    // 0.d1d2d3... x 10^result). Shared with the numeric formats.
    static int ShortestDigits(double value, std::string& digits);
    static int ShortestDigits(float value, std::string& digits);

private:
    static void AppendSigned(std::string& out, std::int64_t value);
    static void AppendUnsigned(std::string& out, std::uint64_t value);
    // Writes digits in the general form: fixed notation unless the exponent is beyond
    // `precision` (15 for doubles, 7 for floats) or below -4.
    static void AppendGeneral(std::string& out, bool negative, std::string_view digits, int pointPosition,
                              int precision);
};
