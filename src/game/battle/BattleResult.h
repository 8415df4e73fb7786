#pragma once
// The answer to a battle report (not used by the game).
#include <cstdint>
#include <string>

struct BattleResult {
    std::int32_t status = 0;
    std::string text;
    std::int32_t total = 0;
    std::int32_t credit = 0;
};
