#pragma once
// Item type numbers: gold (Coin), energy (VIT), the music-player award (BFQ), the background award
// (BG), a red packet and a red packet whose amount the server decides. Stored in the player record
// and the configuration table by number, and a message-bus key of its own.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/util/EnumText.h"

enum class ItemType : std::int32_t {
    NONE = -1,
    Coin = 0,
    VIT = 1,
    BFQ = 2,
    BG = 3,
    RedPack = 9,
    UnkonwRedPack = 10,
};

// The member name, or empty for a value without one.
constexpr std::string_view NameOf(ItemType value) {
    constexpr std::string_view NAMES[] = {
        "NONE", "Coin", "VIT", "BFQ", "BG", "", "", "", "", "", "RedPack", "UnkonwRedPack",
    };
    return enum_text::Lookup(NAMES, static_cast<std::int64_t>(value), -1);
}

inline std::string ToString(ItemType value) {
    return enum_text::NameOrNumber(NameOf(value), static_cast<std::int64_t>(value));
}
