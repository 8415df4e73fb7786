#pragma once
// One opponent of the day's group. Amounts in fen.
#include <cstdint>
#include <string>

struct BattleUserInfo {
    std::string name;
    std::int32_t total = 0;   // the opponent's balance
    std::int32_t credit = 0;  // won if the attempt succeeds
    std::int32_t result = 0;  // 1 = the attempt succeeds; fixed by the server in advance
    bool hasBattle = false;   // set on the device once the player attacked this entry
};
