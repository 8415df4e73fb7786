#pragma once
// Places in the game whose member names are used as the "source" texts of ads and analytics
// events (ToString(AnalyticsPlace::AppResume) is "AppResume").
#include <cstdint>
#include <string>
#include <string_view>

#include "game/util/EnumText.h"

enum class AnalyticsPlace : std::int32_t {
    Init = 0,
    LevelComplete = 1,
    LevelStart = 2,
    LevelReStart = 3,
    LevelItemAutoUse = 4,
    LevelItemManulUse = 5,
    Revive = 6,
    ReviveBox = 7,
    ReviveGameStart = 8,
    RewardLogin = 9,
    CollectInGame = 10,
    AutoRecovery = 11,
    Shop = 12,
    CoinExchange = 13,
    FirstReward = 14,
    AppResume = 15,
    LevelBox = 16,
    RewardBox = 17,
    CheckUpdate = 18,
};

// The member name, or empty for a value without one.
constexpr std::string_view NameOf(AnalyticsPlace value) {
    constexpr std::string_view NAMES[] = {
        "Init",         "LevelComplete",    "LevelStart",
        "LevelReStart", "LevelItemAutoUse", "LevelItemManulUse",
        "Revive",       "ReviveBox",        "ReviveGameStart",
        "RewardLogin",  "CollectInGame",    "AutoRecovery",
        "Shop",         "CoinExchange",     "FirstReward",
        "AppResume",    "LevelBox",         "RewardBox",
        "CheckUpdate",
    };
    return enum_text::Lookup(NAMES, static_cast<std::int64_t>(value), 0);
}

inline std::string ToString(AnalyticsPlace value) {
    return enum_text::NameOrNumber(NameOf(value), static_cast<std::int64_t>(value));
}
