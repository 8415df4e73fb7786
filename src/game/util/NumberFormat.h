#pragma once
// Numbers written with a format text as the game writes them on screen and in logs:
//   standard  "F2" fixed, "N2" grouped, "D3" integer with minimum digits, "P1" percent,
//             "E3" scientific, "G"/"G5" general, "R" round-trip, "X"/"x" hexadecimal
//   custom    "0.00", "#,##0", "0.##", ".00", "00", "0%", with quoted or escaped literals and
//             up to three ';'-separated sections (positive;negative;zero)
// Rounding goes half away from zero. Custom formats first take a double to 15 significant
// digits and a float to 7, so that 2.675 shows "2.68" with "0.00" the way players expect.
// An empty format gives the general form of ValueText. An unknown standard letter, or an
// integer-only format applied to a real, throws std::invalid_argument.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include "game/util/TypeConcepts.h"

class NumberFormat {
public:
    static void Append(std::string& out, double value, std::string_view format);
    static void Append(std::string& out, float value, std::string_view format);
    static void Append(std::string& out, std::int64_t value, std::string_view format);
    static void Append(std::string& out, std::uint64_t value, std::string_view format);

    template <Number T>
    static std::string Format(T value, std::string_view format) {
        std::string out;
        if constexpr (std::is_floating_point_v<T>) {
            Append(out, value, format);
        } else if constexpr (std::is_signed_v<T>) {
            Append(out, static_cast<std::int64_t>(value), format);
        } else {
            Append(out, static_cast<std::uint64_t>(value), format);
        }
        return out;
    }
};
