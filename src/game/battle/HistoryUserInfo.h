#pragma once
// One entry of the battle history or of the revenge list. Amounts in fen.
#include <cstdint>
#include <string>

struct HistoryUserInfo {
    std::int32_t type = 0;  // BattleDefine::TYPE_*; TYPE_FIGHT_BACK = already fought back
    std::int32_t credit = 0;
    std::int64_t time = 0;  // ms since 1970-01-01 UTC
    std::string name;
    std::int32_t backResult = 0;  // 1 = fighting back succeeds
    std::int32_t backCredit = 0;  // won back on success
};
