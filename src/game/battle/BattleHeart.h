#pragma once
// The heartbeat answer: whether someone robbed the player, and of how much (fen).
#include <cstdint>
#include <string>

struct BattleHeart {
    std::int32_t status = 0;  // BattleDefine::STATUS_*
    std::string text;         // not used
    std::string name;         // who robbed the player
    std::int32_t credit = 0;  // fen lost
};
