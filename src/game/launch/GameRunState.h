/*
 * States of the game flow, with fixed 32-bit values.
 */
#pragma once
#include <cstdint>

enum class GameRunState : std::int32_t {
    MENU = 0,
    PLAYING = 1,
    PAUSING = 2,
    CONTINUE = 3,
    LOSE = 4,
    WIN = 5,
};
