#pragma once
// The reward server's operations. Each is also the message-bus key under which its answer arrives
// (the decoded record, or no payload when the request failed), and its name starts the names of
// the analytics events about its requests.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/util/EnumText.h"

enum class OPERATION : std::int32_t {
    START_USER_ACCOUNT = 0,
    QUERY_REWARD = 1,
    PERFORM_REWARD = 2,
    PERFORM_REDRAW = 3,
    REDRAW_HISTORY = 4,
    CHECKIN_HISTORY = 5,
    CHECKIN = 6,
    BATTLE_HEART = 7,
    BATTLE_INFOS = 8,
    REVENGE_INFOS = 9,
    BATTLE_HISTORY = 10,
    BATTLE_START = 11,
};

// The member name, or empty for a value without one.
constexpr std::string_view NameOf(OPERATION value) {
    constexpr std::string_view NAMES[] = {
        "START_USER_ACCOUNT", "QUERY_REWARD",    "PERFORM_REWARD", "PERFORM_REDRAW",
        "REDRAW_HISTORY",     "CHECKIN_HISTORY", "CHECKIN",        "BATTLE_HEART",
        "BATTLE_INFOS",       "REVENGE_INFOS",   "BATTLE_HISTORY", "BATTLE_START",
    };
    return enum_text::Lookup(NAMES, static_cast<std::int64_t>(value), 0);
}

inline std::string ToString(OPERATION value) {
    return enum_text::NameOrNumber(NameOf(value), static_cast<std::int64_t>(value));
}
