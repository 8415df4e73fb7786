#pragma once
// Game timing: the "gameConfig" section of the remote configuration.
#include <cstdint>

class GameConfig {
public:
    std::int32_t levelStartFloat = 25;
    std::int32_t taskTimeDt = 60000;   // milliseconds: the song-task cool-down
    std::int32_t MaxSpinTimeDt = 120;  // the lucky-wheel wait

    // The section of the configuration in force; a configuration without one gets one with the
    // defaults, kept from then on. Valid until the next configuration replaces the current one.
    static GameConfig& inst();
};
