#pragma once
// What the interstitial gate reads from the rest of the game: the player's next level, the
// account balance in fen, the interstitial limits and the base pause between interstitials. By
// default they come from the player record, the account record and the remote configuration;
// tests replace single readers.
#include <cstdint>
#include <functional>

#include "game/config/remote/AdConfig.h"

struct AdPacing {
    std::function<std::int32_t()> nextLevel;     // TGameData::NextLevel()
    std::function<std::int32_t()> totalCashFen;  // MonkeyUserData::Instance().totalCash
    std::function<AdConfig()> adConfig;          // AdConfig::inst()
    std::function<std::int32_t()> intAdTimeDt;   // NumberConfig::Instance().intAdTimeDt, seconds

    // The readers in force.
    static AdPacing& Current();
    // Back to the game's own readers.
    static void Reset();
    static AdPacing Defaults();
};
