#pragma once
// Converting a double to an integer (or to a float) is undefined when the value does not fit, and
// a peer or a file can write any number (9.2233720368547758e18, 1e300). Every such conversion of
// outside data goes through these checks.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace platform {

// True when `value` lies in I's range, so that static_cast<I>(value) is defined.
template <std::integral I>
constexpr bool FitsIn(double value) {
    // 2^digits is exact in a double; max() itself is not (for 64 bits it rounds up to 2^63).
    double upper = 1.0;
    for (int i = 0; i < std::numeric_limits<I>::digits; ++i)
        upper *= 2.0;
    const double lower = std::numeric_limits<I>::is_signed ? -upper : 0.0;
    return value >= lower && value < upper;  // false for NaN
}

// `value` as I when it is a whole number in I's range; nothing otherwise.
template <std::integral I>
std::optional<I> WholeNumberAs(double value) {
    if (!std::isfinite(value) || std::floor(value) != value || !FitsIn<I>(value)) return std::nullopt;
    return static_cast<I>(value);
}

// True when static_cast<float>(value) is defined (finite values beyond float's range are not).
inline bool FitsInFloat(double value) {
    return !std::isfinite(value) ||
           std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace platform
