#pragma once
// Small helpers on lists and positions.
#include <cmath>
#include <cstdint>

#include "engine/core/Vector2.h"

// The index after currentIndex, wrapping to 0 past the end of the list.
template <class List>
int GetNextIndex(const List& list, int currentIndex) {
    const int next = currentIndex + 1;
    return next >= static_cast<int>(list.size()) ? 0 : next;
}

namespace core_extension {
// The nearest whole number, an exact half going to the even neighbour (whatever the FPU mode).
inline std::int32_t RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float diff = value - floor;
    float result = floor;
    if (diff > 0.5f || (diff == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) result = floor + 1.0f;
    return static_cast<std::int32_t>(result);
}
}  // namespace core_extension

// A coordinate as the nearest whole number, an exact half going to the even neighbour.
inline std::int32_t getIntX(engine::Vector2 position) {
    return core_extension::RoundHalfToEven(position.x);
}
inline std::int32_t getIntY(engine::Vector2 position) {
    return core_extension::RoundHalfToEven(position.y);
}
