#pragma once
// The battle history or the revenge list.
#include <cstdint>
#include <vector>

#include "game/battle/HistoryUserInfo.h"

struct HistoryInfos {
    std::int32_t totalBattle = 0;   // the player's successful robberies
    std::int32_t totalRevenge = 0;  // not used
    std::vector<HistoryUserInfo> list;
};
