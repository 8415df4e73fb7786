#pragma once
// A report of a won attempt (TYPE_FIGHT) or of a fight back (TYPE_FIGHT_BACK).
#include <cstdint>
#include <string>

#include "game/server/BasePostInfo.h"

struct PostBattleStart : BasePostInfo {
    std::int32_t type = 0;
    std::int64_t sig = 0;     // the held group's signature
    std::int32_t credit = 0;  // fen won
    std::string name;         // the opponent
};

std::string ToJsonText(const PostBattleStart& value);
