#pragma once
// The app-wide named sounds; an enumerator's name is its clip's file name under "audio".
#include <cstdint>
#include <string_view>

enum class eAudioId : std::int32_t {
    bgm = 0,
    button = 1,
    go321 = 2,
    drag = 3,
    failed = 4,
    game_bgm = 5,
    getmoney = 6,
    peak = 7,
    win = 8,
    spin = 9,
};

// The clip name of id; empty for a value outside the table.
std::string_view AudioIdName(eAudioId id);
