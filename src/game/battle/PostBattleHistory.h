#pragma once
// A history request: type 1 for the revenge list, 0 for the battle history.
#include <cstdint>
#include <string>

#include "game/server/BasePostInfo.h"

struct PostBattleHistory : BasePostInfo {
    std::int32_t type = 0;
};

std::string ToJsonText(const PostBattleHistory& value);
