#pragma once
// The opponent group the server hands out.
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/BattleUserInfo.h"

struct BattleInfos {
    std::string id;               // the player's name in battles
    std::int64_t sig = 0;         // group signature, sent back with each report
    std::int32_t dayCount = 0;    // attempts per day
    std::int32_t videoCount = 0;  // extra counts per day
    std::vector<BattleUserInfo> list;
};
