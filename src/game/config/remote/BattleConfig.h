#pragma once
// World-battle timing: the "battleConfig" section of the remote configuration.
#include <cstdint>

class BattleConfig {
public:
    std::int32_t changeGroupTimeDt = 1200000;  // milliseconds between two bought extra counts
    std::int32_t HEART_DT_MIN = 540;           // seconds, inclusive lower bound of the heartbeat
    std::int32_t HEART_DT_MAX = 660;           // seconds, exclusive upper bound

    // The section of the configuration in force; a configuration without one gets one with the
    // defaults, kept from then on. Valid until the next configuration replaces the current one.
    static BattleConfig& inst();
};
