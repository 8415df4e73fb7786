#pragma once
// Named values of the world battle.
#include <cstdint>

class BattleDefine {
public:
    // Entry types (history entries and the type of a battle report).
    static constexpr std::int32_t TYPE_FIGHT = 0;
    static constexpr std::int32_t TYPE_DELETED = 1;
    static constexpr std::int32_t TYPE_FIGHT_BACK = 2;  // also: already fought back
    // Heartbeat states.
    static constexpr std::int32_t STATUS_SAFE = 10;
    static constexpr std::int32_t STATUS_DELETED = 11;  // the player was robbed
    static constexpr std::int32_t STATUS_DELETED_AND_CHECKED = 12;
};
